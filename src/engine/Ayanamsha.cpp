#include "engine/Ayanamsha.h"

#include <cmath>

namespace qra::engine {

double AyanamshaCorrection(const double& T, double degToRad) {
  // Mean node of the Moon; the arcsecond terms are divided down to degrees.
  double node = (933060.0 - 6962911.0 * T + 7.5 * (T * T)) / 3600.0;
  if (node >= 360.0) node = std::fmod(node, 360.0);  // exact, as repeated subtraction of 360
  // Twice the Sun's mean longitude, not reduced.
  const double twiceSun = (2013816.0 + 259205536.0 * T) / 3600.0;
  const double nutation = 17.23 * std::sin(node * degToRad) + 1.27 * std::sin(twiceSun * degToRad);
  const double x = nutation - (5025.64 + 1.11 * T) * T;
  return (x - 80861.27) / 3600.0;
}

double AyanamshaCorrection2000(double T, double degToRad) {
  const double node = 125.044555 - 1934.1361849 * T + 0.0020762 * (T * T);
  const double sun = 280.466449 + 36000.7698231 * T + 0.0003106 * (T * T);
  const double nutation = 17.23 * std::sin(node * degToRad) + 1.27 * std::sin(2.0 * sun * degToRad);
  const double x = nutation - (5025.64 + 1.11 * T) * T;
  return (x - 85886.27) / 3600.0;
}

}  // namespace qra::engine
