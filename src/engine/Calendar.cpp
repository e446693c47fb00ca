#include "engine/Calendar.h"

#include <cmath>

namespace qra::engine {

double JulianDayNumber(double month, double day, double year) {
  const double m = 12.0 * (year + 4800.0) + month - 3.0;
  double j = std::floor((365.0 * m + 2.0 * (m - 12.0 * std::floor(m / 12.0)) + 7.0) / 12.0) + day +
             std::floor(m / 48.0) - 32083.0;
  if (j > 2299171.0) {
    j = j + std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;
  }
  return j;
}

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::optional<CalendarDate> CalendarFromJulianDayNumber(long long jdn) {
  if (jdn < kFirstCalendarDayNumber || jdn > kLastCalendarDayNumber) return std::nullopt;
  // Fliegel and Van Flandern's inverse of the Gregorian day number, with
  // quotients rounded down so that it holds before 4713 BC too; inside the
  // range above the products stay far from the limits of 64 bits.
  long long l = jdn + 68569;
  const long long n = FloorDiv(4 * l, 146097);
  l = l - FloorDiv(146097 * n + 3, 4);
  const long long i = FloorDiv(4000 * (l + 1), 1461001);
  l = l - FloorDiv(1461 * i, 4) + 31;
  const long long j = FloorDiv(80 * l, 2447);
  CalendarDate date;
  date.day = static_cast<int>(l - FloorDiv(2447 * j, 80));
  l = FloorDiv(j, 11);
  date.month = static_cast<int>(j + 2 - 12 * l);
  date.year = static_cast<int>(100 * (n - 49) + i + l);
  return date;
}

double DaysSinceJ2000(int year, int month, int day, int hour, int minute) {
  // Whole days from the day numbers (exact in double precision), then the
  // time of day added last.
  const double wholeDays = JulianDayNumber(month, day, year) - 2451545.0 - 0.5;
  return wholeDays + (hour + minute / 60.0) / 24.0;
}

double ATan2(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (x == 0) {
    if (y == 0) return 0.0;
    return (y > 0 ? 1.0 : -1.0) * kPi / 2.0;
  }
  const double sign = y > 0 ? 1.0 : (y < 0 ? -1.0 : 0.0);
  return (kPi - std::atan(std::fabs(y / x))) * sign;
}

double ATan2Ref(const double& y, const double& x) { return ATan2(y, x); }

double Normalize360(double& angle) {
  if (angle < 0) angle += 360.0;
  if (angle > 360) angle -= 360.0;
  return angle;
}

double FixValue(double x) {
  const double sign = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
  return sign * std::floor(std::fabs(x));
}

double TruncateValue(double x) { return x >= 0 ? std::floor(x) : std::floor(x) + 1.0; }

double ReduceRadians(double x) {
  const double q = x / kTwoPi;
  double r = (q - FixValue(q)) * kTwoPi;
  if (r < 0) r += kTwoPi;
  return r;
}

double RevRadians(double x) {
  const double q = x / kTwoPi;
  double r = (q - TruncateValue(q)) * kTwoPi;
  if (r < 0) r += kTwoPi;
  return r;
}

}  // namespace qra::engine
