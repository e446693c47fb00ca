#include "signstar/SignStarInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Instances.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/SignInformation.h"

namespace qra::signstar {
namespace {

BirthInputTexts Complete() {
  BirthInputTexts texts;
  texts.name = "Asha";
  texts.monthIndex = 7;  // August
  texts.day = "15";
  texts.year = "1975";
  texts.hour = "10";
  texts.minute = "30";
  texts.zoneHour = "5";
  texts.zoneMinute = "30";
  texts.lonDeg = "77";
  texts.lonMin = "13";
  texts.latDeg = "28";
  texts.latMin = "39";
  return texts;
}

constexpr const char* kZone = "Please Enter Hour and Minute of Time Zone";
constexpr const char* kFebruary = "Please Enter Correct Date Or Month!";
constexpr const char* kThirtyDays = "Please Enter Correct Date Or Month !";
constexpr const char* kZoneHourRange = "Please Enter Value Between 0 And 13 in the Hour of Time Zone";
constexpr const char* kZoneMinuteRange = "Please Enter Value Between 0 And 59 in the Minute of Time Zone";
constexpr const char* kLatDegRange = "Please Enter Value Between 0 And 89 in the Degree of Latitude";
constexpr const char* kLatMinRange = "Please Enter Value Between 0 And 59 in the Minute of Latitude";

struct RefusalCase {
  const char* what;
  void (*change)(BirthInputTexts&);
  ZoneRule rule;
  InputProblem expected;
};

// Every refusal: its message, icon and the box that gets the focus.
TEST(SignStarInput, RefusesTheFirstBadFieldWithItsMessage) {
  const auto critical = [](const char* message, InputField field) {
    return InputProblem{message, ProblemIcon::Critical, field};
  };
  const auto date = [](const char* message) { return InputProblem{message, ProblemIcon::Information, InputField::None}; };
  const ZoneRule both = ZoneRule::BothRequired;
  const ZoneRule either = ZoneRule::EitherSuffices;
  const RefusalCase cases[] = {
      {"name of blanks", [](BirthInputTexts& t) { t.name = "   "; }, both, critical("Please Enter Name", InputField::Name)},
      {"name before zone",
       [](BirthInputTexts& t) {
         t.name = "";
         t.zoneHour = "";
       },
       both, critical("Please Enter Name", InputField::Name)},
      {"zone minute blank, both required", [](BirthInputTexts& t) { t.zoneMinute = " "; }, both,
       critical(kZone, InputField::ZoneHour)},
      {"zone hour blank, both required", [](BirthInputTexts& t) { t.zoneHour = ""; }, both,
       critical(kZone, InputField::ZoneHour)},
      {"both zone boxes blank",
       [](BirthInputTexts& t) {
         t.zoneHour = "";
         t.zoneMinute = "";
       },
       either, critical(kZone, InputField::ZoneHour)},
      {"letters in the zone hour", [](BirthInputTexts& t) { t.zoneHour = "abc"; }, both,
       critical(kZone, InputField::ZoneHour)},
      {"letters in the zone minute", [](BirthInputTexts& t) { t.zoneMinute = "3x"; }, either,
       critical(kZone, InputField::ZoneMinute)},
      {"two signs", [](BirthInputTexts& t) { t.zoneHour = "--5"; }, both, critical(kZone, InputField::ZoneHour)},
      {"longitude degrees blank", [](BirthInputTexts& t) { t.lonDeg = " "; }, both,
       critical("Please Enter Degree of Longitude", InputField::LonDeg)},
      {"longitude minutes pasted with a letter", [](BirthInputTexts& t) { t.lonMin = "1a"; }, both,
       critical("Please Enter Minute of Longitude", InputField::LonMin)},
      {"latitude degrees with a sign", [](BirthInputTexts& t) { t.latDeg = "-5"; }, both,
       critical("Please Enter Degree of Latitude", InputField::LatDeg)},
      {"latitude minutes with a fraction", [](BirthInputTexts& t) { t.latMin = "3.5"; }, both,
       critical("Please Enter Minute of Latitude", InputField::LatMin)},
      {"latitude degrees blank", [](BirthInputTexts& t) { t.latDeg = ""; }, both,
       critical("Please Enter Degree of Latitude", InputField::LatDeg)},
      // Places and zones that do not exist: the message names the range; the
      // limits themselves pass (below).
      {"latitude of 90 degrees", [](BirthInputTexts& t) { t.latDeg = "90"; }, both,
       critical(kLatDegRange, InputField::LatDeg)},
      {"latitude of 95 degrees", [](BirthInputTexts& t) { t.latDeg = " 95"; }, either,
       critical(kLatDegRange, InputField::LatDeg)},
      {"longitude of 180 degrees", [](BirthInputTexts& t) { t.lonDeg = "180"; }, both,
       critical("Please Enter Value Between 0 And 179 in the Degree of Longitude", InputField::LonDeg)},
      {"60 minutes of longitude", [](BirthInputTexts& t) { t.lonMin = "60"; }, both,
       critical("Please Enter Value Between 0 And 59 in the Minute of Longitude", InputField::LonMin)},
      {"60 minutes of latitude", [](BirthInputTexts& t) { t.latMin = "060"; }, both,
       critical(kLatMinRange, InputField::LatMin)},
      {"latitude minutes beyond 16 bits", [](BirthInputTexts& t) { t.latMin = "32768"; }, both,
       critical(kLatMinRange, InputField::LatMin)},
      {"zone of 14 hours", [](BirthInputTexts& t) { t.zoneHour = "14"; }, both,
       critical(kZoneHourRange, InputField::ZoneHour)},
      {"zone of -14 hours", [](BirthInputTexts& t) { t.zoneHour = "-14"; }, either,
       critical(kZoneHourRange, InputField::ZoneHour)},
      {"zone of 13.5 hours rounds to 14", [](BirthInputTexts& t) { t.zoneHour = "13.5"; }, both,
       critical(kZoneHourRange, InputField::ZoneHour)},
      {"zone beyond 16 bits", [](BirthInputTexts& t) { t.zoneHour = "99999"; }, both,
       critical(kZoneHourRange, InputField::ZoneHour)},
      {"zone of 60 minutes", [](BirthInputTexts& t) { t.zoneMinute = "60"; }, both,
       critical(kZoneMinuteRange, InputField::ZoneMinute)},
      {"zone of 99 minutes, hour blank", [](BirthInputTexts& t) {
         t.zoneHour = "";
         t.zoneMinute = "99";
       }, either, critical(kZoneMinuteRange, InputField::ZoneMinute)},
      {"zone range before the coordinates",
       [](BirthInputTexts& t) {
         t.zoneHour = "20";
         t.latDeg = "95";
       },
       both, critical(kZoneHourRange, InputField::ZoneHour)},
      {"longitude range before latitude",
       [](BirthInputTexts& t) {
         t.lonMin = "75";
         t.latDeg = "95";
       },
       both, critical("Please Enter Value Between 0 And 59 in the Minute of Longitude", InputField::LonMin)},
      {"coordinates before the date",
       [](BirthInputTexts& t) {
         t.latMin = "";
         t.monthIndex = 1;
         t.day = "31";
       },
       both, critical("Please Enter Minute of Latitude", InputField::LatMin)},
      {"29 February 1900", [](BirthInputTexts& t) {
         t.monthIndex = 1;
         t.day = "29";
         t.year = "1900";
       }, both, date(kFebruary)},
      {"29 February 1901", [](BirthInputTexts& t) {
         t.monthIndex = 1;
         t.day = "29";
         t.year = "1901";
       }, both, date(kFebruary)},
      {"30 February 2000", [](BirthInputTexts& t) {
         t.monthIndex = 1;
         t.day = "30";
         t.year = "2000";
       }, both, date(kFebruary)},
      {"31 April", [](BirthInputTexts& t) {
         t.monthIndex = 3;
         t.day = "31";
       }, both, date(kThirtyDays)},
      {"31 November", [](BirthInputTexts& t) {
         t.monthIndex = 10;
         t.day = "31";
       }, either, date(kThirtyDays)},
  };
  for (const RefusalCase& c : cases) {
    BirthInputTexts texts = Complete();
    c.change(texts);
    const BirthInputCheck check = CheckBirthInput(texts, c.rule);
    ASSERT_TRUE(check.problem.has_value()) << c.what;
    EXPECT_EQ(*check.problem, c.expected) << c.what;
  }
}

struct AcceptCase {
  const char* what;
  void (*change)(BirthInputTexts&);
  ZoneRule rule;
  void (*expect)(BirthInputValues&);
};

TEST(SignStarInput, AcceptedInputBecomesTheEngineInputs) {
  const AcceptCase cases[] = {
      {"as typed", [](BirthInputTexts&) {}, ZoneRule::BothRequired, [](BirthInputValues&) {}},
      {"negative zone", [](BirthInputTexts& t) { t.zoneHour = "-5"; }, ZoneRule::BothRequired, [](BirthInputValues&) {}},
      {"zone with plus and blanks", [](BirthInputTexts& t) { t.zoneHour = " +5 "; }, ZoneRule::BothRequired,
       [](BirthInputValues&) {}},
      {"5.5 rounds to 6", [](BirthInputTexts& t) { t.zoneHour = "5.5"; }, ZoneRule::BothRequired,
       [](BirthInputValues& v) { v.zoneHours = 6; }},
      {"4.5 rounds to 4", [](BirthInputTexts& t) { t.zoneHour = "4.5"; }, ZoneRule::BothRequired,
       [](BirthInputValues& v) { v.zoneHours = 4; }},
      {"blank zone minute counts as 0", [](BirthInputTexts& t) { t.zoneMinute = ""; }, ZoneRule::EitherSuffices,
       [](BirthInputValues& v) { v.zoneMinutes = 0; }},
      {"blank zone hour counts as 0", [](BirthInputTexts& t) { t.zoneHour = ""; }, ZoneRule::EitherSuffices,
       [](BirthInputValues& v) { v.zoneHours = 0; }},
      {"the largest place and zone",
       [](BirthInputTexts& t) {
         t.latDeg = "89";
         t.latMin = "59";
         t.lonDeg = "179";
         t.lonMin = "59";
         t.zoneHour = "-13";
         t.zoneMinute = "59";
       },
       ZoneRule::BothRequired,
       [](BirthInputValues& v) {
         v.latDeg = 89;
         v.latMin = 59;
         v.lonDeg = 179;
         v.lonMin = 59;
         v.zoneHours = 13;
         v.zoneMinutes = 59;
       }},
      {"zone of 13.4 hours rounds to 13", [](BirthInputTexts& t) { t.zoneHour = "13.4"; }, ZoneRule::BothRequired,
       [](BirthInputValues& v) { v.zoneHours = 13; }},
      {"zero everywhere",
       [](BirthInputTexts& t) {
         t.latDeg = "0";
         t.latMin = "00";
         t.lonDeg = "000";
         t.lonMin = "0";
         t.zoneHour = "0";
         t.zoneMinute = "0";
       },
       ZoneRule::BothRequired,
       [](BirthInputValues& v) {
         v.latDeg = v.latMin = v.lonDeg = v.lonMin = v.zoneHours = v.zoneMinutes = 0;
       }},
      {"West, South and daylight saving",
       [](BirthInputTexts& t) {
         t.east = false;
         t.south = true;
         t.daylightSaving = true;
       },
       ZoneRule::BothRequired,
       [](BirthInputValues& v) {
         v.east = false;
         v.south = true;
         v.daylightSaving = true;
       }},
      {"29 February 2000", [](BirthInputTexts& t) {
         t.monthIndex = 1;
         t.day = "29";
         t.year = "2000";
       }, ZoneRule::BothRequired, [](BirthInputValues& v) {
         v.month = 2;
         v.day = 29;
         v.year = 2000;
       }},
      {"31 March", [](BirthInputTexts& t) { t.monthIndex = 2; t.day = "31"; }, ZoneRule::BothRequired,
       [](BirthInputValues& v) {
         v.month = 3;
         v.day = 31;
       }},
  };
  for (const AcceptCase& c : cases) {
    BirthInputTexts texts = Complete();
    c.change(texts);
    const BirthInputCheck check = CheckBirthInput(texts, c.rule);
    ASSERT_FALSE(check.problem.has_value()) << c.what << ": " << check.problem->message;
    BirthInputValues expected{8, 15, 1975, 10, 30, 5, 30, 77, 13, 28, 39, true, false, false};
    c.expect(expected);
    EXPECT_EQ(check.values, expected) << c.what;
  }
}

TEST(SignStarInput, ZoneRuleOfEachCalculator) {
  EXPECT_EQ(ZoneRuleOf(SignStarKind::Lagna), ZoneRule::BothRequired);
  EXPECT_EQ(ZoneRuleOf(SignStarKind::Rashi), ZoneRule::BothRequired);
  EXPECT_EQ(ZoneRuleOf(SignStarKind::Nakshatra), ZoneRule::EitherSuffices);
}

// A calculation writes all fourteen inputs: nothing of the calculation
// before stays behind in the engine.
TEST(SignStarInput, CalculationLeavesNoInputOfThePreviousOne) {
  BirthInputTexts texts = Complete();
  texts.daylightSaving = true;
  RunSignStarCalculation(SignStarKind::Nakshatra, CheckBirthInput(texts, ZoneRule::EitherSuffices).values);
  EXPECT_EQ(engine::modEphemeris().intZoneMinutes, 30);

  texts.zoneMinute = "";
  texts.daylightSaving = false;
  texts.east = false;
  texts.lonDeg = "0";
  const BirthInputCheck second = CheckBirthInput(texts, ZoneRule::EitherSuffices);
  ASSERT_FALSE(second.problem);
  RunSignStarCalculation(SignStarKind::Nakshatra, second.values);
  const engine::Engine& engine = engine::modEphemeris();
  EXPECT_EQ(engine.intZoneHours, 5);
  EXPECT_EQ(engine.intZoneMinutes, 0);
  EXPECT_EQ(engine.intLonDeg, 0);
  EXPECT_EQ(engine.bEastLongitude, 0);
  EXPECT_EQ(engine.bDaylightSaving, 0);
  EXPECT_EQ(engine.intMonth, 8);
  EXPECT_EQ(engine.intYear, 1975);
}

// The seconds list is not an engine input, and each calculator runs only
// its own engine.
TEST(SignStarInput, EachCalculatorRunsItsOwnEngine) {
  const BirthInputValues values = CheckBirthInput(Complete(), ZoneRule::BothRequired).values;
  engine::modRashiEphemeris().intYear = 0;
  engine::modEphemeris().intYear = 0;
  EXPECT_EQ(RunSignStarCalculation(SignStarKind::Lagna, values), "Vir");
  EXPECT_EQ(engine::modLagnaEphemeris().intYear, 1975);
  EXPECT_EQ(engine::modRashiEphemeris().intYear, 0);
  EXPECT_EQ(engine::modEphemeris().intYear, 0);
  EXPECT_EQ(CurrentSignInformation().RevozName, "Kanya");

  EXPECT_EQ(RunSignStarCalculation(SignStarKind::Rashi, values), "Vrischika");
  EXPECT_EQ(CurrentSignInformation().EnglishName, "Scorpio");

  EXPECT_EQ(RunSignStarCalculation(SignStarKind::Nakshatra, values), "Anuradha");
  EXPECT_EQ(CurrentNakshatraInformation().Name, "Anuradha");
  EXPECT_EQ(CurrentNakshatraInformation().RulingDeva, "Mitra");
}

// Whatever moment is calculated, the key the engine gives finds its row:
// over a year of moments every sign and nakshatra turns up.
TEST(SignStarInput, EveryComputedKeyFindsItsRow) {
  std::set<std::string> ascendants;
  std::set<std::string> moonSigns;
  std::set<std::string> nakshatras;
  BirthInputValues values{1, 1, 2001, 0, 0, 5, 30, 77, 13, 28, 39, true, false, false};
  for (int day = 0; day < 365; day += 3) {
    values.month = static_cast<std::int16_t>(1 + day / 31 % 12);
    values.day = static_cast<std::int16_t>(1 + day % 28);
    values.hour = static_cast<std::int16_t>(day % 24);
    for (SignStarKind kind : {SignStarKind::Lagna, SignStarKind::Rashi, SignStarKind::Nakshatra}) {
      const std::string key = RunSignStarCalculation(kind, values);
      switch (kind) {
        case SignStarKind::Lagna:
          ASSERT_EQ(CurrentSignInformation().EnglishName.substr(0, 3), key);
          ascendants.insert(key);
          break;
        case SignStarKind::Rashi:
          ASSERT_EQ(CurrentSignInformation().RevozName, key);
          moonSigns.insert(key);
          break;
        case SignStarKind::Nakshatra:
          ASSERT_EQ(CurrentNakshatraInformation().Name, key);
          ASSERT_FALSE(CurrentNakshatraInformation().RulingDeva.empty()) << key;
          nakshatras.insert(key);
          break;
      }
    }
  }
  EXPECT_EQ(ascendants.size(), 12u);
  EXPECT_EQ(moonSigns.size(), 12u);
  EXPECT_EQ(nakshatras.size(), 27u);
}

}  // namespace
}  // namespace qra::signstar
