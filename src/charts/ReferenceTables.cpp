/*
 * Builds the birth-chart calculator's reference tables at compile time from a zone row list, a
 * nakshatra segment row list and the twelve sign abbreviations, and answers the lookups made on
 * them. MakeTables spreads each row over parallel arrays, so index i of the zone texts, hours and
 * minutes always describes one zone, and index j of the segment names, lords and padas one
 * segment. The lookups read only the constant kTables. ApplyZoneValues copies a ZoneValuesForIndex
 * result into an engine, so a caller looks a zone up first and applies it only when a value came
 * back.
 */
#include "charts/ReferenceTables.h"

#include <cstdlib>

#include "engine/Engine.h"

namespace qra::charts {
namespace {

// One zone list entry: the text shown, then the offset split into whole hours and minutes, both
// west of Greenwich and both carrying the same sign, so "Australian Central Standard Time" holds
// -9 and -30.
struct ZoneRow {
  std::string_view text;
  std::int16_t hours;
  std::int16_t minutes;
};

// In alphabetical order of the texts, letter case ignored. Eight texts separate
// their fields with a comma and a blank; four of them end in '#'.
constexpr std::array<ZoneRow, kZoneCount> kZones = {{
    {"Alaska/Hawaii Daylight Time,AHDT,9.0", 9, 0},
    {"Alaska/Hawaii Standard Time,AHST,10.0", 10, 0},
    {"Alaska/Hawaii War Time,AHWT,9.0", 9, 0},
    {"Atlantic Standard Time,AST,4.0", 4, 0},
    {"Atlantic War Time,AWT,3.0", 3, 0},
    {"Australian Central Daylight Time,ACDT,-10.5", -10, -30},
    {"Australian Central Standard Time,ACST,-9.5", -9, -30},
    {"Australian Eastern Daylight Time,AEDT,-11.0", -11, 0},
    {"Australian Eastern Standard Time,AEST,-10.0", -10, 0},
    {"Australian Western Daylight Time,AWDT,-9.0", -9, 0},
    {"Australian Western Standard Time,AWST,-8.0", -8, 0},
    {"Azores Time, AT, 2#", 2, 0},
    {"Baghdad Time, BAT, -3#", -3, 0},
    {"Bering Standard Time,BET,11.0", 11, 0},
    {"Brazil Zone 2,BZT2,3.0", 3, 0},
    {"British Double Summer Time,BDST,-2.0", -2, 0},
    {"British Summer Time,BST,-1.0", -1, 0},
    {"British War Time,BWT,-2.0", -2, 0},
    {"Central Daylight Time,CDT,5.0", 5, 0},
    {"Central European Daylight,CED,-2.0", -2, 0},
    {"Central European Time,CET,-1.0", -1, 0},
    {"Central Standard Time,CST,6.0", 6, 0},
    {"Central War Time,CWT,5.0", 5, 0},
    {"China Coast Time,CCT,-8.0", -8, 0},
    {"Eastern Daylight Time,EDT,4.0", 4, 0},
    {"Eastern European Daylight Time,EED,-3.0", -3, 0},
    {"Eastern European Time,EET,-2.0", -2, 0},
    {"Eastern Standard Time,EST,5.0", 5, 0},
    {"Eastern War Time,EWT,4.0", 4, 0},
    {"Greenwich Mean Time,GMT,0.0", 0, 0},
    {"Guam Standard Time,GST,-10.0", -10, 0},
    {"Hawaiian Daylight Time,HDT,9.5", 9, 30},
    {"Hawaiian Standard Time,HST,10.5", 10, 30},
    {"Hawaiian War Time,HWT,9.5", 9, 30},
    {"Indian Time, IST, -5.3", -5, -30},
    {"Int'l Date Line East,IDLE,-12.0", -12, 0},
    {"Int'l Date Line West,IDLW,12.0", 12, 0},
    {"Iran Time, IT, -3.5", -3, -30},
    {"Japan Standard Time,JST,-9.0", -9, 0},
    {"Java Time, JT, -7.5", -7, -30},
    {"Middle European Daylight Time,MED,-2.0", -2, 0},
    {"Middle European Time,MET,-1.0", -1, 0},
    {"Moluccas Time, MT, -8.5", -8, -30},
    {"Mountain Daylight Time,MDT,6.0", 6, 0},
    {"Mountain Standard Time,MST,7.0", 7, 0},
    {"Mountain War Time,MWT,6.0", 6, 0},
    {"New Zealand Std Summer Time,NZST,-13.0", -13, 0},
    {"New Zealand Std Time,NZT,-12.0", -12, 0},
    {"New Zealand Summer Time,NZS,-12.5", -12, -30},
    {"New Zealand Time,NZ,-11.5", -11, -30},
    {"Newfoundland Standard Time,NST,3.5", 3, 30},
    {"Nome Time, NT, 11#", 11, 0},
    {"North Sumatra Time,NST,-6.5", -6, -30},
    {"Pacific Daylight Time,PDT,7.0", 7, 0},
    {"Pacific Standard Time,PST,8.0", 8, 0},
    {"Pacific War Time,PWT,7.0", 7, 0},
    {"South Australia Daylight Time,SAD,-10.5", -10, -30},
    {"South Australia Daylight Time,SDT,-10.5", -10, -30},
    {"South Australia Standard Time,SAST,-9.5", -9, -30},
    {"South Australia Standard Time,SAT,-9.5", -9, -30},
    {"South Sumatra Time,SST,-7.0", -7, 0},
    {"Universal Time, UT, 0#", 0, 0},
    {"USSR Zone 10,UZ10,-11.0", -11, 0},
    {"USSR Zone 3,USZ3,-4.0", -4, 0},
    {"USSR Zone 4,USZ4,-5.0", -5, 0},
    {"USSR Zone 5,USZ5,-6.0", -6, 0},
    {"USSR Zone 6,USZ6,-7.0", -7, 0},
    {"West Africa Time,WAT,1.0", 1, 0},
    {"Yukon Daylight Time,YDT,8.0", 8, 0},
    {"Yukon Standard Time,YST,9.0", 9, 0},
    {"Yukon War Time,YWT,8.0", 8, 0},
}};

// One sign's share of a nakshatra: row 14, the first "Uttara Phalguni" with one pada, lies in sign
// 4, and row 15, with three padas, lies in sign 5; the two add up to that nakshatra's four padas.
struct SegmentRow {
  std::string_view nakshatra;
  std::string_view lord;
  std::string_view padas;
};

// Three segments per sign, Aries first, in zodiac order; the pada counts of a
// sign add up to 9, and a nakshatra spanning two signs appears at the end of
// one and the start of the next.
constexpr std::array<SegmentRow, kSegmentCount> kSegments = {{
    {"Aswini", "Ketu", "4"},
    {"Bharani", "Venus", "4"},
    {"Krittika", "Sun", "1"},
    {"Krittika", "Sun", "3"},
    {"Rohini", "Moon", "4"},
    {"Mrigsira", "Mars", "2"},
    {"Mrigsira", "Mars", "2"},
    {"Ardra", "Rahu", "4"},
    {"Punarvasu", "Jupiter", "3"},
    {"Punarvasu", "Jupiter", "1"},
    {"Pushya", "Saturn", "4"},
    {"Aslesha", "Mercury", "4"},
    {"Magha", "Ketu", "4"},
    {"Purbha Phalguni", "Venus", "4"},
    {"Uttara Phalguni", "Sun", "1"},
    {"Uttara Phalguni", "Sun", "3"},
    {"Hasta", "Moon", "4"},
    {"Chitra", "Mars", "2"},
    {"Chitra", "Mars", "2"},
    {"Swati", "Rahu", "4"},
    {"Vishakha", "Jupiter", "3"},
    {"Vishakha", "Jupiter", "1"},
    {"Anuradha", "Saturn", "4"},
    {"Jyeshtha", "Mercury", "4"},
    {"Mula", "Ketu", "4"},
    {"Purva Ashadha", "Venus", "4"},
    {"Uttara Ashadha", "Sun", "1"},
    {"Uttara Ashadha", "Sun", "3"},
    {"Shravana", "Moon", "4"},
    {"Dhanishtha", "Mars", "2"},
    {"Dhanishtha", "Mars", "2"},
    {"Shatbisha", "Rahu", "4"},
    {"Poorva Bhadrapada", "Jupiter", "3"},
    {"Poorva Bhadrapada", "Jupiter", "1"},
    {"Uttara Bhadrapada", "Saturn", "4"},
    {"Revati", "Mercury", "4"},
}};

// Runs during compilation because kTables is constexpr. Each loop indexes source and target with
// the same counter, which keeps the parallel arrays aligned row for row. The two row lists hold
// exactly 71 and 36 entries, so every zone and segment slot is filled.
constexpr ReferenceTables MakeTables() {
  ReferenceTables t{};
  for (std::size_t i = 0; i < kZones.size(); ++i) {
    t.strTimeZones[i] = kZones[i].text;
    t.intZoneHourTable[i] = kZones[i].hours;
    t.intZoneMinuteTable[i] = kZones[i].minutes;
  }
  // Thirteen values for the thirteen slots; the last is never reached because the lookup loop
  // stops at kSignCount.
  t.strSignAbbrevs = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis", ""};
  for (std::size_t j = 0; j < kSegments.size(); ++j) {
    t.strNakshatraSegments[j] = kSegments[j].nakshatra;
    t.strNakshatraLords[j] = kSegments[j].lord;
    t.strNakshatraPadas[j] = kSegments[j].padas;
  }
  return t;
}

// InitReferenceTables returns a reference to this one constant, so every caller sees the same data
// and no call fills anything.
constexpr ReferenceTables kTables = MakeTables();

}  // namespace

const ReferenceTables& InitReferenceTables() { return kTables; }

std::optional<SegmentLookup> LookupNakshatraLord(std::string_view strLookupSign,
                                                 std::string_view strLookupNakshatra) {
  const ReferenceTables& t = InitReferenceTables();
  // Example: sign "Tau" with nakshatra "Rohini" matches abbreviation slot 1, and the scan stops at
  // segment 4, giving "Moon" and "4". A sign text such as "tau" or "Taurus" matches no slot, so
  // the loop ends without looking at any segment.
  for (int i = 0; i < kSignCount; ++i) {
    if (t.strSignAbbrevs[static_cast<std::size_t>(i)] != strLookupSign) continue;
    for (std::size_t j = 0; j < t.strNakshatraSegments.size(); ++j) {
      // The comparison is exact and case-sensitive, so a nakshatra spelled differently from the
      // table finds nothing.
      if (t.strNakshatraSegments[j] == strLookupNakshatra) {
        return SegmentLookup{t.strNakshatraLords[j], t.strNakshatraPadas[j]};
      }
    }
    // Each abbreviation occurs once: no later sign can match.
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<ZoneValues> ZoneValuesForIndex(int zoneIndex) {
  // The range is checked before the tables are read, so an index such as -1 returns nullopt.
  if (zoneIndex < 0 || zoneIndex >= kZoneCount) return std::nullopt;
  const ReferenceTables& t = InitReferenceTables();
  const std::int16_t hours = t.intZoneHourTable[static_cast<std::size_t>(zoneIndex)];
  const std::int16_t minutes = t.intZoneMinuteTable[static_cast<std::size_t>(zoneIndex)];
  ZoneValues z;
  // std::abs gives magnitudes that are kept apart from the signed values. "Newfoundland Standard
  // Time" gives 3 and 30 for both pairs, while "Java Time" gives magnitudes 7 and 30 and west
  // values -7 and -30.
  z.intZoneHours = static_cast<std::int16_t>(std::abs(hours));
  z.intZoneMinutes = static_cast<std::int16_t>(std::abs(minutes));
  z.varZoneHoursWest = hours;
  z.varZoneMinutesWest = minutes;
  return z;
}

// The four fields are always copied together, so the engine's magnitudes and signed values
// describe the same zone.
void ApplyZoneValues(engine::Engine& engine, const ZoneValues& zone) {
  engine.intZoneHours = zone.intZoneHours;
  engine.intZoneMinutes = zone.intZoneMinutes;
  engine.varZoneHoursWest = zone.varZoneHoursWest;
  engine.varZoneMinutesWest = zone.varZoneMinutesWest;
}

}  // namespace qra::charts
