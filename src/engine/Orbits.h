#pragma once
// Mean Keplerian orbits of the Sun (through the Earth-Moon barycentre) and
// the planets Mercury to Pluto, and their tropical geocentric longitudes on
// the mean ecliptic and equinox of J2000: geometric places, without
// light-time or aberration. The elements are those of J2000 with linear rates
// per Julian century; the time d counts days from J2000.0 in the engine's
// universal time. Angles are radians inside, the longitude comes out in
// degrees. Their measured accuracy is stated in Engine.h.

namespace qra::engine {

enum Body : int {
  kMercury = 0,
  kVenus = 1,
  kEarthMoon = 2,  // as a body it yields the Sun
  kMars = 3,
  kJupiter = 4,
  kSaturn = 5,
  kUranus = 6,
  kNeptune = 7,
  kPluto = 8,
};
inline constexpr int kBodyCount = 9;

// The orbit routines and their module variables; one set per chart instance.
class PlanetOrbits {
 public:
  // Elements of the body given to the last OrbitalElements call.
  double varSemiMajorAxis = 0;
  double varEccentricity = 0;
  double varInclination = 0;
  double varNodeLongitude = 0;
  double varPerihelionLongitude = 0;
  double varMeanLongitude = 0;
  // Set by the planet routine at the start of every run.
  double varDegToRad = 0;
  double varKeplerTolerance = 0;
  // Result of GeocentricLongitude, degrees 0..360.
  double varGeocentricLongitude = 0;

  // Writes the element variables for body 0..8 at d days from J2000.0; any
  // other body number leaves them unchanged.
  void OrbitalElements(int body, double d);
  // True anomaly (radians, 0 up to 2 pi) for mean anomaly M and eccentricity e.
  double TrueAnomaly(double M, double e) const;
  // Geocentric longitude of the body into varGeocentricLongitude; leaves the
  // element variables holding the Earth-Moon barycentre's elements.
  void GeocentricLongitude(int body, double d);

  // Newton steps allowed before the Kepler solution is taken as it stands;
  // the table's eccentricities converge in a handful.
  static constexpr int kMaxKeplerSteps = 64;

 private:
  // The Earth's heliocentric position depends on d alone (with the two
  // constants above); it is kept for the next body of the same moment.
  struct EarthPosition {
    bool valid = false;
    double d = 0, degToRad = 0, tolerance = 0;
    double x = 0, y = 0;
  };
  EarthPosition earth_;
};

}  // namespace qra::engine
