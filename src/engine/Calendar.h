#pragma once
// Calendar and angle routines shared by every engine instance. All of them
// are pure functions of their arguments (Normalize360 also writes its
// argument back, as its callers expect).

#include <optional>

namespace qra::engine {

// Angle constants, used as the decimal literals they are written as.
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kRadToDeg = 57.2957795130823;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

// Julian day number of a calendar date: the day that begins at noon of that
// date. Dates up to 15 October 1582 are read in the Julian calendar, later
// ones in the Gregorian. Days and months out of range carry over (day 0 is the
// last day of the previous month, 29 February 1900 is 1 March 1900). A day
// with a fraction passes it on. The panchanga's Julian day at 0h of a date is
// this number less half a day.
double JulianDayNumber(double month, double day, double year);

// Calendar date of a Julian day number in the (proleptic) Gregorian
// calendar, for the 32-bit day numbers: from 15 May of the year -5884323
// (astronomical numbering, with a year 0) to 3 June 5874898; nothing for any
// other.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};
inline constexpr long long kFirstCalendarDayNumber = -2147483648LL;
inline constexpr long long kLastCalendarDayNumber = 2147483647LL;
std::optional<CalendarDate> CalendarFromJulianDayNumber(long long jdn);

// Days from J2000.0 (2000 January 1, 12h UT) to the given UT moment. The
// whole days follow the Gregorian calendar with its century rule.
double DaysSinceJ2000(int year, int month, int day, int hour, int minute);

// Two-argument arctangent, y first, in radians, with pi = kPi.
double ATan2(double y, double x);
// The same result with the arguments passed by reference; they are left as
// they were.
double ATan2Ref(const double& y, const double& x);

// Adds 360 once when below 0, then subtracts 360 once when above 360 (360
// itself stays); writes the value back and returns it.
double Normalize360(double& angle);

// An angle folded into one turn, 0 up to 2 pi.
double ReduceRadians(double x);
double RevRadians(double x);

// a / b rounded down (b != 0).
long long FloorDiv(long long a, long long b);

// Whole part towards zero.
double FixValue(double x);
// floor(x) for x >= 0, floor(x) + 1 below 0.
double TruncateValue(double x);

}  // namespace qra::engine
