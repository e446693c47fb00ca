/*
 * Checks that the reference tables from InitReferenceTables and Divisional_chart::Tables agree
 * with the engine and with themselves. It covers the zone texts and their hour and minute tables,
 * the sign abbreviations, and the nakshatra segment columns, which must tile the zodiac pada by
 * pada. It also checks that both nakshatra lookups return the lord and pada count of a nakshatra's
 * first segment, and reject any spelling that is not theirs. ZoneValuesForIndex must turn a zone
 * index into unsigned magnitudes plus signed west offsets. Applying those values to an engine must
 * yield the same planet positions as the equivalent Greenwich clock time.
 */
#include "charts/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "charts/Divisional_chart.h"
#include "engine/Engine.h"
#include "engine/Names.h"
#include "engine/PositionText.h"

namespace qra::charts {
namespace {

// Returns a lower-cased copy for case-blind comparison; the lambda takes unsigned char because
// std::tolower is undefined for negative char values other than EOF.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

TEST(ReferenceTables, ZoneTextsAreUniqueAndInCaseBlindAlphabeticalOrder) {
  const ReferenceTables& t = InitReferenceTables();
  // The set drops duplicates, so its size reaches kZoneCount only when every text is distinct.
  std::set<std::string_view> seen(t.strTimeZones.begin(), t.strTimeZones.end());
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kZoneCount));
  // A strict less-than on lowered neighbours proves the sort order and also rules out two texts
  // that differ only in letter case.
  for (std::size_t i = 1; i < t.strTimeZones.size(); ++i) {
    EXPECT_LT(Lower(t.strTimeZones[i - 1]), Lower(t.strTimeZones[i])) << i;
  }
  EXPECT_EQ(t.strTimeZones[0], "Alaska/Hawaii Daylight Time,AHDT,9.0");
  EXPECT_EQ(t.strTimeZones[kGreenwichZoneIndex], "Greenwich Mean Time,GMT,0.0");
  EXPECT_EQ(t.strTimeZones[70], "Yukon War Time,YWT,8.0");
}

// The number at the end of each zone text agrees with the hours and minutes
// the zone applies, except for the Indian zone, whose text reads -5.3 for
// five and a half hours. "#" stands in for a missing fraction.
TEST(ReferenceTables, ZoneValuesAgreeWithTheirTexts) {
  const ReferenceTables& t = InitReferenceTables();
  for (std::size_t i = 0; i < t.strTimeZones.size(); ++i) {
    const std::string_view text = t.strTimeZones[i];
    // Takes what follows the last comma and trims blanks, so "Greenwich Mean Time,GMT,0.0" yields
    // "0.0".
    std::string number(engine::TrimBlanks(text.substr(text.rfind(',') + 1)));
    if (number.back() == '#') number.pop_back();
    const int hours = t.intZoneHourTable[i];
    const int minutes = t.intZoneMinuteTable[i];
    // A half hour carries the sign of the hours, so -10 hours pairs with -30 minutes; a zero-hour
    // zone may only pair with 0 or +30.
    EXPECT_TRUE(minutes == 0 || minutes == 30 * (hours < 0 ? -1 : 1)) << text;
    // For example, -10 + (-30 / 60.0) = -10.5, which must match the parsed "-10.5".
    const double applied = hours + minutes / 60.0;
    if (text == "Indian Time, IST, -5.3") {
      EXPECT_EQ(applied, -5.5);
    } else {
      // EXPECT_DOUBLE_EQ allows a few units of rounding between the parsed text and the computed
      // sum.
      EXPECT_DOUBLE_EQ(std::stod(number), applied) << text;
    }
  }
}

// Both tables and the engine's position texts spell the signs alike; the
// lookups compare them.
TEST(ReferenceTables, SignAbbreviationsAreTheEngines) {
  // Listed in zodiac order, so index k is the k-th sign from Aries.
  const char* const abbreviations[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                       "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
  const ReferenceTables& t = InitReferenceTables();
  for (int k = 0; k < kSignCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_EQ(t.strSignAbbrevs[i], abbreviations[k]);
    EXPECT_EQ(Divisional_chart::Tables().strSignAbbrevs[i], abbreviations[k]);
    // 30k + 12.5 degrees lies well inside sign k (k = 1 gives 42.5, inside Taurus), and the
    // formatted position must end in that sign's abbreviation.
    EXPECT_EQ(engine::LastChars(engine::FormatSignPosition(30.0 * k + 12.5), 3), abbreviations[k]);
  }
  EXPECT_EQ(t.strSignAbbrevs[12], "");
}

// Holds references to three parallel columns, so one check can run over either table set; the
// referenced arrays must outlive the struct.
struct SegmentColumns {
  const std::array<std::string_view, kSegmentCount>& names;
  const std::array<std::string_view, kSegmentCount>& lords;
  const std::array<std::string_view, kSegmentCount>& padas;
};

// Walking the segments pada by pada must cover the 108 padas of the zodiac:
// nine per sign, never more than one nakshatra per segment, each segment
// named as the engine instance names that nakshatra and carrying the lord of
// the nakshatra-lord cycle.
void ExpectSegmentsFollowTheZodiac(const SegmentColumns& s, engine::EngineKind kind) {
  const auto& names = engine::NakshatraNames(kind);
  int pada = 0;
  for (int j = 0; j < kSegmentCount; ++j) {
    const auto idx = static_cast<std::size_t>(j);
    // Each pada count must be a single digit character, which the next line converts by
    // subtracting '0'.
    ASSERT_EQ(s.padas[idx].size(), 1u) << j;
    const int count = s.padas[idx][0] - '0';
    ASSERT_GE(count, 1) << j;
    // The first and last pada of a segment must fall in the same nakshatra: pada 6 with count 3
    // gives 6/4 = 1 but 8/4 = 2, and fails.
    const int nakshatra = pada / 4;
    EXPECT_EQ(nakshatra, (pada + count - 1) / 4) << "segment " << j << " spans two nakshatras";
    EXPECT_EQ(s.names[idx], names[static_cast<std::size_t>(nakshatra)]) << j;
    EXPECT_EQ(s.lords[idx], engine::NakshatraLord(nakshatra)) << j;
    pada += count;
    // Three segments make up each sign, so after segment j = 5 the running total must be 18.
    if (j % 3 == 2) {
      EXPECT_EQ(pada, 9 * (j / 3 + 1)) << "sign " << j / 3;
    }
  }
  // 27 nakshatras of four padas each give 108.
  EXPECT_EQ(pada, 108);
}

TEST(ReferenceTables, BirthChartSegmentsFollowTheZodiacInTheBirthChartSpelling) {
  const ReferenceTables& t = InitReferenceTables();
  ExpectSegmentsFollowTheZodiac({t.strNakshatraSegments, t.strNakshatraLords, t.strNakshatraPadas},
                                engine::EngineKind::BirthChart);
}

TEST(ReferenceTables, DivisionalSegmentsFollowTheZodiacInTheDivisionalSpelling) {
  const auto& t = Divisional_chart::Tables();
  ExpectSegmentsFollowTheZodiac({t.strNakshatraSegments, t.strNakshatraLords, t.strNakshatraPadas},
                                engine::EngineKind::Divisional);
  for (int k = 0; k < kSignCount; ++k) {
    EXPECT_EQ(t.strRashiNames[static_cast<std::size_t>(k)],
              engine::MoonSignNames(engine::EngineKind::Divisional)[static_cast<std::size_t>(k)]);
  }
  EXPECT_EQ(t.strPlanetShortNames[0], "Surya");
  EXPECT_EQ(t.strPlanetShortNames[8], "Ketu");
}

struct LookupCase {
  std::string_view sign;
  std::string_view nakshatra;
  // nullopt means the lookup must find nothing.
  std::optional<std::pair<std::string_view, std::string_view>> expected;  // lord, pada count
};

TEST(ReferenceTables, LookupNakshatraLord) {
  using P = std::pair<std::string_view, std::string_view>;
  const LookupCase cases[] = {
      {"Leo", "Magha", P{"Ketu", "4"}},
      {"Sag", "Mula", P{"Ketu", "4"}},
      {"Ari", "Aswini", P{"Ketu", "4"}},
      {"Pis", "Revati", P{"Mercury", "4"}},  // the last segment is reached
      // A nakshatra spanning two signs always gives its first segment,
      // whatever valid sign is given.
      {"Ari", "Krittika", P{"Sun", "1"}},
      {"Tau", "Krittika", P{"Sun", "1"}},
      {"Pis", "Krittika", P{"Sun", "1"}},
      {"Gem", "Mrigsira", P{"Mars", "2"}},
      {"Can", "Punarvasu", P{"Jupiter", "3"}},
      {"Vir", "Uttara Phalguni", P{"Sun", "1"}},
      {"Lib", "Chitra", P{"Mars", "2"}},
      {"Sco", "Vishakha", P{"Jupiter", "3"}},
      {"Cap", "Uttara Ashadha", P{"Sun", "1"}},
      {"Aqu", "Dhanishtha", P{"Mars", "2"}},
      {"Pis", "Poorva Bhadrapada", P{"Jupiter", "3"}},
      // Misses: nothing to change.
      {"ari", "Magha", std::nullopt},       // letter case
      {"", "Magha", std::nullopt},          // no sign
      {"Aries", "Magha", std::nullopt},     // not an abbreviation
      {"Leo", "magha", std::nullopt},       // letter case
      {"Leo", "Ashwini", std::nullopt},     // another instance's spelling
      {"Sag", "P.Shadya", std::nullopt},    // the divisional spelling
      {"Leo", "", std::nullopt},
  };
  // The ASSERT ends the test on a presence mismatch, so found is only dereferenced when both sides
  // agree that a value exists.
  for (const LookupCase& c : cases) {
    const auto found = LookupNakshatraLord(c.sign, c.nakshatra);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.sign << " " << c.nakshatra;
    if (found) {
      EXPECT_EQ(found->strSegmentLord, c.expected->first) << c.nakshatra;
      EXPECT_EQ(found->strSegmentPadaCount, c.expected->second) << c.nakshatra;
    }
  }
}

// The two lookups take their arguments in opposite order: the birth-chart one takes the sign
// first, and the divisional one takes the nakshatra first and the rashi second.
TEST(ReferenceTables, EveryEngineSpellingIsFound) {
  for (std::string_view name : engine::NakshatraNames(engine::EngineKind::BirthChart)) {
    EXPECT_TRUE(LookupNakshatraLord("Ari", name).has_value()) << name;
  }
  for (std::string_view name : engine::NakshatraNames(engine::EngineKind::Divisional)) {
    EXPECT_TRUE(Divisional_chart::LookupLordAndPada(name, "Mesha").has_value()) << name;
  }
}

TEST(ReferenceTables, DivisionalLookupNeedsAKnownMoonSignAndTakesTheFirstSegment) {
  using Divisional_chart::LookupLordAndPada;
  // An ASSERT inside this lambda returns only from the lambda, so the remaining expectations still
  // run after a failed lookup.
  auto expect = [](std::string_view nak, std::string_view rashi, std::string_view lord, std::string_view pada) {
    const auto r = LookupLordAndPada(nak, rashi);
    ASSERT_TRUE(r.has_value()) << nak;
    EXPECT_EQ(r->strSegmentLord, lord) << nak;
    EXPECT_EQ(r->strSegmentPadaCount, pada) << nak;
  };
  expect("Krittika", "Vrishabha", "Sun", "1");  // Moon in the Taurus part: Aries' count
  expect("Magha", "Simha", "Ketu", "4");
  expect("Dhanishtha", "Kumbha", "Mars", "2");
  expect("U.Shadya", "Makara", "Sun", "1");
  expect("Purbha Phadra", "Meena", "Jupiter", "3");
  expect("Uttara Phadra", "Meena", "Saturn", "4");
  // The divisional lookup accepts only its own rashi names, so the abbreviation "Leo" and an empty
  // rashi both miss.
  EXPECT_FALSE(LookupLordAndPada("Magha", "Leo").has_value());
  EXPECT_FALSE(LookupLordAndPada("Magha", "").has_value());
  EXPECT_FALSE(LookupLordAndPada("Purva Ashadha", "Dhanush").has_value());  // the birth-chart spelling
}

struct ZoneCase {
  int index;
  std::string_view text;
  int hours, minutes;  // magnitudes for the engine's zone inputs
  int hoursWest, minutesWest;
};

// The Indian row shows the west values carrying the sign, which the magnitude fields drop: -5 and
// -30 against 5 and 30.
TEST(ReferenceTables, ZoneValuesForIndex) {
  const ZoneCase cases[] = {
      {34, "Indian Time, IST, -5.3", 5, 30, -5, -30},
      {70, "Yukon War Time,YWT,8.0", 8, 0, 8, 0},
      {50, "Newfoundland Standard Time,NST,3.5", 3, 30, 3, 30},
      {5, "Australian Central Daylight Time,ACDT,-10.5", 10, 30, -10, -30},
      {29, "Greenwich Mean Time,GMT,0.0", 0, 0, 0, 0},
      {0, "Alaska/Hawaii Daylight Time,AHDT,9.0", 9, 0, 9, 0},
      {46, "New Zealand Std Summer Time,NZST,-13.0", 13, 0, -13, 0},
      {52, "North Sumatra Time,NST,-6.5", 6, 30, -6, -30},
      {32, "Hawaiian Standard Time,HST,10.5", 10, 30, 10, 30},
  };
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(InitReferenceTables().strTimeZones[static_cast<std::size_t>(c.index)], c.text);
    const auto z = ZoneValuesForIndex(c.index);
    ASSERT_TRUE(z.has_value()) << c.text;
    EXPECT_EQ(z->intZoneHours, c.hours) << c.text;
    EXPECT_EQ(z->intZoneMinutes, c.minutes) << c.text;
    EXPECT_EQ(z->varZoneHoursWest, c.hoursWest) << c.text;
    EXPECT_EQ(z->varZoneMinutesWest, c.minutesWest) << c.text;
  }
  // Indices outside 0 to 70 give no values rather than reading past the table.
  EXPECT_FALSE(ZoneValuesForIndex(-1).has_value());
  EXPECT_FALSE(ZoneValuesForIndex(71).has_value());
}

TEST(ReferenceTables, SeventeenZonesCarryMinutes) {
  // These 13 negative and 4 positive indices make 17 half-hour zones; every other index must have
  // zero west minutes.
  const std::set<int> negative = {5, 6, 34, 37, 39, 42, 48, 49, 52, 56, 57, 58, 59};
  const std::set<int> positive = {31, 32, 33, 50};
  for (int i = 0; i < kZoneCount; ++i) {
    const int expected = negative.count(i) ? -30 : positive.count(i) ? 30 : 0;
    EXPECT_EQ(ZoneValuesForIndex(i)->varZoneMinutesWest, expected) << i;
  }
}

// A chart computed at 7:05 Indian time is the chart of 1:35 Greenwich time.
TEST(ReferenceTables, ZoneValuesGiveTheEngineTheSameMoment) {
  // Computes the planets for one date at a fixed place, 77°12' east and 28°36' north, so that only
  // the clock time and the zone differ between runs.
  auto run = [](int zone, int hour, int minute) {
    engine::Engine e(engine::EngineKind::BirthChart);
    e.intMonth = 3;
    e.intDay = 5;
    e.intYear = 1980;
    e.intHour = static_cast<std::int16_t>(hour);
    e.intMinute = static_cast<std::int16_t>(minute);
    ApplyZoneValues(e, *ZoneValuesForIndex(zone));
    e.intLonDeg = 77;
    e.intLonMin = 12;
    e.intLatDeg = 28;
    e.intLatMin = 36;
    // A value of 1 marks the longitude as east of Greenwich.
    e.bEastLongitude = 1;
    e.CalculateAscendantAndMC();
    e.CalculateMoon();
    e.CalculatePlanetPositions();
    return e.strPlanetPositions;
  };
  const auto indian = run(34, 7, 5);
  // 7:05 less five and a half hours is 1:35, so both runs describe the same moment.
  EXPECT_EQ(indian, run(kGreenwichZoneIndex, 1, 35));
  // The same clock reading at Greenwich is a different moment, which shows that the zone really
  // shifts the time the engine uses.
  EXPECT_NE(indian, run(kGreenwichZoneIndex, 7, 5));
}

}  // namespace
}  // namespace qra::charts
