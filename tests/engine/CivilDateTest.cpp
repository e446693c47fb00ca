#include "engine/CivilDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace qra::engine {
namespace {

// Whether a day exists in its month, as every date check asks it.
bool DayExists(int year, int month, int day) { return day >= 1 && day <= DaysInMonth(year, month); }

TEST(CivilDate, DaysThatExistAndDaysThatDoNot) {
  struct Case {
    int year, month, day;
    bool exists;
    const char* why;
  };
  const Case cases[] = {
      {1900, 2, 29, false, "1900 is a century year not divisible by 400"},
      {2000, 2, 29, true, "2000 is divisible by 400"},
      {2024, 2, 29, true, "a year divisible by 4"},
      {2023, 2, 29, false, "a common year"},
      {2100, 2, 29, false, "the next century year that is no leap year"},
      {1900, 2, 28, true, "the last day of February in a common year"},
      {2000, 2, 30, false, "no February has 30 days"},
      {2010, 4, 31, false, "April has 30 days"},
      {2010, 4, 30, true, "the last day of April"},
      {2010, 6, 31, false, "June"},
      {2010, 9, 31, false, "September"},
      {2010, 11, 31, false, "November"},
      {2010, 1, 31, true, "January"},
      {2010, 7, 31, true, "July"},
      {2010, 8, 31, true, "August after July: two long months running"},
      {2050, 12, 31, true, "the last day of the lists' last year"},
      {2010, 12, 32, false, "no month has 32 days"},
      {2010, 3, 0, false, "day 0"},
      {2010, 0, 1, false, "month 0"},
      {2010, 13, 1, false, "month 13"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayExists(c.year, c.month, c.day), c.exists) << c.year << "-" << c.month << "-" << c.day << ": " << c.why;
  }
}

TEST(CivilDate, LeapYearsAndMonthLengths) {
  // A year's days add up to 365 or 366, and only the leap years have 366.
  for (int year = 1; year <= 2400; ++year) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) days += DaysInMonth(year, month);
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    ASSERT_EQ(IsLeapYear(year), leap) << year;
    ASSERT_EQ(days, leap ? 366 : 365) << year;
  }
  // The month lengths without a year: February alone depends on the kind of year.
  const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(MonthLength(month, false), common[month - 1]) << month;
    EXPECT_EQ(MonthLength(month, true), month == 2 ? 29 : common[month - 1]) << month;
  }
  // Month numbers of any size have no days, so a list position far out of
  // range is no month.
  for (long long month : {0LL, -1LL, 13LL, 1LL << 40, -(1LL << 40)}) EXPECT_EQ(MonthLength(month, true), 0) << month;
}

// The day-of-month test that every input window applies, with its two
// messages, which differ by the blank before "!".
TEST(CivilDate, DayOfMonthTestAndItsMessages) {
  constexpr const char* kFebruary = "Please Enter Correct Date Or Month!";
  constexpr const char* kThirtyFirst = "Please Enter Correct Date Or Month !";
  struct Case {
    long long month, day;
    bool leapYear;
    const char* message;  // nullptr: the date passes
  };
  const Case cases[] = {
      {2, 28, false, nullptr},       {2, 29, false, kFebruary},    {2, 29, true, nullptr},
      {2, 30, true, kFebruary},      {2, 31, true, kFebruary},     {4, 31, false, kThirtyFirst},
      {6, 31, true, kThirtyFirst},   {9, 31, false, kThirtyFirst}, {11, 31, false, kThirtyFirst},
      {4, 30, false, nullptr},       {1, 31, false, nullptr},      {12, 31, true, nullptr},
      {7, 31, false, nullptr},       {13, 31, false, nullptr},     {1LL << 40, 31, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + (c.leapYear ? " leap" : ""));
    const std::optional<std::string_view> message = ImpossibleDayMessage(c.month, c.day, c.leapYear);
    if (c.message) {
      ASSERT_TRUE(message);
      EXPECT_EQ(*message, c.message);
    } else {
      EXPECT_EQ(message, std::nullopt);
    }
  }
}

// A box's text, already without its blanks, above the box's highest value:
// only a whole number counts, however many digits it has.
TEST(CivilDate, AboveTheRangeOfABox) {
  struct Case {
    const char* digits;
    int max;
    bool above;
  };
  const Case cases[] = {
      {"90", 89, true},       {"89", 89, false},  {"0", 89, false},    {"0089", 89, false}, {"0090", 89, true},
      {"180", 179, true},     {"60", 59, true},   {"999", 59, true},   {"12345678901234567890", 89, true},
      {"", 89, false},        {"9a", 89, false},  {"-90", 89, false},  {"9.5", 59, false},  {" 95", 89, false},
  };
  for (const Case& c : cases) EXPECT_EQ(AboveRange(c.digits, c.max), c.above) << c.digits << " " << c.max;
}

}  // namespace
}  // namespace qra::engine
