#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "muhurtha/rules/HinduMonth.h"
#include "muhurtha/rules/MuhurthaLagna.h"
#include "muhurtha/rules/SpecialYogas.h"

namespace qra::muhurtha {
namespace {

MuhurthaContext AtClock(const char* month, int hour, int minute) {
  MuhurthaContext context;
  context.strMuhurthaMonth = month;
  context.intMuhurthaHour = static_cast<std::int16_t>(hour);
  context.intMuhurthaMinute = static_cast<std::int16_t>(minute);
  return context;
}

struct LagnaCase {
  const char* month;
  int hour;
  int minute;
  int minuteCount;  // worked out by hand, for the reader
  int number;
  const char* name;
  const char* tenthSign;
};

// July starts the count at 6 + 4 * 6 = 30 minutes, January at 726.
TEST(TableLagna, MinuteRangesAndTheirBounds) {
  const LagnaCase cases[] = {
      {"July", 0, 46, 76, 12, "Meena", "Sag"},
      {"July", 0, 47, 77, 1, "Mesha", "Cap"},
      {"July", 2, 31, 181, 1, "Mesha", "Cap"},
      {"July", 2, 32, 182, 2, "Vrishabha", "Aqu"},
      {"July", 23, 9, 1419, 11, "Kumbha", "Sco"},
      {"July", 23, 10, 1420, 12, "Meena", "Sag"},
      {"January", 11, 54, 1440, 12, "Meena", "Sag"},
      {"January", 11, 55, 1, 12, "Meena", "Sag"},  // 1441 less 1440
      {"January", 0, 0, 726, 6, "Kanya", "Gem"},
      {"January", 12, 0, 6, 12, "Meena", "Sag"},
      {"December", 23, 59, 647, 5, "Simha", "Tau"},
      {"July", 6, 0, 390, 3, "Mithuna", "Pis"},
      {"October", 10, 0, 1002, 8, "Vrischika", "Leo"},  // 366 + 36 + 600
      {"June", 0, 0, 1347, 11, "Kumbha", "Sco"},         // 1327 + 20
  };
  for (const LagnaCase& c : cases) {
    MuhurthaContext context = AtClock(c.month, c.hour, c.minute);
    CalculateMuhurthaLagna(context);
    EXPECT_EQ(context.lagna.intMuhurthaLagnaNumber, c.number) << c.month << " " << c.hour << ":" << c.minute;
    EXPECT_EQ(context.lagna.strMuhurthaLagnaName, c.name) << c.minuteCount;
    EXPECT_EQ(context.lagna.strTenthSignAbbrev, c.tenthSign) << c.minuteCount;
  }
}

TEST(TableLagna, UnknownMonthKeepsTheLastLagna) {
  MuhurthaContext context = AtClock("July", 6, 0);
  CalculateMuhurthaLagna(context);
  context.strMuhurthaMonth = "";
  context.intMuhurthaHour = 1;
  CalculateMuhurthaLagna(context);
  EXPECT_EQ(context.lagna.strMuhurthaLagnaName, "Mithuna");
}

// July at 01:00 (minute 90): lagna Aries, tenth sign Capricorn.
TEST(TableLagna, PlanetsInTheTenthSignAndJupiterRising) {
  MuhurthaContext context = AtClock("July", 1, 0);
  context.strMuhurthaPlanetPositions = {"12 Cap 05", "15 Tau 00", "Cap", "", "29 Sco 59", "05 Ari 10", "00 Cap 01"};
  CalculateMuhurthaLagna(context);
  EXPECT_EQ(context.lagna.strMuhurthaLagnaAbbrev, "Ari");
  EXPECT_EQ(context.lagna.strTenthHousePlanets, (std::vector<std::string>{"Sun", "Saturn", "", ""}));
  EXPECT_TRUE(context.lagna.bJupiterRising);

  context.strMuhurthaPlanetPositions = {};
  context.strMuhurthaPlanetPositions[5] = "05 Tau 10";
  CalculateMuhurthaLagna(context);
  EXPECT_EQ(context.lagna.strTenthHousePlanets, (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(context.lagna.bJupiterRising);
}

struct DistanceCase {
  const char* birth;
  const char* chosen;
  int distance;
};

TEST(LagnaDistance, SignsForwardFromTheBirthLagna) {
  const DistanceCase cases[] = {
      {"Meena", "Mesha", 1},       {"Mesha", "Meena", 11},     {"Mesha", "Mesha", 12},
      {"Simha", "Simha", 12},      {"Mesha", "Simha", 4},      {"Mesha", "Kanya", 5},
      {"Kanya", "Mesha", 7},       {"Mesha", "Dhanus", 8},
      {"Vrischika", "Dhanus", 1},  {"Dhanus", "Vrischika", 11},
      {"", "Mesha", 1},            // an unknown birth lagna counts from Meena
      {"Mesha", "", 12},           // an unknown chosen lagna is never found
      {"Mesha", "Vrishcika", 12},  // the Moon sign's spelling is no lagna name
  };
  for (const DistanceCase& c : cases) {
    MuhurthaContext context;
    context.strBirthResults[kSlotLagna] = c.birth;
    context.strMuhurthaResults[kSlotLagna] = c.chosen;
    EXPECT_EQ(CalculateLagnaDistance(context), c.distance) << c.birth << " -> " << c.chosen;
    EXPECT_EQ(context.lagna.intLagnaDistance, c.distance);
  }
}

struct JupiterCase {
  const char* month;
  int hour;
  const char* jupiter;
  bool ninth;
};

TEST(JupiterInNinthHouse, NineSignsApartWithoutWrapping) {
  const JupiterCase cases[] = {
      {"July", 1, "10 Cap 00", true},    // lagna 1, Jupiter 10
      {"July", 1, "10 Aqu 00", false},   // lagna 1, Jupiter 11
      {"July", 15, "10 Ari 00", false},  // minute 930: lagna 7, Jupiter 1
      {"July", 10, "10 Ari 00", false},  // minute 630: lagna 5, Jupiter 1
      {"July", 1, "", false},            // no Jupiter position known
      {"July", 1, "Cap", false},
  };
  for (const JupiterCase& c : cases) {
    MuhurthaContext context = AtClock(c.month, c.hour, 0);
    context.strMuhurthaPlanetPositions[5] = c.jupiter;
    CalculateMuhurthaLagna(context);
    CheckJupiterInNinthHouse(context);
    EXPECT_EQ(context.lagna.bJupiterNinthHouse, c.ninth) << c.month << " " << c.hour << " " << c.jupiter;
  }
}

TEST(JupiterInNinthHouse, FromCapricornBackToAriesAndClearedLater) {
  // September at 16:00: 250 + 32 + 960 = 1242, lagna Capricorn (10).
  MuhurthaContext context = AtClock("September", 16, 0);
  context.strMuhurthaPlanetPositions[5] = "03 Ari 00";
  CalculateMuhurthaLagna(context);
  ASSERT_EQ(context.lagna.intMuhurthaLagnaNumber, 10);
  CheckJupiterInNinthHouse(context);
  EXPECT_TRUE(context.lagna.bJupiterNinthHouse);
  // A lagna of number 9 with no Jupiter position: not the ninth house.
  context = AtClock("September", 15, 0);  // 1182, Sagittarius
  CalculateMuhurthaLagna(context);
  ASSERT_EQ(context.lagna.intMuhurthaLagnaNumber, 9);
  context.lagna.bJupiterNinthHouse = true;
  CheckJupiterInNinthHouse(context);
  EXPECT_FALSE(context.lagna.bJupiterNinthHouse);
}

MuhurthaContext Moment(const char* chosenWeekday, const char* dateWeekday, const char* nakshatra,
                       const char* tithiShown, const char* tithiClass) {
  MuhurthaContext context;
  context.cboMuhurthaWeekday = chosenWeekday;
  context.strMuhurthaResults[kSlotWeekday] = dateWeekday;
  context.strMuhurthaResults[kSlotNakshatra] = nakshatra;
  context.strMuhurthaResults[kSlotTithi] = tithiShown;
  context.strTithiClass = tithiClass;
  return context;
}

struct YogaCase {
  MuhurthaContext moment;
  bool SpecialYogaFlags::*flag;
  bool holds;
  const char* what;
};

TEST(SpecialYogas, EachTestOnItsOwnWeekday) {
  using Y = SpecialYogaFlags;
  const YogaCase cases[] = {
      {Moment("Friday", "Monday", "", "", "Nanda"), &Y::bSiddhiYoga, true, "Nanda on the chosen Friday"},
      {Moment("Thursday", "Friday", "", "", "Nanda"), &Y::bSiddhiYoga, false, "Nanda on a chosen Thursday"},
      {Moment("Friday", "Thursday", "", "", "Poorna"), &Y::bSiddhiYoga, false, "Poorna: the date's Thursday is not read"},
      {Moment("Thursday", "Friday", "", "", "Poorna"), &Y::bSiddhiYoga, true, "Poorna on the chosen Thursday"},
      {Moment("Sunday", "Saturday", "Pushya", "", ""), &Y::bSarvarthaSiddhaYoga, true, "Pushya on the chosen Sunday"},
      {Moment("Saturday", "Sunday", "Pushya", "", ""), &Y::bSarvarthaSiddhaYoga, false, "Pushya on a chosen Saturday"},
      {Moment("Monday", "Tuesday", "Ashwini", "", ""), &Y::bAmritaSiddhiYoga, true, "Ashwini on the date's Tuesday"},
      {Moment("Tuesday", "Monday", "Ashwini", "", ""), &Y::bAmritaSiddhiYoga, false, "Ashwini on the date's Monday"},
      {Moment("", "Sunday", "Chitra", "Saptami", ""), &Y::bDvipushkarYoga, true, "Chitra, Saptami, Sunday"},
      {Moment("Sunday", "Monday", "Chitra", "Saptami", ""), &Y::bDvipushkarYoga, false, "on a Monday"},
      {Moment("", "Sunday", "Chitra", "Ashtami", ""), &Y::bDvipushkarYoga, false, "with Ashtami"},
      {Moment("", "Saturday", "Vishakha", "Dwadasi", ""), &Y::bTripushkarYoga, true, "Vishakha, Dwadasi, Saturday"},
      {Moment("", "Saturday", "Chitra", "Dwadasi", ""), &Y::bTripushkarYoga, false, "Chitra is Dvipushkar's"},
      {Moment("", "Saturday", "", "Poornami", ""), &Y::bMrityuYoga, true, "Saturday with the full moon"},
      {Moment("", "Saturday", "", "Ammavasai", ""), &Y::bMrityuYoga, false, "Saturday with the new moon"},
      {Moment("", "Sunday", "", "Ekadasi", ""), &Y::bMrityuYoga, true, "Sunday with Ekadasi"},
      {Moment("", "Wednesday", "", "Ekadasi", ""), &Y::bMrityuYoga, false, "Wednesday with Ekadasi"},
      {Moment("", "Sunday", "Bharani", "", ""), &Y::bDaghdaYoga, true, "Bharani on a Sunday"},
      {Moment("", "Monday", "Bharani", "", ""), &Y::bDaghdaYoga, false, "Bharani on a Monday"},
      {Moment("", "Saturday", "Hasta", "", ""), &Y::bYamaghataYoga, true, "Hasta on a Saturday"},
      {Moment("", "Saturday", "Revati", "", ""), &Y::bYamaghataYoga, false, "Revati is Daghda's on Saturday"},
  };
  for (const YogaCase& c : cases) {
    MuhurthaContext context = c.moment;
    // Every flag starts set: each test must write its own on every call.
    context.yogas = {true, true, true, "left over", true, true, true, true, true};
    CheckSpecialYogas(context);
    EXPECT_EQ(context.yogas.*c.flag, c.holds) << c.what;
  }
}

TEST(SpecialYogas, AmritaSiddhiExceptionFollowsTheLastCall) {
  MuhurthaContext context = Moment("", "Tuesday", "Ashwini", "", "");
  CheckAmritaSiddhiYoga(context);
  EXPECT_TRUE(context.yogas.bAmritaSiddhiYoga);
  EXPECT_EQ(context.yogas.strAmritaSiddhiException, "Not Favourable for Griha Pravesha");
  context = Moment("", "Monday", "Mrigasira", "", "");
  context.yogas.strAmritaSiddhiException = "Not Favourable for Griha Pravesha";
  CheckAmritaSiddhiYoga(context);
  EXPECT_TRUE(context.yogas.bAmritaSiddhiYoga);
  EXPECT_EQ(context.yogas.strAmritaSiddhiException, "");
  context = Moment("", "Thursday", "Pushya", "", "");
  CheckAmritaSiddhiYoga(context);
  EXPECT_EQ(context.yogas.strAmritaSiddhiException, "Not Favourable for Marriage");
  context = Moment("", "Friday", "Pushya", "", "");
  context.yogas.strAmritaSiddhiException = "Not Favourable for Marriage";
  CheckAmritaSiddhiYoga(context);
  EXPECT_FALSE(context.yogas.bAmritaSiddhiYoga);
  EXPECT_EQ(context.yogas.strAmritaSiddhiException, "");
}

struct MonthCase {
  const char* month;
  int day;
  const char* hinduMonth;
};

TEST(HinduMonth, ChangeOverDays) {
  const MonthCase cases[] = {
      {"January", 21, "Magha"},      {"January", 22, "Falguna"},   {"February", 20, "Falguna"},
      {"February", 21, "Chaitra"},   {"October", 23, "Kartika"},   {"October", 24, "Agrahayana"},
      {"January", 1, "Magha"},       {"December", 31, "Magha"},    {"December", 22, "Pausa"},
      {"July", 31, "Bhadra"},        {"June", 30, "Shravana"},     {"April", 21, "Vaisakha"},
      {"March", 23, "Vaisakha"},     {"September", 24, "Kartika"}, {"November", 22, "Agrahayana"},
  };
  for (const MonthCase& c : cases) {
    MuhurthaContext context;
    context.strMuhurthaMonth = c.month;
    context.intMuhurthaDay = static_cast<std::int16_t>(c.day);
    CalculateHinduMonth(context);
    EXPECT_EQ(context.strHinduMonth, c.hinduMonth) << c.day << " " << c.month;
  }
}

TEST(HinduMonth, UnknownMonthKeepsTheLastValue) {
  MuhurthaContext context;
  context.strHinduMonth = "Asvina";
  context.intMuhurthaDay = 5;
  CalculateHinduMonth(context);
  EXPECT_EQ(context.strHinduMonth, "Asvina");
  context.strMuhurthaMonth = "january";
  CalculateHinduMonth(context);
  EXPECT_EQ(context.strHinduMonth, "Asvina");
}

TEST(SignOfName, BothSpellingsOfTheSigns) {
  EXPECT_EQ(SignOfName("Vrishcika"), 7);
  EXPECT_EQ(SignOfName("Vrischika"), 7);
  EXPECT_EQ(SignOfName("Dhanush"), 8);
  EXPECT_EQ(SignOfName("Dhanus"), 8);
  EXPECT_EQ(SignOfName("Mesha"), 0);
  EXPECT_EQ(SignOfName("Meena"), 11);
  EXPECT_EQ(SignOfName(""), -1);
  EXPECT_EQ(SignOfName("Scorpio"), -1);
}

}  // namespace
}  // namespace qra::muhurtha

namespace qra::muhurtha {
namespace {

engine::Engine MomentOn1January2000(int hour, int minute) {
  engine::Engine moment(engine::EngineKind::Muhurtha);
  moment.intMonth = 1;
  moment.intDay = 1;
  moment.intYear = 2000;
  moment.intHour = static_cast<std::int16_t>(hour);
  moment.intMinute = static_cast<std::int16_t>(minute);
  moment.intLonDeg = 77;
  moment.intLatDeg = 28;
  moment.bEastLongitude = 1;
  return moment;
}

// 1 January 2000 at 12:00 UT, sidereal (Lahiri about 23 deg 51'): Sun about
// 256.6 deg (Sagittarius), Moon about 199 (Libra), Mercury about 248
// (Sagittarius), Venus about 218 (Scorpio), Mars about 304 (Aquarius),
// Jupiter about 1.4 (Aries), Saturn about 16.5 (Aries).
TEST(PlanetPositionsAt, SignsOfAKnownMomentWithTheZoneSign) {
  const std::array<std::string, 7> greenwich = PlanetPositionsAt(MomentOn1January2000(12, 0), 0, 0);
  const char* signs[] = {"Sag", "Lib", "Sag", "Sco", "Aqu", "Ari", "Ari"};
  for (std::size_t i = 0; i < greenwich.size(); ++i) {
    EXPECT_EQ(greenwich[i].size(), 9u) << greenwich[i];
    EXPECT_EQ(SignPartOfPosition(greenwich[i]), signs[i]) << i << ": " << greenwich[i];
  }
  EXPECT_TRUE(greenwich[0].starts_with("16 ")) << greenwich[0];
  EXPECT_TRUE(greenwich[6].starts_with("16 ")) << greenwich[6];
  // 17:30 in India, 5 h 30 min east of Greenwich, is the same moment.
  EXPECT_EQ(PlanetPositionsAt(MomentOn1January2000(17, 30), -5, -30), greenwich);
  // Read as 5 h 30 min west it is eleven hours later: the Moon has moved on.
  EXPECT_NE(PlanetPositionsAt(MomentOn1January2000(17, 30), 5, 30)[1], greenwich[1]);
  // Daylight saving takes an hour off: 13:00 with it is 12:00 without.
  engine::Engine summer = MomentOn1January2000(13, 0);
  summer.bDaylightSaving = 1;
  EXPECT_EQ(PlanetPositionsAt(summer, 0, 0), greenwich);
}

}  // namespace
}  // namespace qra::muhurtha
