#pragma once
// Angle helpers that the panchanga's ephemeris and its calendar routines both
// use: the engine's factors between degrees and radians, sines and cosines of
// angles in degrees, and the reduction of an angle into one turn.
#include <cmath>

#include "engine/Calendar.h"

namespace qra::panchanga {

using engine::kDegToRad;
using engine::kRadToDeg;

inline double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
inline double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }

// An angle taken into one turn: 360 is added while it is below 0, then 360
// taken off while it is above 360, so 360 itself stays.
double NormalizeDegrees(double angle);
// The same reduction for any turn (the yoga sum uses 27).
double ReduceIntoTurn(double value, double turn);

}  // namespace qra::panchanga
