#pragma once
// The lagna tests of the chosen moment.
//
// The table lagna comes from the chosen month and clock time alone: the
// minute count m = start(month) + 4 * monthIndex + 60 * hour + minute (less
// 1440 once when above 1440) falls in one of twelve minute ranges, one per
// sign; the sign ten places on (the lagna counted as the first) is the tenth
// house, and the planets whose position text shows that sign stand in it.
// The lagna distance instead counts from the engine's birth lagna to the
// engine's chosen lagna (slot 4 of both records): the next sign is 1, the
// same sign 12.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

// Reads strMuhurthaMonth, intMuhurthaHour, intMuhurthaMinute and the planet
// positions 0..6; writes the table lagna, its tenth sign, the planets there
// and bJupiterRising. An unknown month leaves the table lagna as it was.
void CalculateMuhurthaLagna(MuhurthaContext& context);

// Signs from the birth lagna forward to the chosen lagna, 1..12; also left in
// lagna.intLagnaDistance. An unknown birth lagna counts from "Meena", an
// unknown chosen lagna gives 12.
std::int16_t CalculateLagnaDistance(MuhurthaContext& context);

// bJupiterNinthHouse: Jupiter's sign number and the table lagna's number lie
// exactly 9 apart (without wrapping). False when Jupiter's position shows no
// sign. Reads what the last CalculateMuhurthaLagna left.
void CheckJupiterInNinthHouse(MuhurthaContext& context);

// Positions of the Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn, as
// compact texts ("12 Tau 05"), at the moment that the fourteen inputs of
// `moment` describe: the chart calculators' planet routine run on an engine
// of its own. The zone carries its sign, in hours and minutes west of
// Greenwich (east negative, the minutes with the sign of the hours); the
// daylight-saving flag of the inputs takes one hour off. The driver fills
// strMuhurthaPlanetPositions 0..6 with them for the chosen moment.
std::array<std::string, 7> PlanetPositionsAt(const engine::Engine& moment, int zoneHoursWest, int zoneMinutesWest);

// Sign index 0..11 that a Moon-sign name or a lagna name stands for (both
// spellings of Scorpio and Sagittarius); -1 for any other text.
int SignOfName(std::string_view name);

}  // namespace qra::muhurtha
