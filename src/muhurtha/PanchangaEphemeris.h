#pragma once
// The panchanga's own apparent Moon and Sun: a lunar series of 120 periodic
// terms with long-period and planetary corrections, the Sun from its orbit
// with perturbations and aberration, and the nutation in longitude. Time is
// the Julian ephemeris day (JDE); d counts days from JD 2415020 (1900
// January 0.5) and T Julian centuries from there.
#include <array>
#include <cstddef>

namespace qra::muhurtha {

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

}  // namespace qra::muhurtha
