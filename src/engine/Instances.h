#pragma once
// The six engine instances of the process, one per calculator. They live for
// the whole process and share no state.
#include "engine/Engine.h"

namespace qra::engine {

Engine& EngineInstance(EngineKind kind);

inline Engine& modEphemeris() { return EngineInstance(EngineKind::Nakshatra); }
inline Engine& modLagnaEphemeris() { return EngineInstance(EngineKind::Lagna); }
inline Engine& modRashiEphemeris() { return EngineInstance(EngineKind::Rashi); }
inline Engine& modMuhurthaEphemeris() { return EngineInstance(EngineKind::Muhurtha); }
// Birth chart: position part and Moon part are one object.
inline Engine& modJanamRevozPlanetPosition() { return EngineInstance(EngineKind::BirthChart); }
inline Engine& modJanamRevozEphemeris() { return EngineInstance(EngineKind::BirthChart); }
inline Engine& modDivisonalRevozPlanetPosition() { return EngineInstance(EngineKind::Divisional); }
inline Engine& modDivisonalRevozEphemeris() { return EngineInstance(EngineKind::Divisional); }

}  // namespace qra::engine
