#pragma once
// The reference tables of the chart calculators: the 71 time zones offered in
// their zone lists with the hours and minutes each zone applies, the sign
// abbreviations, and the 36 nakshatra segments (the nakshatra portions of each
// sign) with their lords and pada counts. All are constants; the birth-chart
// calculator reads them through InitReferenceTables, the divisional calculator
// keeps its own segment spellings in Divisional_chart.h.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qra::engine {
class Engine;
}

namespace qra::charts {

inline constexpr int kZoneCount = 71;
inline constexpr int kSignCount = 12;
inline constexpr int kSegmentCount = 36;
// "Greenwich Mean Time,GMT,0.0", the divisional window's preset zone.
inline constexpr int kGreenwichZoneIndex = 29;

struct ReferenceTables {
  // Zone entry texts as the zone lists show them (never parsed).
  std::array<std::string_view, kZoneCount> strTimeZones;
  // Whole hours west of Greenwich, east negative.
  std::array<std::int16_t, kZoneCount> intZoneHourTable;
  // Remaining minutes west of Greenwich with the sign of the hours: -30, 0 or 30.
  std::array<std::int16_t, kZoneCount> intZoneMinuteTable;
  // "Ari".."Pis" in slots 0..11; slot 12 stays empty and is never compared.
  std::array<std::string_view, kSignCount + 1> strSignAbbrevs;
  // Segment j lies in sign j / 3; names as the birth-chart engine spells them.
  std::array<std::string_view, kSegmentCount> strNakshatraSegments;
  std::array<std::string_view, kSegmentCount> strNakshatraLords;
  // Padas of the nakshatra that fall in the segment, a one-digit text.
  std::array<std::string_view, kSegmentCount> strNakshatraPadas;
};

// The birth-chart calculator's tables. They are constant, so "filling" them
// again always gives the same 71 zones, 12 abbreviations and 36 segments.
const ReferenceTables& InitReferenceTables();

// Lord and pada count of the Moon's nakshatra for the birth chart.
struct SegmentLookup {
  std::string_view strSegmentLord;
  std::string_view strSegmentPadaCount;
};

// The search runs only when strLookupSign is one of the twelve abbreviations
// (exact comparison); it then yields the first segment in table order whose
// name equals strLookupNakshatra, whatever sign that segment belongs to (so a
// nakshatra spanning two signs always gives its first segment). nullopt when
// nothing matched: the window's lord and pada texts are not to be changed.
std::optional<SegmentLookup> LookupNakshatraLord(std::string_view strLookupSign,
                                                 std::string_view strLookupNakshatra);

// What a chosen zone gives the engine of a chart calculator.
struct ZoneValues {
  std::int16_t intZoneHours = 0;    // magnitude of the hours
  std::int16_t intZoneMinutes = 0;  // magnitude of the minutes
  int varZoneHoursWest = 0;         // signed, west of Greenwich positive
  int varZoneMinutesWest = 0;       // signed like the hours
};

// Zone list position 0..70 -> the engine's zone values ("Indian Time, IST,
// -5.3": magnitudes 5 and 30, west -5 and -30). nullopt for any other index,
// which leaves the engine's zone values as they were.
std::optional<ZoneValues> ZoneValuesForIndex(int zoneIndex);

// Writes the four zone values into a chart engine instance.
void ApplyZoneValues(engine::Engine& engine, const ZoneValues& zone);

}  // namespace qra::charts
