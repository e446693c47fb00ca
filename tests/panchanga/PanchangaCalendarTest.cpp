#include "panchanga/PanchangaCalendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "panchanga/PanchangaAngles.h"

namespace qra::panchanga {
namespace {

// The reduction as a loop, the way it is defined.
double LoopIntoTurn(double value, double turn) {
  while (value < 0) value += turn;
  while (value > turn) value -= turn;
  return value;
}

TEST(PanchangaCalendar, NormalizeDegrees) {
  struct Case {
    double angle, expected;
  } cases[] = {
      {360.0, 360.0}, {-0.5, 359.5}, {725.0, 5.0}, {0.0, 0.0},    {720.0, 360.0},
      {-360.0, 0.0},  {-720.5, 359.5}, {359.25, 359.25}, {1e-300, 1e-300}, {-1e-20, 360.0},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeDegrees(c.angle), c.expected) << c.angle;

  // Bit for bit the loop's result over the range of raw longitudes and of
  // the yoga sum.
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> spread(-800000.0, 800000.0);
  for (int i = 0; i < 200000; ++i) {
    double x = spread(random);
    if (i % 4 == 1) x = std::ldexp(x, -20);
    if (i % 4 == 2) x = std::round(x / 360.0) * 360.0;  // whole turns
    ASSERT_EQ(NormalizeDegrees(x), LoopIntoTurn(x, 360.0)) << x;
    ASSERT_EQ(ReduceIntoTurn(x / 40.0, 27.0), LoopIntoTurn(x / 40.0, 27.0)) << x;
  }
}

TEST(PanchangaCalendar, DateToJulianDay) {
  struct Case {
    double month, day, year, jd;
  } cases[] = {
      {1, 1, 2000, 2451544.5},
      {1, 0.5, 1900, 2415020.0},     // the epoch, 1900 January 0.5
      {10, 4, 1582, 2299159.5},      // last day of the Julian calendar
      {10, 15, 1582, 2299170.5},     // J = 2299171 exactly: no Gregorian correction
      {10, 15.5, 1582, 2299161.0},   // above it: ten days less
      {2, 29, 1900, 2415079.5},      // passes the date check; runs into 1 March
      {3, 1, 1900, 2415079.5},
      {12, 31, 2050, 2470171.5},
      {1, 7.75, 2000, 2451551.25},   // the fraction of the day passes through
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateToJulianDay(c.month, c.day, c.year), c.jd) << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(PanchangaCalendar, DateTexts) {
  struct Case {
    double jd;
    const char* text;
    int year;
    const char* month;
    const char* day;
  } cases[] = {
      {2451544.5, " 1.01.2000 00:00", 2000, "01", " 1"},
      {2451545.0, " 1.01.2000 12:00", 2000, "01", " 1"},
      {2451864.5 + (18 * 3600 + 51 * 60 + 20) / 86400.0, "16.11.2000 18:51", 2000, "11", "16"},
      {2451864.5 + (18 * 3600 + 51 * 60 - 1) / 86400.0, "16.11.2000 18:50", 2000, "11", "16"},  // truncated
      {2299159.5, " 4.10.1582 00:00", 1582, "10", " 4"},  // Julian calendar
      {2299160.5, "15.10.1582 00:00", 1582, "10", "15"},  // Gregorian from the next day
      {2415079.5 - 0.25, "28.02.1900 18:00", 1900, "02", "28"},
      {2470171.5 + 0.999, "31.12.2050 23:58", 2050, "12", "31"},
      {2447918.5 + 9.5 / 24.0, "27.01.1990 09:30", 1990, "01", "27"},
  };
  PanchangaCalendar calendar;
  for (const Case& c : cases) {
    EXPECT_EQ(calendar.JulianDayToDateText(c.jd), c.text);
    EXPECT_EQ(calendar.varConvYear, c.year);
    EXPECT_EQ(calendar.varConvMonth, c.month);
    EXPECT_EQ(calendar.varConvDay, c.day);
  }
}

TEST(PanchangaCalendar, JulianDaysBeyondTheConversionGiveNoDate) {
  // Julian day 0 is noon of 1 January 4713 BC, the astronomers' year -4712.
  PanchangaCalendar calendar;
  EXPECT_EQ(calendar.JulianDayToDateText(0.0), " 1.01.-4712 12:00");
  EXPECT_EQ(calendar.varConvYear, -4712);
  // 2^31 - 1 days on, in the year 5 874 898.
  EXPECT_EQ(JulianDayToCalendar(2147483647.0).year, 5874898);

  const double refused[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            -0.25,
                            -1e300,
                            2147483648.0,
                            1e300};
  for (double jd : refused) {
    const CalendarMoment m = JulianDayToCalendar(jd);
    EXPECT_EQ(m.year, 0) << jd;
    EXPECT_EQ(m.month, 0) << jd;
    EXPECT_EQ(m.day, 0) << jd;
    EXPECT_EQ(m.hours, 0) << jd;
    EXPECT_EQ(m.minutes, 0) << jd;
    calendar.JulianDayToDateText(2451544.5);
    EXPECT_EQ(calendar.JulianDayToDateText(jd), "") << jd;
    EXPECT_EQ(calendar.varConvYear, 0) << jd;
    EXPECT_EQ(calendar.varConvMonth, "") << jd;
    EXPECT_EQ(calendar.varConvDay, "") << jd;
  }

  // Julian day 0 was a Monday; from 2^31 days either side of it there is no
  // weekday.
  EXPECT_EQ(WeekdayNumberOfJulianDay(-0.5), 2);
  for (double jd0 : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 2147483648.5, -2147483648.5, 1e300, -1e300}) {
    EXPECT_EQ(WeekdayNumberOfJulianDay(jd0), 0) << jd0;
  }
}

TEST(PanchangaCalendar, WeekdayFromTheJulianDay) {
  struct Case {
    double month, day, year;
    int weekday;  // 1 = Sunday
  } cases[] = {
      {1, 1, 2000, 7},    // Saturday
      {1, 7, 2000, 6},    // Friday
      {1, 1, 1900, 2},    // Monday
      {2, 29, 1900, 5},   // no such day: the Thursday of 1 March 1900
      {2, 29, 2000, 3},   // Tuesday
      {12, 31, 2050, 7},  // Saturday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayNumberOfJulianDay(DateToJulianDay(c.month, c.day, c.year)), c.weekday)
        << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(PanchangaCalendar, DeltaT) {
  PanchangaCalendar calendar;
  struct Case {
    double jd, seconds;
  } cases[] = {
      {2415020.5, -2.7},               // 1 January 1900: the table's value
      {2416846.5, 3.9},                // 1 January 1905: halfway to 10.5
      {2416846.5 + 181, 4.56},         // 1 July 1905: 5.5 years on
      {2451544.5, 65.7},               // 1 January 2000
      {2455197.5, 73.44913560007141},  // 1 January 2010: 25.5 T^2 - 39, T = 76700.5 / 36525
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(calendar.CalculateDeltaT(c.jd) * 3600.0, c.seconds, 1e-9) << c.jd;
  }
  // 31 December 2009 is still in the table, a little below 75.5 s: the
  // formula from 2010 on starts about 2 s lower.
  const double lastTableDay = calendar.CalculateDeltaT(2455196.5) * 3600.0;
  EXPECT_NEAR(lastTableDay, 75.5, 0.05);
  EXPECT_LT(lastTableDay, 75.5);
  // Before the table: 25.5 T^2 from 948 on; 1361.7 + 320 T + 44.3 T^2 before.
  const double t1500 = (2268932.5 - 2378497.0) / 36525.0;  // 1 January 1500
  EXPECT_NEAR(calendar.CalculateDeltaT(2268932.5) * 3600.0, 25.5 * t1500 * t1500, 1e-6);
  const double t900 = (2049782.5 - 2378497.0) / 36525.0;  // 1 January 900
  EXPECT_NEAR(calendar.CalculateDeltaT(2049782.5) * 3600.0, 1361.7 + 320.0 * t900 + 44.3 * t900 * t900, 1e-6);
}

TEST(PanchangaCalendar, AyanamshaFrom1900) {
  EXPECT_NEAR(AyanamshaCorrectionFromJD(2415020.0), -22.466282103, 1e-8);
  EXPECT_NEAR(AyanamshaCorrectionFromJD(2451545.0), -23.853990891, 1e-8);
  EXPECT_NEAR(AyanamshaCorrectionFromJD(2451545.0 + 36525.0), -25.255610621, 1e-8);
  // Lahiri's value for 2000 is 23 degrees 51 minutes 11 seconds.
  EXPECT_NEAR(AyanamshaCorrectionFromJD(2451545.0), -(23 + 51 / 60.0 + 11 / 3600.0), 0.002);
}

TEST(PanchangaCalendar, NewMoons) {
  // New moon of 6 January 2000 at 18:14 UT, 18:15 dynamical time; the
  // formula keeps within a few minutes of it.
  const double k = 1237;  // lunations since 1900 January
  EXPECT_NEAR(CalculateNewMoon(2451550.0, k), 2451550.2597, 3.0 / 1440.0);
  // The next one, 5 February 2000 at 13:03 UT.
  EXPECT_NEAR(CalculateNewMoon(2451580.0, k + 1), 2451580.0448, 3.0 / 1440.0);
  // Nearest new moon: half a lunation either side of 6 January stays with it.
  EXPECT_EQ(NearestNewMoonNumber(2451550.2597 - 14.0), k);
  EXPECT_EQ(NearestNewMoonNumber(2451550.2597 + 14.0), k);
  EXPECT_EQ(NearestNewMoonNumber(2451550.2597 + 15.5), k + 1);
  EXPECT_EQ(NearestNewMoonNumber(2451550.2597 - 15.5), k - 1);
}

}  // namespace
}  // namespace qra::panchanga
