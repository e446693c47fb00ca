#pragma once
// Lahiri ayanamsha. Both routines return minus the ayanamsha in degrees, a
// negative number that is added to a tropical longitude to make it sidereal.

namespace qra::engine {

// T in Julian centuries from 1900 January 0.5 (Julian date 2415020.0).
// The panchanga's AyanamshaCorrectionFromJD (panchanga/PanchangaCalendar.h)
// has the same terms, but its node and its Sun carry other digits (the node
// 259.183275 degrees where this one has 933060 arcseconds, a T-cubed term)
// and its sums are grouped otherwise: the two agree within 0.0001" over
// 1900-2050 but not to the last bit, and each calculator's verified results
// rest on its own, so both stay.
double AyanamshaCorrection(const double& T, double degToRad);

// T in Julian centuries from J2000.0 (Julian date 2451545.0).
double AyanamshaCorrection2000(double T, double degToRad);

}  // namespace qra::engine
