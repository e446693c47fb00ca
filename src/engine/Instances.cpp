#include "engine/Instances.h"

#include <array>

namespace qra::engine {

Engine& EngineInstance(EngineKind kind) {
  static std::array<Engine, 6> instances = {Engine(EngineKind::Nakshatra), Engine(EngineKind::Lagna),
                                            Engine(EngineKind::Rashi),     Engine(EngineKind::Muhurtha),
                                            Engine(EngineKind::BirthChart), Engine(EngineKind::Divisional)};
  return instances[static_cast<std::size_t>(kind)];
}

}  // namespace qra::engine
