#include "engine/Orbits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Calendar.h"

namespace qra::engine {
namespace {

PlanetOrbits Prepared() {
  PlanetOrbits orbits;
  orbits.varDegToRad = kDegToRad;
  orbits.varKeplerTolerance = 1e-12;
  return orbits;
}

TEST(Orbits, GeocentricLongitudesAtJ2000) {
  // Degrees to four places at 2000 January 1, 12h UT, worked out apart from
  // the program from the element table and Kepler's equation (a separate
  // script). ERFA's ephemerides (epv00, plan94; geometric, ecliptic of J2000)
  // give 280.3778, 271.9048, 241.5768, 327.9758, 25.2508 and 40.4085: within
  // 0.01 degrees for the Sun to Mars, within 0.2 for Jupiter and Saturn, whose
  // mutual perturbations the mean elements leave out.
  struct Case {
    int body;
    double longitude;
  } cases[] = {{kEarthMoon, 280.3796}, {kMercury, 271.9060}, {kVenus, 241.5781},
               {kMars, 327.9828},      {kJupiter, 25.3611},  {kSaturn, 40.2147}};
  PlanetOrbits orbits = Prepared();
  for (const auto& c : cases) {
    orbits.GeocentricLongitude(c.body, 0.0);
    EXPECT_NEAR(orbits.varGeocentricLongitude, c.longitude, 5e-5) << c.body;
    // GeocentricLongitude reads each body's elements back from the element
    // variables that OrbitalElements writes, the body's first and the
    // Earth's second, so the Earth's (its table values at d = 0) remain; no
    // routine reads them after it returns.
    EXPECT_NEAR(orbits.varSemiMajorAxis, 1.00000011, 1e-15);
    EXPECT_NEAR(orbits.varEccentricity, 0.01671022, 1e-15);
  }
}

TEST(Orbits, LongitudesStayInOneTurn) {
  PlanetOrbits orbits = Prepared();
  for (double d = -36600; d <= 18700; d += 97.3) {
    for (int body = 0; body < kBodyCount; ++body) {
      orbits.GeocentricLongitude(body, d);
      EXPECT_GE(orbits.varGeocentricLongitude, 0.0);
      EXPECT_LE(orbits.varGeocentricLongitude, 360.0);
    }
  }
}

TEST(Orbits, TrueAnomaly) {
  const PlanetOrbits orbits = Prepared();
  // A circle: the true anomaly is the mean anomaly.
  for (double M : {0.0, 0.5, 3.0, 6.0}) EXPECT_NEAR(orbits.TrueAnomaly(M, 0.0), M, 1e-12);
  // Kepler's equation holds for the returned angle.
  for (double e : {0.0167, 0.0934, 0.2056, 0.2488}) {
    for (double M = 0.05; M < 6.28; M += 0.37) {
      const double v = orbits.TrueAnomaly(M, e);
      EXPECT_GE(v, 0.0);
      EXPECT_LT(v, kTwoPi);
      const double E = 2.0 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
      EXPECT_NEAR(RevRadians(E - e * std::sin(E)), M, 1e-10) << e << " " << M;
    }
  }
}

TEST(Orbits, KeplerLoopIsCapped) {
  // An eccentricity near 1 with no tolerance at all never meets the stop
  // test; the capped loop still returns.
  PlanetOrbits orbits = Prepared();
  orbits.varKeplerTolerance = -1.0;
  const double v = orbits.TrueAnomaly(0.3, 0.5);
  EXPECT_GE(v, 0.0);
}

TEST(Orbits, UnknownBodyLeavesElements) {
  PlanetOrbits orbits = Prepared();
  orbits.OrbitalElements(kMars, 0.0);
  const double a = orbits.varSemiMajorAxis;
  orbits.OrbitalElements(9, 0.0);
  orbits.OrbitalElements(-1, 0.0);
  EXPECT_EQ(orbits.varSemiMajorAxis, a);
}

}  // namespace
}  // namespace qra::engine
