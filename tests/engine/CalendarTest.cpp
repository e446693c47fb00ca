/*
 * Checks the calendar and angle helpers against dates and values counted apart from them. Julian
 * day numbers are built from month, day and year, carrying over days and months out of range, and
 * turned back into dates. The inverse is held over the whole 32-bit day range against an
 * independent 400-year count. Days since J2000, the two arctangent forms, angle folding and the
 * whole-part functions are checked case by case.
 */
#include "engine/Calendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace qra::engine {
namespace {

constexpr double kTol = 1e-9;

// Fields run month, day, year, the same order JulianDayNumber takes.
struct JdnCase {
  int month, day, year;
  double expected;
};

TEST(JulianDayNumber, KnownDates) {
  const JdnCase cases[] = {
      {1, 1, 2000, 2451545},  {12, 31, 1899, 2415020}, {1, 1, 1900, 2415021},   {12, 31, 2050, 2470172},
      {2, 29, 1900, 2415080}, {3, 1, 1900, 2415080},   {10, 4, 1582, 2299160},  {10, 5, 1582, 2299161},
      {10, 14, 1582, 2299170}, {10, 15, 1582, 2299171}, {10, 16, 1582, 2299162}, {1, 1, -4712, 0},
      // Out-of-range days and months carry over.
      {2, 30, 1999, 2451240},  // = 2 March 1999
      {3, 0, 2000, 2451604},   // = 29 February 2000
      {13, 1, 1999, 2451545},  // = 1 January 2000
  };
  for (const auto& c : cases) {
    // The expected values are whole numbers held in a double, so the comparison is exact.
    EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
  // The carried-over cases above equal these ordinary dates.
  EXPECT_EQ(JulianDayNumber(3, 2, 1999), 2451240);
  EXPECT_EQ(JulianDayNumber(2, 29, 2000), 2451604);
}

TEST(CalendarFromJulianDayNumber, InvertsTheDayNumber) {
  // Stepping by 7 from 31 December 1899 to past 2050 covers every weekday offset. Each number must
  // come back unchanged through the date.
  for (long long jdn = 2415020; jdn <= 2470173; jdn += 7) {
    const std::optional<CalendarDate> date = CalendarFromJulianDayNumber(jdn);
    ASSERT_TRUE(date) << jdn;
    EXPECT_EQ(JulianDayNumber(date->month, date->day, date->year), static_cast<double>(jdn));
  }
  const std::optional<CalendarDate> leap = CalendarFromJulianDayNumber(2451604);
  ASSERT_TRUE(leap);
  EXPECT_EQ(leap->year, 2000);
  EXPECT_EQ(leap->month, 2);
  EXPECT_EQ(leap->day, 29);
}

// Days since 1 March of the year 0 of a proleptic Gregorian date, counted
// apart from the code: 400-year cycles of 146097 days, each year from March.
long long DaysFromMarchOfYearZero(long long year, int month, int day) {
  // Years start in March, so January and February belong to the year before and a leap day falls
  // last in its year.
  if (month <= 2) --year;
  // This rounds the division toward minus infinity. For year -1: (-1 - 399) / 400 = -1, so
  // yearOfCycle is 399.
  const long long cycle = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfCycle = year - cycle * 400;
  // Days before the month, counted from March. April: (153 + 2) / 5 = 31. May: (306 + 2) / 5 = 61.
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return cycle * 146097 + yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
}

// Julian day number 1721120 is 1 March of the year 0.
constexpr long long kMarchOfYearZero = 1721120;

// Any day number that fits in 32 bits gives a date, and anything outside that range gives nullopt,
// including the long long extremes.
TEST(CalendarFromJulianDayNumber, HoldsForEvery32BitDayAndRefusesTheRest) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  const struct {
    long long jdn;
    std::optional<CalendarDate> expected;
  } cases[] = {
      {0, CalendarDate{-4713, 11, 24}},
      {-1, CalendarDate{-4713, 11, 23}},
      {-10000000, CalendarDate{-32092, 10, 30}},
      {2147483647, CalendarDate{5874898, 6, 3}},
      {-2147483648LL, CalendarDate{-5884323, 5, 15}},
      {2147483648LL, std::nullopt},
      {-2147483649LL, std::nullopt},
      {kMax, std::nullopt},
      {kMin, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<CalendarDate> date = CalendarFromJulianDayNumber(c.jdn);
    ASSERT_EQ(date.has_value(), c.expected.has_value()) << c.jdn;
    if (!date) continue;
    EXPECT_EQ(date->year, c.expected->year) << c.jdn;
    EXPECT_EQ(date->month, c.expected->month) << c.jdn;
    EXPECT_EQ(date->day, c.expected->day) << c.jdn;
  }
  // Samples across the whole range against the count above.
  for (long long jdn = -2147483648LL; jdn <= 2147483647LL; jdn += 9999991) {
    const std::optional<CalendarDate> date = CalendarFromJulianDayNumber(jdn);
    ASSERT_TRUE(date) << jdn;
    EXPECT_EQ(DaysFromMarchOfYearZero(date->year, date->month, date->day) + kMarchOfYearZero, jdn);
  }
}

// J2000 is noon, so midnight of 1 January 2000 is -0.5. 29 February 1900 counts as 1 March.
TEST(DaysSinceJ2000, FollowsTheGregorianCalendar) {
  struct Case {
    int y, m, d, h, n;
    double expected;
  } cases[] = {
      {2000, 1, 1, 12, 0, 0.0},
      {2000, 1, 1, 0, 0, -0.5},
      {1900, 3, 1, 0, 0, -36465.5},
      // 1900 was no leap year: the whole days match the Julian-date difference.
      {1900, 1, 1, 0, 0, -36524.5},
      {1900, 2, 28, 0, 0, -36466.5},
      {1900, 2, 29, 0, 0, -36465.5},  // no such day: 1 March
      {1999, 12, 31, 23, 30, -0.5 - 1.0 / 48.0},
      {2050, 12, 31, 18, 45, 18627.28125},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DaysSinceJ2000(c.y, c.m, c.d, c.h, c.n), c.expected, kTol) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(ATan2, Cases) {
  struct Case {
    double y, x, expected;
  } cases[] = {
      {0, 0, 0.0},
      {1, 0, 1.570796326794895},
      {-1, 0, -1.570796326794895},
      {0, -1, 0.0},
      {1, -1, 3.14159265358979 - 0.78539816339744830962},
      {-1, -1, -(3.14159265358979 - 0.78539816339744830962)},
      {1, 1, 0.78539816339744830962},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ATan2(c.y, c.x), c.expected, 1e-14) << c.y << "," << c.x;
    double y = c.y;
    double x = c.x;
    // ATan2Ref must match ATan2 exactly and leave its reference arguments unchanged.
    EXPECT_EQ(ATan2Ref(y, x), ATan2(c.y, c.x));
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(x, c.x);
  }
}

TEST(Normalize360, FoldsOnceAndWritesBack) {
  // A single 360 is added to a negative value or taken from a value above 360, and 360 itself
  // stays. So 720 gives 360 and -400 gives -40.
  const double cases[][2] = {{-10, 350}, {370, 10}, {360, 360}, {0, 0}, {-360, 0}, {720, 360}, {-400, -40}, {800, 440}};
  for (const auto& c : cases) {
    double a = c[0];
    EXPECT_EQ(Normalize360(a), c[1]);
    EXPECT_EQ(a, c[1]);
  }
}

TEST(ReduceRadians, BothFoldsAgree) {
  const double pi = kPi;
  // Both functions bring any angle into [0, 2π): -7 becomes 4π - 7, about 5.566.
  const double cases[][2] = {{-pi / 2, 3 * pi / 2}, {0, 0},    {2 * pi, 0}, {-2 * pi, 0},
                             {6 * pi, 0},           {-6 * pi, 0}, {7, 7 - 2 * pi}, {-7, 4 * pi - 7}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ReduceRadians(c[0]), c[1], 1e-12) << c[0];
    EXPECT_NEAR(RevRadians(c[0]), c[1], 1e-12) << c[0];
  }
  EXPECT_NEAR(ReduceRadians(7), 0.7168146928204, 1e-12);
  EXPECT_NEAR(RevRadians(-7), 5.5663706143591, 1e-12);
}

TEST(WholeParts, FixAndTruncate) {
  // Both drop the fraction toward zero; -3 shows where they part, Fix keeping -3 and Truncate
  // giving -2.
  const double cases[][3] = {{-2.5, -2, -2}, {2.5, 2, 2}, {0, 0, 0}, {-3, -3, -2}};
  for (const auto& c : cases) {
    EXPECT_EQ(FixValue(c[0]), c[1]) << c[0];
    EXPECT_EQ(TruncateValue(c[0]), c[2]) << c[0];
  }
}

}  // namespace
}  // namespace qra::engine
