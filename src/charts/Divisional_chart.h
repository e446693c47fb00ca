#pragma once
// The divisional-chart calculator's module: its own copies of the sign,
// rashi, planet and nakshatra-segment tables (segment names spelled as the
// divisional engine instance names the Moon's nakshatra), and the seven
// divisional placers. Each placer divides every sign into equal parts, finds
// the part each planet occupies, maps it to a target sign by the chart's rule
// and appends the planet's English name to that sign's box.
//
// The 84 boxes (lblPlanet 0..83 of the divisional chart window) form seven
// blocks of twelve; box base + k shows sign k (0 Aries .. 11 Pisces). A box
// holds one CR LF and a name per planet placed in it, Sun first, Ketu last, so
// its first line is blank; an empty box holds the empty text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charts/ReferenceTables.h"

namespace qra::charts::Divisional_chart {

inline constexpr int kPlanetCount = 9;
inline constexpr int kBoxCount = 84;

inline constexpr int kHoraBase = 0;
inline constexpr int kDrekkanaBase = 12;
inline constexpr int kSaptamsaBase = 24;
inline constexpr int kNavamsaBase = 36;
inline constexpr int kDasamsaBase = 48;
inline constexpr int kDwadasamsaBase = 60;
inline constexpr int kChaturthamsaBase = 72;

struct LookupTables {
  std::array<std::string_view, kSignCount> strSignAbbrevs;      // "Ari".."Pis"
  std::array<std::string_view, kSignCount> strRashiNames;       // "Mesha".."Meena"
  std::array<std::string_view, kPlanetCount> strPlanetShortNames;  // "Surya".."Ketu"
  std::array<std::string_view, kSegmentCount> strNakshatraSegments;
  std::array<std::string_view, kSegmentCount> strNakshatraLords;
  std::array<std::string_view, kSegmentCount> strNakshatraPadas;
};

// The module's tables, constant.
const LookupTables& Tables();

// Lord and pada count for the divisional window: provided the Moon sign is one
// of strRashiNames, the first segment in table order whose name equals the
// nakshatra (the segment's own sign is not compared). nullopt when nothing
// matches: the lord and pada texts are not to be changed.
std::optional<SegmentLookup> LookupLordAndPada(std::string_view nakshatraName, std::string_view moonSignName);

// Compact position texts of Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn,
// Rahu, Ketu ("05 Ari 23": degrees, sign abbreviation, minutes).
using PlanetPositions = std::array<std::string, kPlanetCount>;
// Captions of lblPlanet 0..83.
using ChartBoxes = std::array<std::string, kBoxCount>;

// 0 "Sun" .. 8 "Ketu", 9 "Asc"; any other index gives the empty text.
std::string_view PlanetNameByIndex(int index);

// First k whose abbreviation equals the text exactly; 0 (Aries) when none does.
std::int16_t SignIndexFromAbbrev(std::string_view abbrev);

// Each placer empties its own twelve boxes and places the nine planets in
// them. A planet exactly on a division limit belongs to the lower part. A
// text that is not a compact position (no two-digit degrees and minutes, or
// beyond 30 degrees) places nothing.
void DrawHoraChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawDrekkanaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawChaturthamsaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawSaptamsaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawNavamsaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawDasamsaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
void DrawDwadasamsaChart(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);

// All seven placers in the callers' order: Hora, Chaturthamsa, Drekkana,
// Saptamsa, Navamsa, Dasamsa, Dwadasamsa.
void DrawAllCharts(const PlanetPositions& varPlanetPositions, ChartBoxes& lblPlanet);
ChartBoxes DrawAllCharts(const PlanetPositions& varPlanetPositions);

}  // namespace qra::charts::Divisional_chart
