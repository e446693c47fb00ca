#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Instances.h"
#include "engine/PositionText.h"

namespace qra::engine {
namespace {

constexpr double kTol = 1e-9;

struct Birth {
  int month, day, year, hour, minute;
  int zoneHours, zoneMinutes;
  int lonDeg, lonMin;
  bool east;
  int latDeg, latMin;
  bool south;
  bool dst;
};

void Write(Engine& e, const Birth& b) {
  e.intMonth = static_cast<std::int16_t>(b.month);
  e.intDay = static_cast<std::int16_t>(b.day);
  e.intYear = static_cast<std::int16_t>(b.year);
  e.intHour = static_cast<std::int16_t>(b.hour);
  e.intMinute = static_cast<std::int16_t>(b.minute);
  e.intZoneHours = static_cast<std::int16_t>(b.zoneHours);
  e.intZoneMinutes = static_cast<std::int16_t>(b.zoneMinutes);
  e.intLonDeg = static_cast<std::int16_t>(b.lonDeg);
  e.intLonMin = static_cast<std::int16_t>(b.lonMin);
  e.intLatDeg = static_cast<std::int16_t>(b.latDeg);
  e.intLatMin = static_cast<std::int16_t>(b.latMin);
  e.bEastLongitude = b.east ? -1 : 0;
  e.bSouthLatitude = b.south ? -1 : 0;
  e.bDaylightSaving = b.dst ? -1 : 0;
}

// A chart instance's zone west of Greenwich from a typed magnitude.
void WriteChart(Engine& e, const Birth& b, int hoursWest, int minutesWest) {
  Write(e, b);
  e.varZoneHoursWest = hoursWest;
  e.varZoneMinutesWest = minutesWest;
}

void RunAll(Engine& e) {
  e.CalculateAscendantAndMC();
  e.CalculateMoon();
  e.CalculatePlanetPositions();
}

TEST(EngineFrame, ClockTimeToUniversalTime) {
  struct Case {
    Birth birth;
    double longitude, zone, ut;
  } cases[] = {
      {{1, 1, 2000, 10, 0, 5, 30, 77, 13, true, 28, 0, false, false}, -(77 + 13 / 60.0), 5.5, 4.5},
      {{1, 1, 2000, 10, 0, 5, 0, 74, 0, false, 40, 0, false, true}, 74.0, 4.0, 14.0},
      {{1, 1, 2000, 10, 0, 1, 0, 13, 0, true, 52, 0, false, true}, -13.0, 2.0, 8.0},
      // Longitude 0 counts as west even with the East flag.
      {{1, 1, 2000, 10, 0, 0, 0, 0, 0, true, 51, 0, false, true}, 0.0, -1.0, 9.0},
      {{1, 1, 2000, 23, 30, 8, 0, 120, 0, false, 30, 0, false, false}, 120.0, 8.0, 31.5},
      {{1, 1, 2000, 1, 0, 5, 30, 77, 0, true, 28, 0, false, false}, -77.0, 5.5, -4.5},
  };
  for (const auto& c : cases) {
    Engine e(EngineKind::Lagna);
    Write(e, c.birth);
    e.CalculateAscendantAndMC();
    const EngineFrame& f = e.PositionPart();
    EXPECT_NEAR(f.varLongitude, c.longitude, kTol);
    EXPECT_NEAR(f.varZoneHours, c.zone, kTol);
    EXPECT_NEAR(f.varScratchValue, c.ut, kTol);
    EXPECT_EQ(f.varDateDay, c.birth.day);
    EXPECT_EQ(f.dblDegToRad, 0.0174532925199433);
    EXPECT_EQ(f.varRadToDeg, 57.2957795130823);
  }
}

TEST(EngineFrame, UtBeyondTheDayMovesTheJulianDate) {
  Engine late(EngineKind::Nakshatra);
  Write(late, {1, 1, 2000, 23, 30, 8, 0, 120, 0, false, 30, 0, false, false});
  Engine next(EngineKind::Nakshatra);
  Write(next, {1, 2, 2000, 7, 30, 0, 0, 120, 0, false, 30, 0, false, false});
  for (Engine* e : {&late, &next}) {
    e->CalculateAscendantAndMC();
    e->CalculateMoon();
  }
  EXPECT_NEAR(late.MoonPart().varT, next.MoonPart().varT, 1e-15);
  EXPECT_EQ(late.varMoonText, next.varMoonText);
  EXPECT_EQ(late.varAscendantText, next.varAscendantText);
  // 02:00 at 5 h 30 min east: 3.5 hours before the midnight of the date.
  Engine early(EngineKind::Nakshatra);
  Write(early, {1, 1, 2000, 2, 0, 5, 30, 77, 0, true, 28, 0, false, false});
  early.CalculateMoon();
  EXPECT_NEAR(early.MoonPart().varT, ((2451545.0 - 2451545.0) + (-3.5) / 24.0 - 0.5) / 36525.0, 1e-15);
}

TEST(EngineFrame, InputsAndFlags) {
  const Birth north = {6, 15, 1990, 10, 30, 5, 30, 77, 12, true, 28, 38, false, false};
  Birth south = north;
  south.south = true;
  Engine a(EngineKind::Rashi);
  Engine b(EngineKind::Rashi);
  Write(a, north);
  Write(b, south);
  for (Engine* e : {&a, &b}) {
    e->CalculateAscendantAndMC();
    e->CalculateMoon();
  }
  EXPECT_NEAR(b.PositionPart().varLatitude, -(28 + 38 / 60.0), kTol);
  EXPECT_NE(a.varAscendantText, b.varAscendantText);  // only the ascendant moves
  EXPECT_EQ(a.varMidheavenText, b.varMidheavenText);
  EXPECT_EQ(a.varMoonText, b.varMoonText);
  EXPECT_EQ(a.varMoonSignName, b.varMoonSignName);

  // Any non-zero flag counts as set; inputs are left unchanged; a second run
  // gives the same results.
  Engine c(EngineKind::Rashi);
  Write(c, north);
  c.bEastLongitude = 1;
  c.CalculateAscendantAndMC();
  c.CalculateMoon();
  EXPECT_EQ(c.varAscendantText, a.varAscendantText);
  EXPECT_EQ(c.bEastLongitude, 1);
  EXPECT_EQ(c.intLonDeg, 77);
  const std::string asc = c.varAscendantText;
  c.CalculateAscendantAndMC();
  c.CalculateMoon();
  EXPECT_EQ(c.varAscendantText, asc);
  EXPECT_EQ(c.varMoonText, a.varMoonText);
}

TEST(EngineFrame, DaysPastTheMonthCarryOver) {
  Engine feb30(EngineKind::Rashi);
  Engine mar2(EngineKind::Rashi);
  Write(feb30, {2, 30, 1999, 6, 0, 5, 30, 77, 0, true, 28, 0, false, false});
  Write(mar2, {3, 2, 1999, 6, 0, 5, 30, 77, 0, true, 28, 0, false, false});
  for (Engine* e : {&feb30, &mar2}) {
    e->CalculateAscendantAndMC();
    e->CalculateMoon();
  }
  EXPECT_EQ(feb30.varAscendantText, mar2.varAscendantText);
  EXPECT_EQ(feb30.varMoonText, mar2.varMoonText);
  EXPECT_EQ(feb30.varMoonSignName, mar2.varMoonSignName);
}

// The texts were worked out apart from the program, by hand from the
// sidereal-time, obliquity and ascendant formulas with the 1900-epoch Lahiri
// ayanamsha, and rechecked with a separate script. The tropical ascendants
// and midheavens (11.3781 and 279.6145 degrees, 149.7347 and 57.6897, 131.6912
// and 30.7434) agree within 0.0003 degrees with those from the sidereal time
// and obliquity of an independent astronomy library (ERFA, IAU 2006).
TEST(Ascendant, WorkedExamples) {
  struct Case {
    Birth birth;
    double ut;
    const char* ascendant;
    const char* midheaven;
  } cases[] = {
      {{1, 1, 2000, 12, 0, 0, 0, 0, 0, false, 0, 0, false, false}, 12.0, "17\u00B0 31' 26\" Pis",
       "15\u00B0 45' 37\" Sag"},
      {{6, 15, 1990, 10, 30, 5, 30, 77, 12, true, 28, 38, false, false}, 5.0, "6\u00B0 0' 23\" Leo",
       "3\u00B0 57' 41\" Tau"},
      {{7, 4, 1976, 8, 0, 5, 0, 74, 0, false, 40, 43, false, true}, 12.0, "18\u00B0 9' 30\" Can",
       "7\u00B0 12' 37\" Ari"},
  };
  for (const auto& c : cases) {
    Engine e(EngineKind::Lagna);
    Write(e, c.birth);
    e.CalculateAscendantAndMC();
    EXPECT_NEAR(e.PositionPart().varScratchValue, c.ut, kTol);
    EXPECT_EQ(e.varAscendantText, c.ascendant);
    EXPECT_EQ(e.varMidheavenText, c.midheaven);
  }
  Engine j2000(EngineKind::Lagna);
  Write(j2000, cases[0].birth);
  j2000.CalculateAscendantAndMC();
  EXPECT_EQ(j2000.PositionPart().varT, 1.0);
  // The Lahiri formula of the 1900 epoch at T = 1, worked out apart from the
  // program.
  EXPECT_NEAR(j2000.PositionPart().varAyanamsha, -23.85399089280802, kTol);
  EXPECT_EQ(j2000.varAyanamshaText, "-23\u00B0 51' 14\"");
}

// 2000 January 1 at 12h and 0h UT. The tropical longitudes, the J2000-epoch
// Lahiri ayanamshas, the texts and the arguments of latitude were worked out
// apart from the program from the mean elements and the 25 terms of the lunar
// series and from the Lahiri formula (a separate script). The tropical
// longitudes agree with an independent lunar ephemeris (ERFA's moon98, mean
// ecliptic of date) within 0.005 degrees, the truncation of the series.
TEST(Moon, WorkedExamples) {
  struct Case {
    int hour;
    double T;
    double tropical;
    double ayanamsha;
    const char* text;
    double argumentOfLatitude;  // radians
  } cases[] = {
      {12, 0.0, 223.31610292, -23.85350484390874, "19\u00B0 27' 45\" Lib", 1.6279052330320984},
      {0, -0.0000136893, 217.28417785, -23.85348131737539, "13\u00B0 25' 50\" Lib", 1.5124573732356477},
  };
  for (const auto& c : cases) {
    Engine e(EngineKind::Nakshatra);
    Write(e, {1, 1, 2000, c.hour, 0, 0, 0, 0, 0, false, 0, 0, false, false});
    e.CalculateAscendantAndMC();
    e.CalculateMoon();
    const EngineFrame& f = e.MoonPart();
    EXPECT_NEAR(f.varT, c.T, 1e-10);
    EXPECT_NEAR(e.varMoonLongitude - f.varAyanamsha, c.tropical, 1e-8);
    EXPECT_EQ(e.varMoonText, c.text);
    // The Moon leaves its J2000 ayanamsha, not the ascendant's 1900 one.
    EXPECT_NEAR(f.varAyanamsha, c.ayanamsha, 1e-12);
    // It leaves its argument of latitude in the scratch value in place of the
    // UT; no later routine reads it (the panchanga takes the moment from the
    // date, clock and zone copies), so this pins only what the frame keeps.
    EXPECT_NEAR(f.varScratchValue, c.argumentOfLatitude, 1e-12);
  }
}

TEST(Moon, NamesFollowTheLongitudeInEveryInstance) {
  // Across a year every nakshatra and every sign turns up, each spelled as
  // the instance's own table says.
  const EngineKind kinds[] = {EngineKind::Nakshatra, EngineKind::Lagna,      EngineKind::Rashi,
                              EngineKind::Muhurtha,  EngineKind::BirthChart, EngineKind::Divisional};
  for (EngineKind kind : kinds) {
    bool seenNakshatra[27] = {};
    bool seenSign[12] = {};
    Engine e(kind);
    for (int day = 1; day <= 365; ++day) {
      Write(e, {1, day, 2001, 12, 0, 0, 0, 0, 0, false, 0, 0, false, false});
      e.CalculateAscendantAndMC();
      e.CalculateMoon();
      const int k = static_cast<int>(std::floor(e.varMoonLongitude * 60.0 / 800.0));
      const int s = static_cast<int>(std::floor(e.varMoonLongitude / 30.0));
      ASSERT_GE(k, 0);
      ASSERT_LT(k, 27);
      seenNakshatra[k] = seenSign[s] = true;
      EXPECT_EQ(e.varNakshatraName, NakshatraNames(kind)[static_cast<std::size_t>(k)]);
      EXPECT_EQ(e.varMoonSignName, MoonSignNames(kind)[static_cast<std::size_t>(s)]);
      if (kind == EngineKind::Muhurtha) {
        EXPECT_EQ(e.NakshatraLordName, NakshatraLord(k));
        EXPECT_EQ(e.MoonSignLord, MoonSignLords()[static_cast<std::size_t>(s)]);
        EXPECT_EQ(SignIndexFromAbbreviation(LastChars(e.varMoonText, 3)), s);
      } else {
        EXPECT_EQ(e.NakshatraLordName, "");
      }
    }
    for (bool seen : seenNakshatra) EXPECT_TRUE(seen);
    for (bool seen : seenSign) EXPECT_TRUE(seen);
    EXPECT_EQ(e.varNakshatraNames[0], NakshatraNames(kind)[0]);
    EXPECT_EQ(e.varNakshatraNames[27], "");
  }
}

TEST(Muhurtha, AscendantBecomesTheSanskritSignName) {
  const char* const kSanskritSigns[] = {"Mesha", "Vrishabha", "Mithuna", "Kataka",  "Simha",  "Kanya",
                                        "Thula", "Vrischika", "Dhanus",  "Makara", "Kumbha", "Meena"};
  Engine e(EngineKind::Muhurtha);
  Engine lagna(EngineKind::Lagna);
  bool seen[12] = {};
  for (int hour = 0; hour < 24; ++hour) {
    const Birth b = {3, 21, 2010, hour, 0, 5, 30, 77, 0, true, 28, 0, false, false};
    Write(e, b);
    Write(lagna, b);
    e.CalculateAscendantAndMC();
    lagna.CalculateAscendantAndMC();
    const int sign = SignIndexFromAbbreviation(LastChars(lagna.varAscendantText, 3));
    ASSERT_GE(sign, 0);
    seen[sign] = true;
    EXPECT_EQ(e.varAscendantText, kSanskritSigns[sign]);
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(Muhurtha, SignedZoneGivesOneUniversalTime) {
  // The zone list hands hours west of Greenwich with their sign and the
  // minutes of a half-hour zone unsigned; the minutes follow the hours.
  struct Case {
    int hoursWest, minutes;
    bool east, dst;
    int zoneHours, zoneMinutes, minutesWest;
    double zoneEast, ut;  // clock 10:00
  } cases[] = {
      {-5, 30, true, false, 5, 30, -30, 5.5, 4.5},      // Indian Time, east place
      {-5, 30, false, false, 5, 30, -30, 5.5, 4.5},     // the hemisphere does not decide
      {-5, 30, true, true, 5, 30, -30, 6.5, 3.5},       // daylight saving: one hour earlier
      {5, 0, false, true, 5, 0, 0, -4.0, 14.0},         // Eastern Standard Time with daylight saving
      {3, 30, false, false, 3, 30, 30, -3.5, 13.5},     // Newfoundland
      {-1, 0, false, false, 1, 0, 0, 1.0, 9.0},         // Central European Time west of Greenwich
      {0, 0, true, true, 0, 0, 0, 1.0, 9.0},            // British Summer Time
      {-10, -30, true, false, 10, 30, -30, 10.5, -0.5}, // minutes given signed are taken as magnitude
  };
  for (const auto& c : cases) {
    Engine e(EngineKind::Muhurtha);
    Write(e, {1, 7, 2000, 10, 0, 99, 99, 3, 42, c.east, 40, 0, false, c.dst});
    ASSERT_TRUE(e.SetSignedZone(c.hoursWest, c.minutes));
    EXPECT_EQ(e.intZoneHours, c.zoneHours);
    EXPECT_EQ(e.intZoneMinutes, c.zoneMinutes);
    EXPECT_EQ(e.varZoneHoursWest, c.hoursWest);
    EXPECT_EQ(e.varZoneMinutesWest, c.minutesWest);
    e.CalculateAscendantAndMC();
    EXPECT_NEAR(e.PositionPart().dblZoneEast, c.zoneEast, kTol) << c.hoursWest << " " << c.east;
    EXPECT_NEAR(e.PositionPart().varScratchValue, c.ut, kTol);
    EXPECT_EQ(Engine::UniversalHours(e.PositionPart()), e.PositionPart().varScratchValue);
    e.CalculateMoon();
    EXPECT_NEAR(e.MoonPart().dblZoneEast, c.zoneEast, kTol);
    EXPECT_NEAR(e.MoonPart().varT, ((2451551.0 - 2451545.0) + c.ut / 24.0 - 0.5) / 36525.0, 1e-15);
  }
}

TEST(Muhurtha, SignedZoneTheInputsCannotHoldIsRefused) {
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  constexpr int kMinInt = std::numeric_limits<int>::min();
  const int refused[][2] = {{kMinInt, 0}, {0, kMinInt}, {kMaxInt, 0}, {0, kMaxInt}, {kMinInt, kMinInt},
                            {32768, 0},   {-32768, 0},  {0, 32768},   {0, -32768}, {-5, 40000}};
  for (const auto& zone : refused) {
    Engine e(EngineKind::Muhurtha);
    ASSERT_TRUE(e.SetSignedZone(-5, 30));
    EXPECT_FALSE(e.SetSignedZone(zone[0], zone[1])) << zone[0] << " " << zone[1];
    // The zone handed before stays.
    EXPECT_EQ(e.intZoneHours, 5);
    EXPECT_EQ(e.intZoneMinutes, 30);
    EXPECT_EQ(e.varZoneHoursWest, -5);
    EXPECT_EQ(e.varZoneMinutesWest, -30);
    Engine fresh(EngineKind::Muhurtha);
    EXPECT_FALSE(fresh.SetSignedZone(zone[0], zone[1]));
    EXPECT_EQ(fresh.bSignedZone, 0);
    EXPECT_EQ(fresh.intZoneHours, 0);
    EXPECT_EQ(fresh.varZoneHoursWest, 0);
  }
  // The largest magnitudes the 16-bit inputs hold are taken.
  struct Case {
    int hoursWest, minutes;
    int zoneHours, zoneMinutes, minutesWest;
  } taken[] = {{32767, -32767, 32767, 32767, 32767}, {-32767, 32767, 32767, 32767, -32767}, {-32767, 0, 32767, 0, 0}};
  for (const Case& c : taken) {
    Engine e(EngineKind::Muhurtha);
    EXPECT_TRUE(e.SetSignedZone(c.hoursWest, c.minutes));
    EXPECT_EQ(e.intZoneHours, c.zoneHours);
    EXPECT_EQ(e.intZoneMinutes, c.zoneMinutes);
    EXPECT_EQ(e.varZoneHoursWest, c.hoursWest);
    EXPECT_EQ(e.varZoneMinutesWest, c.minutesWest);
    EXPECT_NE(e.bSignedZone, 0);
  }
}

TEST(Muhurtha, SignedZoneAgreesWithTheSameMomentAtZoneZero) {
  // Madrid keeps Central European Time west of Greenwich: 13:00 on the clock
  // is 12:00 UT for the ascendant and the Moon alike.
  const Birth madrid = {6, 21, 1985, 13, 0, 0, 0, 3, 42, false, 40, 25, false, false};
  Birth atUt = madrid;
  atUt.hour = 12;
  Engine e(EngineKind::Muhurtha);
  Engine reference(EngineKind::Muhurtha);
  Write(e, madrid);
  ASSERT_TRUE(e.SetSignedZone(-1, 0));
  Write(reference, atUt);
  for (Engine* x : {&e, &reference}) {
    x->CalculateAscendantAndMC();
    x->CalculateMoon();
  }
  EXPECT_EQ(e.varAscendantText, reference.varAscendantText);
  EXPECT_EQ(e.varMoonText, reference.varMoonText);
  EXPECT_NEAR(e.MoonPart().varT, reference.MoonPart().varT, 1e-15);
  // The typed rule would have taken the zone as one hour west: 14:00 UT.
  Engine typed(EngineKind::Muhurtha);
  Birth typedMadrid = madrid;
  typedMadrid.zoneHours = 1;
  Write(typed, typedMadrid);
  typed.CalculateAscendantAndMC();
  EXPECT_NEAR(typed.PositionPart().varScratchValue, 14.0, kTol);
  EXPECT_NEAR(typed.PositionPart().dblZoneEast, -1.0, kTol);
}

TEST(Planets, ListsAtJ2000) {
  Engine& e = EngineInstance(EngineKind::BirthChart);
  WriteChart(e, {1, 1, 2000, 12, 0, 0, 0, 0, 0, false, 0, 0, false, false}, 0, 0);
  RunAll(e);
  EXPECT_EQ(e.varDaysSinceJ2000, 0.0);
  const double ayanamsha = e.PositionPart().varAyanamsha;
  EXPECT_NEAR(ayanamsha, -23.85399089280802, kTol);
  // Precession is nil at J2000: each body is its tropical longitude less the
  // ayanamsha. The tropical longitudes were worked out apart from the program
  // from the element table and Kepler's equation (Sun 280.3796, Mercury
  // 271.9060, Venus 241.5781, Mars 327.9828, Jupiter 25.3611, Saturn 40.2147);
  // ERFA's ephemerides put the geometric longitudes within 0.01 degrees of
  // them for the Sun to Mars and within 0.2 for Jupiter and Saturn, whose
  // mutual perturbations the mean elements leave out. The Moon is 199.4626
  // (Moon.WorkedExamples), Rahu the mean node 125.0434 (Planets.MeanNode) and
  // Ketu opposite it; the ascendant and midheaven are those of
  // Ascendant.WorkedExamples for the same moment and place.
  const char* const expected[] = {"16 Sag 31", "19 Lib 27", "08 Sag 03", "07 Sco 43", "04 Aqu 07", "01 Ari 30",
                                  "16 Ari 21", "11 Can 11", "11 Cap 11", "17 Pis 31", "15 Sag 45"};
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(e.strPlanetPositions[i], expected[i]) << i;
  const char* sanskrit[] = {"Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru",
                            "Shani", "Rahu",    "Ketu",  "Ascendant", "Midheaven"};
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(e.strPlanetNamesSanskrit[i], sanskrit[i]);
  for (const std::string& entry : e.strPlanetPositions) EXPECT_EQ(entry.size(), 9u) << entry;

  Engine d(EngineKind::Divisional);
  WriteChart(d, {1, 1, 2000, 12, 0, 0, 0, 0, 0, false, 0, 0, false, false}, 0, 0);
  RunAll(d);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(d.varPlanetPositions[i], e.strPlanetPositions[i]);
}

TEST(Planets, MeanNode) {
  // By hand from the node's rate on a day count that starts 1.5 days before
  // J2000: 125.1228 - 0.0529538083 x 1.5. It lies within 0.0012 degrees of
  // the mean node of the standard lunar theory at J2000, 125.0445.
  EXPECT_NEAR(MeanLunarNode(0), 125.0434, 5e-5);
  EXPECT_NEAR(MeanLunarNode(0) + 180, 305.0434, 5e-5);
  // The node goes back 0.0529538083 degrees a day; past 0 it comes round
  // from 360.
  EXPECT_NEAR(MeanLunarNode(1000), 125.0434 - 52.9538083, 5e-5);
  EXPECT_NEAR(MeanLunarNode(3000), 125.0434 - 158.8614249 + 360.0, 5e-5);
}

TEST(Planets, MomentRollsOverByDayNumbers) {
  struct Case {
    Birth clock;
    int hoursWest, minutesWest;
    Birth ut;  // the same moment at zone 0
  } cases[] = {
      // India (-5:30) at 05:00 on 1 January 2000 is 23:30 UT the day before.
      {{1, 1, 2000, 5, 0, 5, 30, 77, 0, true, 28, 0, false, false}, -5, -30,
       {12, 31, 1999, 23, 30, 0, 0, 77, 0, true, 28, 0, false, false}},
      // Hour 24 is 0 h of the next day.
      {{12, 31, 1999, 24, 0, 0, 0, 0, 0, false, 51, 0, false, false}, 0, 0,
       {1, 1, 2000, 0, 0, 0, 0, 0, 0, false, 51, 0, false, false}},
      // 29 February 1900 is 1 March 1900.
      {{2, 29, 1900, 10, 0, 0, 0, 0, 0, false, 51, 0, false, false}, 0, 0,
       {3, 1, 1900, 10, 0, 0, 0, 0, 0, false, 51, 0, false, false}},
      // A west zone pushes into the next year.
      {{12, 31, 1950, 20, 15, 8, 0, 118, 0, false, 34, 0, false, false}, 8, 0,
       {1, 1, 1951, 4, 15, 0, 0, 118, 0, false, 34, 0, false, false}},
  };
  for (const auto& c : cases) {
    Engine a(EngineKind::BirthChart);
    Engine b(EngineKind::BirthChart);
    WriteChart(a, c.clock, c.hoursWest, c.minutesWest);
    WriteChart(b, c.ut, 0, 0);
    RunAll(a);
    RunAll(b);
    EXPECT_EQ(a.varDaysSinceJ2000, b.varDaysSinceJ2000);
    EXPECT_EQ(a.strPlanetPositions, b.strPlanetPositions);
  }
  Engine india(EngineKind::BirthChart);
  WriteChart(india, cases[0].clock, -5, -30);
  RunAll(india);
  EXPECT_NEAR(india.varDaysSinceJ2000, -0.5 - 0.5 / 24.0, kTol);
}

TEST(Planets, OneMomentForAllPositions) {
  // Madrid keeps Central European Time although it lies west of Greenwich;
  // London keeps British Summer Time. Both clocks read 13:00 at 12:00 UT, and
  // the ascendant, the Moon and the planets all describe that moment.
  struct Case {
    Birth clock;
    int hoursWest;
  } cases[] = {
      {{6, 21, 1985, 13, 0, 1, 0, 3, 42, false, 40, 25, false, false}, -1},
      {{6, 21, 1985, 13, 0, 0, 0, 0, 7, false, 51, 30, false, true}, 0},
  };
  for (const auto& c : cases) {
    Birth atUt = c.clock;
    atUt.hour = 12;
    atUt.zoneHours = 0;
    atUt.dst = false;
    Engine chart(EngineKind::BirthChart);
    Engine reference(EngineKind::BirthChart);
    WriteChart(chart, c.clock, c.hoursWest, 0);
    WriteChart(reference, atUt, 0, 0);
    RunAll(chart);
    RunAll(reference);
    EXPECT_NEAR(chart.PositionPart().varScratchValue, 12.0, kTol);
    EXPECT_NEAR(chart.MoonPart().varScratchValue, reference.MoonPart().varScratchValue, 1e-12);
    EXPECT_EQ(chart.strPlanetPositions, reference.strPlanetPositions);
    EXPECT_EQ(chart.varAscendantText, reference.varAscendantText);
    EXPECT_EQ(chart.varMoonText, reference.varMoonText);

    // A typed-zone calculator at the same place and UT agrees.
    Engine lagna(EngineKind::Lagna);
    Write(lagna, atUt);
    lagna.CalculateAscendantAndMC();
    EXPECT_EQ(lagna.varAscendantText, chart.varAscendantText);
  }
}

TEST(Planets, PrecessionBringsPlanetsToTheDate) {
  EXPECT_EQ(PrecessionFromJ2000(0), 0.0);
  EXPECT_NEAR(PrecessionFromJ2000(-36525), (-5029.0966 + 1.11113) / 3600.0, 1e-12);
  EXPECT_NEAR(PrecessionFromJ2000(18262.5), (5029.0966 * 0.5 + 1.11113 * 0.25) / 3600.0, 1e-12);
}

TEST(Planets, FullTurnIsFolded) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double longitude, folded;
  } cases[] = {
      {360.0, 0.0},       {359.99, 359.99}, {0.0, 0.0},      {720.5, 0.5}, {-10.0, -10.0},
      {1e10, 280.0},      // 27777777 turns and 280 degrees
      {1e20, 280.0},      // 10^20 = 360 * 277777777777777777 + 280, exact in binary
      {-1e300, -1e300},   {-kInf, -kInf},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldFullTurn(c.longitude), c.folded) << c.longitude;
  // At once for any double; infinity has no turns to count.
  EXPECT_TRUE(std::isnan(FoldFullTurn(kInf)));
  EXPECT_TRUE(std::isnan(FoldFullTurn(std::numeric_limits<double>::quiet_NaN())));
  const double huge = FoldFullTurn(1e300);
  EXPECT_GE(huge, 0.0);
  EXPECT_LT(huge, 360.0);
  // Every body in a century of charts carries a sign abbreviation.
  Engine e(EngineKind::Divisional);
  for (int year = 1900; year <= 2050; year += 3) {
    WriteChart(e, {static_cast<int>(year % 12) + 1, 15, year, 6, 0, 0, 0, 0, 0, false, 51, 0, false, false}, 0, 0);
    RunAll(e);
    for (const std::string& entry : e.varPlanetPositions) {
      ASSERT_EQ(entry.size(), 9u);
      EXPECT_GE(SignIndexFromAbbreviation(entry.substr(3, 3)), 0) << entry;
    }
  }
}

TEST(Planets, OnlyChartInstancesHaveAPlanetRoutine) {
  Engine e(EngineKind::Lagna);
  Write(e, {1, 1, 2000, 12, 0, 0, 0, 0, 0, false, 0, 0, false, false});
  RunAll(e);
  for (const std::string& entry : e.varPlanetPositions) EXPECT_EQ(entry, "");
  for (const std::string& entry : e.strPlanetPositions) EXPECT_EQ(entry, "");
}

TEST(Instances, SixSeparateInstances) {
  Engine& lagna = modLagnaEphemeris();
  Engine& rashi = modRashiEphemeris();
  EXPECT_NE(&lagna, &rashi);
  EXPECT_EQ(&modJanamRevozEphemeris(), &modJanamRevozPlanetPosition());
  EXPECT_EQ(modEphemeris().kind(), EngineKind::Nakshatra);
  EXPECT_EQ(modMuhurthaEphemeris().kind(), EngineKind::Muhurtha);
  EXPECT_EQ(modDivisonalRevozEphemeris().kind(), EngineKind::Divisional);
  lagna.intYear = 1984;
  EXPECT_EQ(rashi.intYear, 0);
}

}  // namespace
}  // namespace qra::engine
