#include "engine/Orbits.h"

#include <array>
#include <cmath>

#include "engine/Calendar.h"

namespace qra::engine {
namespace {

// J2000 mean elements and their rates per Julian century. Angles in degrees,
// angle rates in arcseconds per century.
struct ElementRow {
  double a0, aRate;
  double e0, eRate;
  double i0, iRate;
  double node0, nodeRate;
  double peri0, periRate;
  double mean0, meanRate;
};

constexpr std::array<ElementRow, kBodyCount> kElements = {{
    // Mercury
    {0.38709893, 0.00000066, 0.20563069, 0.00002527, 7.00487, -23.51, 48.33167, -446.3, 77.45645, 573.57,
     252.25084, 538101628.29},
    // Venus
    {0.72333199, 0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86, 76.68069, -996.89, 131.53298, -108.8,
     181.97973, 210664136.06},
    // Earth-Moon barycentre
    {1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25, 102.94719,
     1198.28, 100.46435, 129597740.63},
    // Mars
    {1.52366231, -0.00007221, 0.09341233, 0.00011902, 1.85061, -25.47, 49.57854, -1020.19, 336.04084, 1560.78,
     355.45332, 68905103.78},
    // Jupiter
    {5.20336301, 0.00060737, 0.04839266, -0.0001288, 1.3053, -4.15, 100.55615, 1217.17, 14.75385, 839.93,
     34.40438, 10925078.35},
    // Saturn
    {9.53707032, -0.0030153, 0.0541506, -0.00036762, 2.48446, 6.11, 113.71504, -1591.05, 92.43194, -1948.89,
     49.94432, 4401052.95},
    // Uranus
    {19.19126393, 0.00152025, 0.04716771, -0.0001915, 0.76986, -2.09, 74.22988, -1681.4, 170.96424, 1312.56,
     313.23218, 1542547.79},
    // Neptune
    {30.06896348, -0.00125196, 0.00858587, 0.0000251, 1.76917, -3.64, 131.72169, -151.25, 44.97135, -844.43,
     304.88003, 786449.21},
    // Pluto
    {39.48168677, -0.00076912, 0.24880766, 0.00006465, 17.14175, 11.07, 110.30347, -37.33, 224.06676, -132.25,
     238.92881, 522747.9},
}};

}  // namespace

void PlanetOrbits::OrbitalElements(int body, double d) {
  if (body < 0 || body >= kBodyCount) return;
  const ElementRow& row = kElements[static_cast<std::size_t>(body)];
  const double T = d / 36525.0;
  varSemiMajorAxis = row.a0 + row.aRate * T;
  varEccentricity = row.e0 + row.eRate * T;
  varInclination = (row.i0 + row.iRate * T / 3600.0) * varDegToRad;
  varNodeLongitude = (row.node0 + row.nodeRate * T / 3600.0) * varDegToRad;
  varPerihelionLongitude = (row.peri0 + row.periRate * T / 3600.0) * varDegToRad;
  varMeanLongitude = RevRadians((row.mean0 + row.meanRate * T / 3600.0) * varDegToRad);
}

double PlanetOrbits::TrueAnomaly(double M, double e) const {
  double E = M + e * std::sin(M) * (1.0 + e * std::cos(M));
  double next = E - (E - e * std::sin(E) - M) / (1.0 - e * std::cos(E));
  for (int step = 1; step < kMaxKeplerSteps && std::fabs(next - E) > varKeplerTolerance; ++step) {
    E = next;
    next = E - (E - e * std::sin(E) - M) / (1.0 - e * std::cos(E));
  }
  E = next;
  double v = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E / 2.0));
  if (v < 0) v += kTwoPi;
  return v;
}

void PlanetOrbits::GeocentricLongitude(int body, double d) {
  OrbitalElements(body, d);
  const double a = varSemiMajorAxis;
  const double e = varEccentricity;
  const double incl = varInclination;
  const double node = varNodeLongitude;
  const double peri = varPerihelionLongitude;
  const double mean = varMeanLongitude;

  OrbitalElements(kEarthMoon, d);
  const double aE = varSemiMajorAxis;
  const double eE = varEccentricity;
  const double periE = varPerihelionLongitude;
  const double meanE = varMeanLongitude;

  if (!earth_.valid || earth_.d != d || earth_.degToRad != varDegToRad ||
      earth_.tolerance != varKeplerTolerance) {
    const double ME = RevRadians(meanE - periE);
    const double vE = TrueAnomaly(ME, eE);
    const double rE = aE * (1.0 - eE * eE) / (1.0 + eE * std::cos(vE));
    earth_ = {true, d, varDegToRad, varKeplerTolerance, rE * std::cos(vE + periE), rE * std::sin(vE + periE)};
  }
  const double xE = earth_.x;
  const double yE = earth_.y;

  double x = 0.0;
  double y = 0.0;
  if (body != kEarthMoon) {
    const double M = RevRadians(mean - peri);
    const double v = TrueAnomaly(M, e);
    const double r = a * (1.0 - e * e) / (1.0 + e * std::cos(v));
    const double u = v + peri - node;
    x = r * (std::cos(node) * std::cos(u) - std::sin(u) * std::sin(node) * std::cos(incl));
    y = r * (std::sin(node) * std::cos(u) + std::sin(u) * std::cos(node) * std::cos(incl));
  }

  const double xG = x - xE;
  const double yG = y - yE;
  double lambda = ATan2(yG, xG) * 180.0 / kPi;
  while (lambda > 360.0) lambda -= 360.0;
  while (lambda < 0.0) lambda += 360.0;
  varGeocentricLongitude = lambda;
}

}  // namespace qra::engine
