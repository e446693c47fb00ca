#include "panchanga/PanchangaCalendar.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/Calendar.h"
#include "panchanga/PanchangaAngles.h"

namespace qra::panchanga {
namespace {

// 2^31: below it the year, month and day of a Julian day are ints.
constexpr double kLastConvertedJulianDay = 2147483648.0;

// Delta-T in seconds for 1620, 1630, ..., 2010.
constexpr std::array<double, 40> kDeltaTSeconds = {
    124,  85,   62,  48,  37,  26,   16,   10,   9,    10,    //
    11,   11,   12,  13,  15,  16,   17,   17,   13.7, 12.5,  //
    12,   7.5,  5.7, 7.1, 7.9, 1.6,  -5.4, -5.9, -2.7, 10.5,  //
    21.2, 24,   24.3, 29.2, 33.2, 40.2, 50.5, 56.9, 65.7, 75.5};

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}

// A date text's number, as the Delta-T routine reads " 5" or "03".
int TextNumber(const std::string& text) {
  int value = 0;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') value = value * 10 + (ch - '0');
  }
  return value;
}

}  // namespace

double DateToJulianDay(double month, double day, double year) {
  return engine::JulianDayNumber(month, day, year) - 0.5;
}

CalendarMoment JulianDayToCalendar(double jd) {
  if (!(jd >= 0.0 && jd < kLastConvertedJulianDay)) return CalendarMoment{};
  const double x = jd + 0.5;
  const double Z = std::floor(x);
  const double F = x - Z;
  double A = Z;
  if (!(Z < 2299161.0)) {
    const double alpha = std::floor((Z - 1867216.25) / 36524.25);
    A = Z + 1.0 + alpha - std::floor(alpha / 4.0);
  }
  const double B = A + 1524.0;
  const double C = std::floor((B - 122.1) / 365.25);
  const double D = std::floor(365.25 * C);
  const double E = std::floor((B - D) / 30.6001);
  const double dayWithFraction = B - D - std::floor(30.6001 * E) + F;

  CalendarMoment m;
  m.day = static_cast<int>(std::floor(dayWithFraction));
  m.month = static_cast<int>(E < 13.5 ? E - 1.0 : E - 13.0);
  m.year = static_cast<int>(m.month > 2.5 ? C - 4716.0 : C - 4715.0);
  const double h = 24.0 * (dayWithFraction - std::floor(dayWithFraction));
  const double hours = std::floor(h);
  m.hours = static_cast<int>(hours);
  m.minutes = static_cast<int>(std::floor(60.0 * (h - hours)));
  return m;
}

int WeekdayNumberOfJulianDay(double jd0) {
  if (!(std::fabs(jd0) < kLastConvertedJulianDay)) return 0;
  // Julian day number jd0 + 0.5 is 0 on a Monday, so jd0 + 1.5 is 0 on a Sunday.
  const double days = std::floor(jd0 + 1.5);
  return static_cast<int>(days - 7.0 * std::floor(days / 7.0)) + 1;
}

double AyanamshaCorrectionFromJD(double jd) {
  const double T = (jd - kEpoch) / 36525.0;
  const double node = 259.183275 - 1934.14200833321 * T + 0.0020777778 * (T * T) + 0.0000022222222 * (T * T * T);
  const double L = 279.696678 + 36000.76892 * T + 0.0003025 * (T * T);
  const double N = 17.23 * SinDeg(node) + 1.27 * SinDeg(2.0 * L);
  return (N - 5025.64 * T - 1.11 * (T * T) - 80861.27) / 3600.0;
}

double CalculateNewMoon(double jde, double k) {
  const double T = (jde - kEpoch) / 36525.0;
  const double T2 = T * T;
  const double T3 = T * T * T;
  const double J = 2415020.75933 + 29.53058868 * k + 0.0001178 * T2 - 0.000000155 * T3 +
                   0.00033 * SinDeg(166.56 + 132.87 * T - 0.009173 * T2);
  const double M = 359.2242 + 29.10535608 * k - 0.0000333 * T2 - 0.00000347 * T3;
  const double Mp = 306.0253 + 385.81691806 * k + 0.0107306 * T2 + 0.00001236 * T3;
  const double F = 21.2964 + 390.67050646 * k - 0.0016528 * T2 - 0.00000239 * T3;
  const double correction = (0.1734 - 0.000393 * T) * SinDeg(M) + 0.0021 * SinDeg(2.0 * M) -
                            0.4068 * SinDeg(Mp) + 0.0161 * SinDeg(2.0 * Mp) - 0.0004 * SinDeg(3.0 * Mp) +
                            0.0104 * SinDeg(2.0 * F) - 0.0051 * SinDeg(M + Mp) - 0.0074 * SinDeg(M - Mp) +
                            0.0004 * SinDeg(2.0 * F + M) - 0.0004 * SinDeg(2.0 * F - M) -
                            0.0006 * SinDeg(2.0 * F + Mp) + 0.0010 * SinDeg(2.0 * F - Mp) +
                            0.0005 * SinDeg(M + 2.0 * Mp);
  return J + correction;
}

double NearestNewMoonNumber(double jde) {
  // Start from the mean count of lunations since 1900 and move k until new
  // moons k and k + 1 bracket the moment; the mean count alone is a lunation
  // off near a new moon.
  double k = std::floor(12.3685 * (jde - kEpoch) / 365.25);
  for (int round = 0; round < kMaxSearchRounds && CalculateNewMoon(jde, k) > jde; ++round) k -= 1.0;
  for (int round = 0; round < kMaxSearchRounds && !(CalculateNewMoon(jde, k + 1.0) > jde); ++round) k += 1.0;
  // The formula's new moon and the true conjunction differ by minutes, so
  // the moment may lie just past the conjunction and just before new moon k
  // + 1, or the reverse: the nearer one of the two is the month's boundary.
  const double before = jde - CalculateNewMoon(jde, k);
  const double after = CalculateNewMoon(jde, k + 1.0) - jde;
  return after < before ? k + 1.0 : k;
}

std::string PanchangaCalendar::JulianDayToDateText(double jd) {
  const CalendarMoment m = JulianDayToCalendar(jd);
  if (m.month == 0) {
    varConvYear = 0;
    varConvMonth.clear();
    varConvDay.clear();
    return {};
  }
  varConvYear = m.year;
  varConvMonth = TwoDigits(m.month);
  varConvDay = (m.day < 10 ? " " : "") + std::to_string(m.day);
  return varConvDay + "." + varConvMonth + "." + std::to_string(m.year) + " " + TwoDigits(m.hours) + ":" +
         TwoDigits(m.minutes);
}

double PanchangaCalendar::CalculateDeltaT(double jd) {
  JulianDayToDateText(jd);
  const double y = varConvYear + (TextNumber(varConvMonth) - 1) / 12.0 + (TextNumber(varConvDay) - 1) / 365.25;
  const double T = (jd - 2378497.0) / 36525.0;
  double seconds = 0.0;
  if (y >= 1620.0 && y < 2010.0) {
    const double i = std::floor((y - 1620.0) / 10.0);
    const double f = y - (1620.0 + 10.0 * i);
    const auto n = static_cast<std::size_t>(i);
    seconds = kDeltaTSeconds[n] + f * (kDeltaTSeconds[n + 1] - kDeltaTSeconds[n]) / 10.0;
  } else if (y >= 2010.0) {
    seconds = 25.5 * (T * T) - 39.0;
  } else if (y >= 948.0) {
    seconds = 25.5 * (T * T);
  } else {
    seconds = 1361.7 + 320.0 * T + 44.3 * (T * T);
  }
  return seconds / 3600.0;
}

std::string PanchangaCalendar::FindTithiSpan(double jde, double index, double zone, double width) {
  std::string text;
  double x = jde;
  for (int step = 0; step < 2; ++step) {
    const double b = (index + step) * width;
    if (b == 0.0 || b == 360.0) {
      // The month's boundary: the new moon nearest the moment, without search.
      x = CalculateNewMoon(jde, NearestNewMoonNumber(jde));
    } else {
      for (int round = 0; round < kMaxSearchRounds; ++round) {
        const double sun = CalculateSunLongitude(x);
        const double moon = CalculateMoonLongitude(x);
        const double target = NormalizeDegrees(b + sun);
        double difference = target - moon;
        if (difference > 180.0) difference -= 360.0;
        if (difference < -180.0) difference += 360.0;
        if (!(std::fabs(difference) > 0.001)) break;
        x = x + difference / (varMoonDailyMotion - 1.0);
      }
    }
    const std::string when = JulianDayToDateText(x + zone / 24.0);
    text += step == 0 ? when + "  to" : " " + when;
  }
  return text;
}

std::string PanchangaCalendar::FindYogaSpan(double jde, double s, double zone) {
  std::string text;
  double x = jde;
  const double n = std::floor(6.0 * s / 80.0);
  for (int step = 0; step < 2; ++step) {
    const double target = (n + step) * 80.0 / 6.0;
    for (int round = 0; round < kMaxSearchRounds; ++round) {
      CalculateSunLongitude(x);
      CalculateMoonLongitude(x);
      const double sum = (varSiderealCorrection + varMoonLongitudeRaw - 491143.076989739) +
                         (varSiderealCorrection + varSunLongitudeRaw - 36976.912405792);
      const double difference = target - sum;
      if (!(std::fabs(difference) > 0.001)) break;
      x = x + difference / (varMoonDailyMotion + 1.0145616633);
    }
    const std::string when = JulianDayToDateText(x + zone / 24.0);
    text += step == 0 ? when + "  to" : " " + when;
  }
  return text;
}

}  // namespace qra::panchanga
