#pragma once
// Facts of the civil calendar and of the coordinate boxes that every
// calculator's input checks and the update reminder share. The program reads
// every year in the Gregorian calendar (1900 is no leap year, 2000 is one).
// Plain constants and constexpr functions: including this pulls in nothing
// else of the engine.
#include <array>
#include <optional>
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

// The two messages of the input windows' day-of-month test; they differ by
// the blank before the exclamation mark.
inline constexpr std::string_view kDateMessage = "Please Enter Correct Date Or Month!";
inline constexpr std::string_view kThirtyFirstMessage = "Please Enter Correct Date Or Month !";

// The day-of-month test of every input window: a day of February beyond its
// last in a common or a leap year gives kDateMessage, the 31st of April,
// June, September or November kThirtyFirstMessage; a date that passes gives
// nothing.
constexpr std::optional<std::string_view> ImpossibleDayMessage(long long month, long long day, bool leapYear) {
  if (month == 2) {
    if (day > MonthLength(month, leapYear)) return kDateMessage;
  } else if (MonthLength(month, false) == 30 && day == 31) {
    return kThirtyFirstMessage;
  }
  return std::nullopt;
}

// The English month names, January first, as the month lists show them.
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The weekday names, Sunday first, as the weekday lists show them and the
// panchanga writes them.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                  "Thursday", "Friday", "Saturday"};

// The years of the calculators' year lists, first and last.
inline constexpr int kFirstListYear = 1900;
inline constexpr int kLastListYear = 2050;

// Highest values of the coordinate boxes: whole degrees of latitude and of
// longitude, and minutes of arc (the zone and clock minutes go to 59 too).
inline constexpr int kMaxLatitudeDegrees = 89;
inline constexpr int kMaxLongitudeDegrees = 179;
inline constexpr int kMaxMinutes = 59;

// What the input checks tell of a box whose number lies above its range.
inline constexpr std::string_view kLatitudeDegreesRange =
    "Please Enter Value Between 0 And 89 in the Degree of Latitude";
inline constexpr std::string_view kLatitudeMinutesRange =
    "Please Enter Value Between 0 And 59 in the Minute of Latitude";
inline constexpr std::string_view kLongitudeDegreesRange =
    "Please Enter Value Between 0 And 179 in the Degree of Longitude";
inline constexpr std::string_view kLongitudeMinutesRange =
    "Please Enter Value Between 0 And 59 in the Minute of Longitude";

// A box's text, without the blanks around it, that is digits only and above
// max: a whole number outside the range, however many digits it has.
constexpr bool AboveRange(std::string_view digits, int max) {
  if (digits.empty()) return false;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    if (value <= max) value = value * 10 + (c - '0');
  }
  return value > max;
}

}  // namespace qra::engine
