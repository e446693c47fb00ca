#pragma once
// Lahiri ayanamsha. Both routines return minus the ayanamsha in degrees, a
// negative number that is added to a tropical longitude to make it sidereal.

namespace qra::engine {

// T in Julian centuries from 1900 January 0.5 (Julian date 2415020.0).
double AyanamshaCorrection(const double& T, double degToRad);

// T in Julian centuries from J2000.0 (Julian date 2451545.0).
double AyanamshaCorrection2000(double T, double degToRad);

}  // namespace qra::engine
