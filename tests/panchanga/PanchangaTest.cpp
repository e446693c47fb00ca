#include "panchanga/TithiYogaKarana.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/CivilDate.h"
#include "engine/Engine.h"

namespace qra::panchanga {
namespace {

using engine::Engine;
using engine::EngineKind;

struct Named {
  double elongation;
  int tithiIndex;
  const char* display;
  int number;
  const char* name;
  const char* tithiClass;
  const char* paksha;
  const char* karana;
};

TEST(Panchanga, TithiPakshaAndKaranaOfTheElongation) {
  const Named cases[] = {
      {260.0, 21, "Saptami", 22, "Saptami", "Bhadra", "Krishna Paksha", "Bava"},
      {11.999, 0, "Pratipad", 1, "Pratipada", "Nanda", "Shukla Paksha", "Bava"},
      {5.999, 0, "Pratipad", 1, "Pratipada", "Nanda", "Shukla Paksha", "Kimstughna"},
      {0.0, 0, "Pratipad", 1, "Pratipada", "Nanda", "Shukla Paksha", "Kimstughna"},
      {12.0, 1, "Dwithiai", 2, "Dwitiya", "Bhadra", "Shukla Paksha", "Balava"},
      {179.999, 14, "Poornami", 15, "Purnima", "Poorna", "Shukla Paksha", "Bava"},
      {180.0, 15, "Pratipad", 16, "Pratipada", "Nanda", "Krishna Paksha", "Balava"},
      {228.0, 19, "Panchami", 20, "Panchami", "Poorna", "Krishna Paksha", "Kaulava"},
      {336.0, 28, "Chaturdasi", 29, "Chaturdashi", "Rikta", "Krishna Paksha", "Visti"},
      {342.0, 28, "Chaturdasi", 29, "Chaturdashi", "Rikta", "Krishna Paksha", "Sakuna"},
      {348.0, 29, "Ammavasai", 30, "Amavashya", "Poorna", "Krishna Paksha", "Chatuspada"},
      {353.999, 29, "Ammavasai", 30, "Amavashya", "Poorna", "Krishna Paksha", "Chatuspada"},
      {354.0, 29, "Ammavasai", 30, "Amavashya", "Poorna", "Krishna Paksha", "Naga"},
      {359.999, 29, "Ammavasai", 30, "Amavashya", "Poorna", "Krishna Paksha", "Naga"},
      // A full turn is the new moon again, not an empty seventh row.
      {360.0, 0, "Pratipad", 1, "Pratipada", "Nanda", "Shukla Paksha", "Kimstughna"},
  };
  Engine engine(EngineKind::Muhurtha);
  TithiYogaKarana panchanga(engine);
  for (const Named& c : cases) {
    panchanga.NameTithiAndKarana(c.elongation);
    EXPECT_EQ(panchanga.varTithiIndex, c.tithiIndex) << c.elongation;
    EXPECT_EQ(panchanga.varTithiDisplayName, c.display) << c.elongation;
    EXPECT_EQ(panchanga.intTithiNumber, c.number) << c.elongation;
    EXPECT_EQ(panchanga.strTithiName, c.name) << c.elongation;
    EXPECT_EQ(panchanga.strTithiClass, c.tithiClass) << c.elongation;
    EXPECT_EQ(panchanga.strPaksha, c.paksha) << c.elongation;
    EXPECT_EQ(panchanga.varKaranaName, c.karana) << c.elongation;
  }
  panchanga.NameTithiAndKarana(260.0);
  EXPECT_EQ(panchanga.strTithiDeity, "Sun");
  EXPECT_EQ(panchanga.strTithiEffect, "Friendly");
  panchanga.NameTithiAndKarana(350.0);
  EXPECT_EQ(panchanga.strTithiDeity, "Pitara (Ancestors)");
  EXPECT_EQ(panchanga.strTithiEffect, "Not Applicable");
  panchanga.NameTithiAndKarana(12 * 11 + 1);
  EXPECT_EQ(panchanga.strTithiEffect, "Fame && good qualities");
  panchanga.NameTithiAndKarana(12 * 4 + 1);
  EXPECT_EQ(panchanga.strTithiDeity, "Naga (Serpants)");
}

TEST(Panchanga, SpellingsAsTheRulesCompareThem) {
  const std::vector<std::string> display = {
      "Pratipad", "Dwithiai", "Trithiai", "Chathurthi", "Panchami", "Shashti",  "Saptami",    "Ashtami",
      "Navami",   "Dasami",   "Ekadasi",  "Dwadasi",    "Triodasi", "Chaturdasi", "Poornami", "Pratipad",
      "Dwithiai", "Trithiai", "Chathurthi", "Panchami", "Shashti",  "Saptami",  "Ashtami",    "Navami",
      "Dasami",   "Ekadasi",  "Dwadasi",  "Triodasi",   "Chaturdasi", "Ammavasai"};
  const std::vector<std::string> names = {
      "Pratipada",  "Dwitiya",  "Tritiya",  "Chaturthi", "Panchami", "Shasthi",     "Saptami",   "Ashtami",
      "Navami",     "Dashami",  "Ekadashi", "Dwadashi",  "Triyodashi", "Chaturdashi", "Purnima", "Pratipada",
      "Dwitiya",    "Tritiya",  "Chaturthi", "Panchami", "Shasthi",  "Saptami",     "Ashtami",   "Navami",
      "Dashami",    "Ekadashi", "Dwadashi", "Triyodashi", "Chaturdashi", "Amavashya"};
  const std::vector<std::string> classes = {"Nanda", "Bhadra", "Jaya", "Rikta", "Poorna"};
  Engine engine(EngineKind::Muhurtha);
  TithiYogaKarana panchanga(engine);
  for (int i = 0; i < 30; ++i) {
    panchanga.NameTithiAndKarana(i * 12.0 + 6.5);
    EXPECT_EQ(panchanga.varTithiDisplayName, display[static_cast<std::size_t>(i)]);
    EXPECT_EQ(panchanga.strTithiName, names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(panchanga.strTithiClass, classes[static_cast<std::size_t>(i % 5)]);
    EXPECT_EQ(panchanga.intTithiNumber, i + 1);
  }

  // The karanas of a month: Kimstughna, eight rounds of the seven movable
  // ones, then Sakuna, Chatuspada and Naga.
  const std::vector<std::string> movable = {"Bava", "Balava", "Kaulava", "Taitula", "Garija", "Vanija", "Visti"};
  std::vector<std::string> month = {"Kimstughna"};
  for (int round = 0; round < 8; ++round) month.insert(month.end(), movable.begin(), movable.end());
  month.insert(month.end(), {"Sakuna", "Chatuspada", "Naga"});
  ASSERT_EQ(month.size(), 60u);
  for (int k = 0; k < 60; ++k) {
    panchanga.NameTithiAndKarana(k * 6.0 + 3.0);
    EXPECT_EQ(panchanga.varKaranaName, month[static_cast<std::size_t>(k)]) << k;
  }

  const std::vector<std::string> yogas = {
      "Vishkambha", "Prithi",  "Ayushman", "Saubhagya", "Sobhana", "Atiganda", "Sukarman",
      "Dhrithi",    "Soola",   "Ganda",    "Vridhi",    "Dhruva",  "Vyaghata", "Harshana",
      "Vajra",      "Siddhi",  "Vyatipata", "Variyan",  "Parigha", "Siva",     "Siddha",
      "Sadhya",     "Subha",   "Sukla",    "Bramha",    "Indra",   "Vaidhruthi"};
  for (int row = 0; row < 27; ++row) {
    EXPECT_EQ(YogaRowOfSum(row * 80.0 / 6.0 + 1.0), row);
    EXPECT_EQ(strYogaNames[static_cast<std::size_t>(row)], yogas[static_cast<std::size_t>(row)]);
  }
  const std::vector<std::string> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(engine::kWeekdayNames[i], weekdays[i]);
}

TEST(Panchanga, YogaOfTheSum) {
  struct Case {
    double sum;
    int row;
  } cases[] = {
      {0.0, 0},     {13.3, 0},  {13.34, 1},   {-1.0, 26}, {355.0, 26},
      {360.0, 0},   // exactly 27 after the reduction: Vishkambha, not an empty name
      {720.0, 0},   {-360.0, 0}, {-527570.0, 14}, {248500.0, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(YogaRowOfSum(c.sum), c.row) << c.sum;
}

// One moment through the Muhurtha engine copy and the panchanga, in the
// order the calculator runs them.
struct Moment {
  int month, day, year, hour, minute;
  int lonDeg;
  bool east, dst;
};

// Runs the engine copy and the panchanga for a moment; false when the
// panchanga refuses it.
[[nodiscard]] bool RunMoment(Engine& e, TithiYogaKarana& p, const Moment& m) {
  e.intMonth = static_cast<std::int16_t>(m.month);
  e.intDay = static_cast<std::int16_t>(m.day);
  e.intYear = static_cast<std::int16_t>(m.year);
  e.intHour = static_cast<std::int16_t>(m.hour);
  e.intMinute = static_cast<std::int16_t>(m.minute);
  e.intLonDeg = static_cast<std::int16_t>(m.lonDeg);
  e.intLonMin = 13;
  e.intLatDeg = 28;
  e.intLatMin = 38;
  e.bEastLongitude = m.east ? -1 : 0;
  e.bSouthLatitude = 0;
  e.bDaylightSaving = m.dst ? -1 : 0;
  e.CalculateAscendantAndMC();
  e.CalculateMoon();
  return p.CalculateTithiYogaKarana().has_value();
}

TEST(Panchanga, ZoneGivesTheEnginesUniversalTime) {
  struct Case {
    Moment moment;
    bool signedZone;
    int hours, minutes;  // magnitudes, or hours west with their sign
    double utHours;      // clock 10:00
  } cases[] = {
      // Typed magnitudes: the hemisphere gives the sign.
      {{3, 10, 1995, 10, 0, 74, false, true}, false, 5, 0, 14.0},   // west, daylight saving: zone 4
      {{3, 10, 1995, 10, 0, 77, true, true}, false, 5, 30, 3.5},    // east, daylight saving: zone 6.5
      {{3, 10, 1995, 10, 0, 77, true, false}, false, 5, 30, 4.5},
      // A zone picked with its sign.
      {{3, 10, 1995, 10, 0, 77, true, false}, true, -5, 30, 4.5},   // Indian Time
      {{3, 10, 1995, 10, 0, 3, false, false}, true, -5, 30, 4.5},   // the same zone west of Greenwich
      {{3, 10, 1995, 10, 0, 77, true, true}, true, -5, 30, 3.5},
      {{3, 10, 1995, 10, 0, 74, false, true}, true, 5, 0, 14.0},    // Eastern Standard Time
      {{3, 10, 1995, 10, 0, 3, false, false}, true, -1, 0, 9.0},    // Central European Time in Spain
      {{3, 10, 1995, 10, 0, 0, true, true}, true, 0, 0, 9.0},       // British Summer Time
      {{3, 10, 1995, 22, 0, 150, true, false}, true, -10, 0, 12.0},
  };
  const double jd0 = 2449786.5;  // 10 March 1995, 0h
  for (const Case& c : cases) {
    Engine e(EngineKind::Muhurtha);
    TithiYogaKarana p(e);
    if (c.signedZone) {
      ASSERT_TRUE(e.SetSignedZone(c.hours, c.minutes));
    } else {
      e.intZoneHours = static_cast<std::int16_t>(c.hours);
      e.intZoneMinutes = static_cast<std::int16_t>(c.minutes);
    }
    ASSERT_TRUE(RunMoment(e, p, c.moment));
    EXPECT_NEAR(engine::Engine::UniversalHours(e.MoonPart()), c.utHours, 1e-12);
    EXPECT_NEAR(p.dblJulianDayUT, jd0 + c.utHours / 24.0, 1e-9) << c.hours << " " << c.moment.east;
    // One moment: the panchanga's universal time is the engine's to the bit.
    EXPECT_EQ(p.dblJulianDayUT, jd0 + engine::Engine::UniversalHours(e.MoonPart()) / 24.0);
    EXPECT_EQ(p.varWeekdayName, "Friday");
  }
}

struct Expected {
  const char* weekday;
  const char* paksha;
  int tithiNumber;
  const char* tithiName;
  const char* tithiClass;
  const char* display;
  const char* yoga;
  const char* yogaSpan;
  const char* tithiSpan;
  const char* karana;
  const char* karanaSpan;
};

void ExpectPanchanga(const TithiYogaKaranaValues& p, const Expected& x) {
  EXPECT_EQ(p.varWeekdayName, x.weekday);
  EXPECT_EQ(p.strPaksha, x.paksha);
  EXPECT_EQ(p.intTithiNumber, x.tithiNumber);
  EXPECT_EQ(p.strTithiName, x.tithiName);
  EXPECT_EQ(p.strTithiClass, x.tithiClass);
  EXPECT_EQ(p.varTithiDisplayName, x.display);
  EXPECT_EQ(p.varYogaName, x.yoga);
  EXPECT_EQ(p.varYogaSpan, x.yogaSpan);
  EXPECT_EQ(p.varTithiSpan, x.tithiSpan);
  EXPECT_EQ(p.varKaranaName, x.karana);
  EXPECT_EQ(p.varKaranaSpan, x.karanaSpan);
}

// Noon at Delhi, Indian Time (5 h 30 min east). New moon fell on 6 January
// 2000 at 18:14 UT and full moon on 21 January at 04:40 UT; the span times
// are dynamical time (about a minute ahead of UT) in Indian Time. They were
// worked out separately from the published algorithm and agree with an
// independent ephemeris to a minute or two.
const Expected kSeventhJanuary = {"Friday", "Shukla Paksha", 1, "Pratipada", "Nanda", "Pratipad", "Vyaghata",
                                  " 6.01.2000 16:44  to  7.01.2000 17:28", " 6.01.2000 23:44  to  8.01.2000 02:05",
                                  "Kimstughna", " 6.01.2000 23:44  to  7.01.2000 12:57"};
const Expected kTwentyFirstJanuary = {"Friday", "Krishna Paksha", 16, "Pratipada", "Nanda", "Pratipad", "Prithi",
                                      "21.01.2000 10:25  to 22.01.2000 06:38", "21.01.2000 10:11  to 22.01.2000 07:03",
                                      "Balava", "21.01.2000 10:11  to 21.01.2000 20:35"};

TEST(Panchanga, JanuaryTwoThousandAtDelhi) {
  Engine e(EngineKind::Muhurtha);
  TithiYogaKarana p(e);
  ASSERT_TRUE(e.SetSignedZone(-5, 30));
  ASSERT_TRUE(RunMoment(e, p, {1, 7, 2000, 12, 0, 77, true, false}));
  ExpectPanchanga(p, kSeventhJanuary);
  EXPECT_EQ(p.varTithiIndex, 0);
  EXPECT_EQ(p.varWeekdayNumber, 6);
  EXPECT_EQ(p.strTithiDeity, "Agni (Fire)");
  EXPECT_EQ(p.strTithiEffect, "Vriddhi (Increase)");

  // A second moment replaces every output; the values returned for the first
  // stay those of the first.
  const std::optional<TithiYogaKaranaValues> seventh = p.CalculateTithiYogaKarana();
  ASSERT_TRUE(seventh);
  ASSERT_TRUE(RunMoment(e, p, {1, 21, 2000, 12, 0, 77, true, false}));
  ExpectPanchanga(p, kTwentyFirstJanuary);
  EXPECT_EQ(p.varTithiIndex, 15);
  ExpectPanchanga(*seventh, kSeventhJanuary);
  EXPECT_EQ(seventh->varTithiIndex, 0);
  EXPECT_EQ(seventh->strTithiDeity, "Agni (Fire)");

  Engine fresh(EngineKind::Muhurtha);
  TithiYogaKarana alone(fresh);
  ASSERT_TRUE(fresh.SetSignedZone(-5, 30));
  ASSERT_TRUE(RunMoment(fresh, alone, {1, 21, 2000, 12, 0, 77, true, false}));
  ExpectPanchanga(alone, kTwentyFirstJanuary);
  EXPECT_EQ(alone.varMoonLongitudeRaw, p.varMoonLongitudeRaw);
  EXPECT_EQ(alone.varSunLongitudeRaw, p.varSunLongitudeRaw);
  EXPECT_EQ(alone.varMoonDailyMotion, p.varMoonDailyMotion);
  EXPECT_EQ(alone.varSiderealCorrection, p.varSiderealCorrection);
}

TEST(Panchanga, SpansAroundTheNewMoon) {
  struct Case {
    int month, day, year;
    double hours, zoneEast;
    Expected expected;
  } cases[] = {
      // The last tithi of a month whose mean lunation count is already the
      // next one: the span ends at that night's new moon, not a month later.
      {1, 26, 1990, 12.0, 5.5,
       {"Friday", "Krishna Paksha", 30, "Amavashya", "Poorna", "Ammavasai", "Vajra",
        "25.01.1990 16:31  to 26.01.1990 15:13", "26.01.1990 01:11  to 27.01.1990 00:50", "Chatuspada",
        "26.01.1990 01:11  to 26.01.1990 13:05"}},
      // A minute after the conjunction, a minute before the formula's new
      // moon: the month starts at that new moon, not a lunation earlier.
      {5, 8, 2005, 8 + 46 / 60.0, 0.0,
       {"Sunday", "Shukla Paksha", 1, "Pratipada", "Nanda", "Pratipad", "Saubhagya",
        " 7.05.2005 19:15  to  8.05.2005 18:14", " 8.05.2005 08:48  to  9.05.2005 09:04", "Kimstughna",
        " 8.05.2005 08:48  to  8.05.2005 20:51"}},
      // After the formula's new moon but before the conjunction: the month
      // ends at that new moon, not a lunation later.
      {11, 12, 2004, 14 + 26 / 60.0, 0.0,
       {"Friday", "Krishna Paksha", 30, "Amavashya", "Poorna", "Ammavasai", "Saubhagya",
        "11.11.2004 17:52  to 12.11.2004 14:34", "11.11.2004 17:01  to 12.11.2004 14:26", "Naga",
        "12.11.2004 03:48  to 12.11.2004 14:26"}},
      // Near perihelion: the yoga span stays around the moment.
      {1, 4, 2024, 5 + 48 / 60.0, 0.0,
       {"Thursday", "Krishna Paksha", 23, "Ashtami", "Jaya", "Ashtami", "Atiganda",
        " 4.01.2024 00:50  to  5.01.2024 01:18", " 3.01.2024 14:19  to  4.01.2024 16:36", "Kaulava",
        " 4.01.2024 03:31  to  4.01.2024 16:36"}},
  };
  Engine e(EngineKind::Muhurtha);
  TithiYogaKarana p(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
    ASSERT_TRUE(p.CalculateForMoment(c.month, c.day, c.year, c.hours, c.zoneEast));
    ExpectPanchanga(p, c.expected);
  }
}

TEST(Panchanga, WeekdayOfTheLocalDate) {
  // 29 February 1900 passes the calculator's date check; it is taken as the
  // day after 28 February, a Thursday, as the engine takes it.
  Engine e(EngineKind::Muhurtha);
  TithiYogaKarana p(e);
  ASSERT_TRUE(e.SetSignedZone(-5, 30));
  ASSERT_TRUE(RunMoment(e, p, {2, 29, 1900, 6, 0, 77, true, false}));
  EXPECT_EQ(p.varWeekdayName, "Thursday");
  EXPECT_EQ(p.varWeekdayNumber, 5);
  // At 02:00 Indian Time it is still the previous day in UT; the weekday
  // follows the local date.
  ASSERT_TRUE(RunMoment(e, p, {1, 1, 2000, 2, 0, 77, true, false}));
  EXPECT_EQ(p.varWeekdayName, "Saturday");
  EXPECT_LT(p.dblJulianDayUT, 2451544.5);
}

void ExpectNoPanchanga(const TithiYogaKarana& p) {
  EXPECT_EQ(p.varWeekdayNumber, 0);
  EXPECT_EQ(p.varTithiIndex, 0);
  EXPECT_EQ(p.intTithiNumber, 0);
  EXPECT_EQ(p.dblJulianDayUT, 0.0);
  EXPECT_EQ(p.dblJulianEphemerisDay, 0.0);
  for (const std::string* text :
       {&p.varWeekdayName, &p.varYogaName, &p.varYogaSpan, &p.varTithiDisplayName, &p.varTithiSpan, &p.strPaksha,
        &p.strTithiName, &p.strTithiClass, &p.strTithiDeity, &p.strTithiEffect, &p.varKaranaName, &p.varKaranaSpan}) {
    EXPECT_EQ(*text, "");
  }
}

TEST(Panchanga, MomentsOutsideTheCalendarAreRefused) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  constexpr int kMinInt = std::numeric_limits<int>::min();
  struct Case {
    const char* what;
    int month, day, year;
    double hours, zoneEast;
  } cases[] = {
      {"hours NaN", 1, 7, 2000, kNaN, 5.5},
      {"hours +inf", 1, 7, 2000, kInf, 5.5},
      {"hours -inf", 1, 7, 2000, -kInf, 5.5},
      {"zone NaN", 1, 7, 2000, 12.0, kNaN},
      {"zone +inf", 1, 7, 2000, 12.0, kInf},
      {"zone -inf", 1, 7, 2000, 12.0, -kInf},
      {"both +inf", 1, 7, 2000, kInf, kInf},
      {"hours 1e300", 1, 7, 2000, 1e300, 5.5},
      {"zone 1e300", 1, 7, 2000, 12.0, 1e300},
      {"zone -1e300", 1, 7, 2000, 12.0, -1e300},
      // Universal time in 2000, the clock far beyond the calendar.
      {"hours and zone 1e300", 1, 7, 2000, 1e300, 1e300},
      {"year 1000000", 1, 7, 1000000, 12.0, 5.5},
      {"year 2^31-1", 1, 7, kMaxInt, 12.0, 5.5},
      {"year -2^31", 1, 7, kMinInt, 12.0, 5.5},
      {"month 2^31-1", kMaxInt, 7, 2000, 12.0, 5.5},
      {"day -2^31", 1, kMinInt, 2000, 12.0, 5.5},
      {"year 0", 12, 31, 0, 23.0, 0.0},
      {"year 10000", 1, 1, 10000, 0.0, 0.0},
      // The date in range, the clock or the universal time just outside.
      {"clock before year 1", 1, 1, 1, -0.5, -1.0},
      {"universal time before year 1", 1, 1, 1, 0.5, 1.0},
      {"universal time in 10000", 12, 31, 9999, 23.5, -1.0},
      {"clock in 10000", 12, 31, 9999, 24.5, 2.0},
  };
  Engine e(EngineKind::Muhurtha);
  TithiYogaKarana p(e);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(p.CalculateForMoment(1, 7, 2000, 12.0, 5.5));
    EXPECT_FALSE(p.CalculateForMoment(c.month, c.day, c.year, c.hours, c.zoneEast));
    ExpectNoPanchanga(p);
  }

  // The first and the last moments of the calendar: 1 January of the year 1
  // (Julian calendar) was a Saturday, 31 December 9999 is a Friday.
  EXPECT_TRUE(p.CalculateForMoment(1, 1, 1, 0.0, 0.0));
  EXPECT_EQ(p.varWeekdayName, "Saturday");
  EXPECT_EQ(p.dblJulianDayUT, 1721423.5);
  EXPECT_TRUE(p.CalculateForMoment(12, 31, 9999, 23.5, 0.0));
  EXPECT_EQ(p.varWeekdayName, "Friday");
  EXPECT_FALSE(p.varTithiSpan.empty());

  // A refused moment leaves nothing behind that changes the next one.
  EXPECT_FALSE(p.CalculateForMoment(1, 7, 2000, kNaN, 5.5));
  EXPECT_TRUE(p.CalculateForMoment(1, 7, 2000, 12.0, 5.5));
  ExpectPanchanga(p, kSeventhJanuary);

  // Through the engine copy: the year 32767 its 16-bit input can hold lies
  // beyond the calendar.
  ASSERT_TRUE(e.SetSignedZone(-5, 30));
  EXPECT_FALSE(RunMoment(e, p, {1, 7, 32767, 12, 0, 77, true, false}));
  ExpectNoPanchanga(p);
  EXPECT_TRUE(RunMoment(e, p, {1, 7, 2000, 12, 0, 77, true, false}));
  ExpectPanchanga(p, kSeventhJanuary);
}

}  // namespace
}  // namespace qra::panchanga
