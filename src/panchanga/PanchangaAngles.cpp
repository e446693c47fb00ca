#include "panchanga/PanchangaAngles.h"

namespace qra::panchanga {

double ReduceIntoTurn(double value, double turn) {
  // Each whole turn added or taken off is exact, so the loop "add while below
  // 0, subtract while above one turn" ends where fmod leaves off; only the
  // last addition to a negative remainder rounds.
  if (value < 0.0) {
    const double r = std::fmod(value, turn);
    return r == 0.0 ? 0.0 : r + turn;
  }
  if (value > turn) {
    const double r = std::fmod(value, turn);
    return r == 0.0 ? turn : r;
  }
  return value;
}

double NormalizeDegrees(double angle) { return ReduceIntoTurn(angle, 360.0); }

}  // namespace qra::panchanga
