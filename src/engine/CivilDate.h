#pragma once
// Facts of the civil calendar and of the coordinate boxes that every
// calculator's input checks and the update reminder share. The program reads
// every year in the Gregorian calendar (1900 is no leap year, 2000 is one).
// Plain constants and constexpr functions: including this pulls in nothing
// else of the engine.
#include <array>
#include <string_view>

namespace qra::engine {

// A leap year of the Gregorian calendar: divisible by 4, and a century year
// only when divisible by 400.
constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days of month 1..12 in a common year or in a leap year; 0 for any other
// month number.
constexpr int MonthLength(long long month, bool leapYear) {
  constexpr std::array<int, 12> kCommonYear = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && leapYear ? 29 : kCommonYear[static_cast<std::size_t>(month - 1)];
}

// Days of month 1..12 of a Gregorian year; 0 for any other month number.
constexpr int DaysInMonth(int year, int month) { return MonthLength(month, IsLeapYear(year)); }

// The English month names, January first, as the month lists show them.
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Highest values of the coordinate boxes: whole degrees of latitude and of
// longitude, and minutes of arc (the zone and clock minutes go to 59 too).
inline constexpr int kMaxLatitudeDegrees = 89;
inline constexpr int kMaxLongitudeDegrees = 179;
inline constexpr int kMaxMinutes = 59;

}  // namespace qra::engine
