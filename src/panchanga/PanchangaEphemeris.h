#pragma once
// The panchanga's own apparent Moon and Sun.
//
// What it follows:
// - Moon: a lunar longitude series in the mean arguments counted from 1900
//   (the Moon's mean anomaly l, the Sun's l', the argument of latitude F, the
//   elongation D): 93 periodic terms with the eccentricity and latitude
//   factors and 27 without, nine long-period angles that shift the mean
//   elements, and eight planetary terms; the Moon's daily motion from 30
//   cosine terms.
// - Sun: a Keplerian orbit with secular elements from 1900, the Kepler
//   equation solved by Newton steps, long-period corrections of the mean
//   anomaly, perturbations by the Moon and the planets, and the aberration
//   20.496" / R.
// - Both: the nutation in longitude from 13 terms, so the longitudes are
//   apparent ones, on the true equinox of date.
//
// Accuracy, measured with tools/measure_accuracy against swetest's built-in
// Moshier ephemeris (Swiss Ephemeris 2.10, swetest -emos), apparent tropical
// longitudes on the true equinox of date, every 727 minutes over 1900-2050.
// The largest difference and the rms, in arcseconds, in 1900-1960 /
// 1961-2024 / 2025-2050:
// - in dynamical time, both at the same JDE: the Moon 3.4 (0.9) / 3.9 (1.3)
//   / 4.9 (2.5), the Sun 12.0 (4.3) / 12.6 (4.3) / 13.9 (3.9).
// - against the sky, in universal time: the JDE taken with the calendar's
//   Delta-T (PanchangaCalendar.h) as the panchanga of a moment takes it, and
//   swetest at the same universal time: the Moon 3.4 (0.9) / 13.1 (3.3) /
//   27.9 (17.0), the Sun 12.0 (4.3) / 12.2 (4.3) / 14.2 (4.0). The Moon
//   moves 0.55" per second of time, and the calendar's Delta-T less
//   swetest's is -1.6 to +0.3 s in 1900-1960, -0.7 to +21.1 s in 1961-2024
//   (21 s high at the end of 2024) and 21 to 47 s high in 2025-2050, where
//   swetest's Delta-T is a forecast (69 s in 2025, 75 s in 2050).
//
// Units: degrees for the longitudes (radians inside the sines), arcseconds
// for the series' coefficients, degrees per day for the daily motion; d
// counts days from JD 2415020 (1900 January 0.5) and T Julian centuries of
// 36525 days from there.
//
// Time scale: dynamical time. Every routine here takes the Julian ephemeris
// day (JDE); the panchanga of a moment adds Delta-T to universal time first.
//
// The engine (engine/Engine.h) has a Moon of its own: the first 25 terms of a
// shorter series in universal time, without nutation. The two are different
// theories whose longitudes at the same universal time, each Moon in its own
// time scale, differ by up to 173.5" (47.0" rms) over 1900-2050
// (tools/measure_accuracy); the tithi, yoga and karana and their spans rest
// on this one, so both stay.
#include <array>
#include <cstddef>

namespace qra::panchanga {

// The panchanga's epoch, 1900 January 0.5 (Julian day 2415020).
inline constexpr double kEpoch = 2415020.0;

// Rounds of an iteration at most: the Kepler solution below and the span
// searches of the calendar.
inline constexpr int kMaxSearchRounds = 50;

// One periodic term of a lunar series: the multiples of the Moon's mean
// anomaly l, the Sun's mean anomaly l', the argument of latitude F and the
// mean elongation D, and the coefficient.
struct LunarTerm {
  int l, lp, f, d;
  double coefficient;
};

// Longitude terms in arcseconds; series A takes the eccentricity and latitude
// factors, series B none.
extern const std::array<LunarTerm, 93> varMoonSeriesA;
extern const std::array<LunarTerm, 27> varMoonSeriesB;
// Terms of the Moon's daily motion in degrees per day (cosines).
extern const std::array<LunarTerm, 30> kMoonDailyMotionTerms;

// A long-period angle of the Moon: c0 + c1 * 1e-12 * d + c2 * 1e-16 * d^2
// revolutions.
struct LongPeriodAngle {
  double c0, c1, c2;
};
extern const std::array<LongPeriodAngle, 9> kMoonLongPeriodAngles;

// A planetary term of the Moon: coefficient (arcseconds) times
// sin(2 pi (c0 + rate * d)).
struct PlanetaryTerm {
  double coefficient, c0, rate;
};
extern const std::array<PlanetaryTerm, 8> kMoonPlanetaryTerms;

// Nutation in longitude at jde, degrees.
double CalculateNutation(double jde);

// Eccentric anomaly in radians for a mean anomaly and a tolerance in degrees.
// The iteration stops after 50 rounds at the latest.
double SolveKepler(double meanAnomaly, double eccentricity, double tolerance);

// The Moon and the Sun with the side values of their last calls.
class PanchangaEphemeris {
 public:
  PanchangaEphemeris();

  // Apparent tropical longitude of the Moon in degrees, 0 to 360 inclusive.
  // Also sets varMoonLongitudeRaw and varMoonDailyMotion.
  double CalculateMoonLongitude(double jde);
  // Apparent tropical longitude of the Sun in degrees, 0 to 360 inclusive.
  // Also sets varSunLongitudeRaw.
  double CalculateSunLongitude(double jde);

  // The longitudes before reduction to one turn (they grow steadily with
  // time), and the Moon's motion in degrees per day.
  double varMoonLongitudeRaw = 0;
  double varMoonDailyMotion = 0;
  double varSunLongitudeRaw = 0;

 private:
  // The span searches revisit instants (the moment itself, a boundary that a
  // tithi and a karana share): the last results are kept by their JDE. They
  // are pure functions of the JDE, so a kept result is the computed one.
  struct MoonValues {
    double jde, longitude, raw, dailyMotion;
  };
  struct SunValues {
    double jde, longitude, raw;
  };
  double Nutation(double jde);

  std::array<MoonValues, 8> moonCache_{};
  std::array<SunValues, 8> sunCache_{};
  std::size_t moonNext_ = 0;
  std::size_t sunNext_ = 0;
  double nutationJde_;
  double nutation_ = 0;
};

}  // namespace qra::panchanga
