#include "panchanga/PanchangaEphemeris.h"

#include <cmath>
#include <limits>

#include "panchanga/PanchangaAngles.h"

namespace qra::panchanga {
namespace {

// One turn in radians, as the degree factor gives it.
constexpr double kTwoPi = 360.0 * kDegToRad;

double Argument(const LunarTerm& t, double l, double lp, double f, double d) {
  return t.l * l + t.lp * lp + t.f * f + t.d * d;
}

constexpr std::array<LunarTerm, 93> kSeriesA = {{
    {0, 0, 0, 4, 13.902}, {0, 0, 0, 2, 2369.912}, {1, 0, 0, 4, 1.979}, {1, 0, 0, 2, 191.953},
    {1, 0, 0, 0, 22639.5}, {1, 0, 0, -2, -4586.465}, {1, 0, 0, -4, -38.428}, {1, 0, 0, -6, -0.393},
    {0, 1, 0, 4, -0.289}, {0, 1, 0, 2, -24.42}, {0, 1, 0, 0, -668.146}, {0, 1, 0, -2, -165.145},
    {0, 1, 0, -4, -1.877}, {0, 0, 0, 3, 0.403}, {0, 0, 0, 1, -125.154}, {2, 0, 0, 4, 0.213},
    {2, 0, 0, 2, 14.387}, {2, 0, 0, 0, 769.016}, {2, 0, 0, -2, -211.656}, {2, 0, 0, -4, -30.773},
    {2, 0, 0, -6, -0.57}, {1, 1, 0, 2, -2.921}, {1, 1, 0, 0, -109.673}, {1, 1, 0, -2, -205.962},
    {1, 1, 0, -4, -4.391}, {1, -1, 0, 4, 0.283}, {1, -1, 0, 2, 14.577}, {1, -1, 0, 0, 147.687},
    {1, -1, 0, -2, 28.475}, {1, -1, 0, -4, 0.636}, {0, 2, 0, 2, -0.189}, {0, 2, 0, 0, -7.486},
    {0, 2, 0, -2, -8.096}, {0, 0, 2, 2, -5.741}, {0, 0, 2, 0, -411.608}, {0, 0, 2, -2, -55.173},
    {0, 0, 2, -4, 0.025}, {1, 0, 0, 1, -8.466}, {1, 0, 0, -1, 18.609}, {1, 0, 0, -3, 3.215},
    {0, 1, 0, 1, 18.023}, {0, 1, 0, -1, 0.56}, {3, 0, 0, 2, 1.06}, {3, 0, 0, 0, 36.124},
    {3, 0, 0, -2, -13.193}, {3, 0, 0, -4, -1.187}, {3, 0, 0, -6, -0.293}, {2, 1, 0, 2, -0.29},
    {2, 1, 0, 0, -7.649}, {2, 1, 0, -2, -8.627}, {2, 1, 0, -4, -2.74}, {2, -1, 0, 2, 1.181},
    {2, -1, 0, 0, 9.703}, {2, -1, 0, -2, -2.494}, {2, -1, 0, -4, 0.36}, {1, 2, 0, 0, -1.167},
    {1, 2, 0, -2, -7.412}, {1, 2, 0, -4, -0.311}, {1, -2, 0, 2, 0.757}, {1, -2, 0, 0, 2.58},
    {1, -2, 0, -2, 2.533}, {0, 3, 0, -2, -0.344}, {1, 0, 2, 2, -0.992}, {1, 0, 2, 0, -45.099},
    {1, 0, 2, -2, -0.179}, {1, 0, -2, 2, -6.382}, {1, 0, -2, 0, 39.528}, {1, 0, -2, -2, 9.366},
    {0, 1, 2, 0, 0.415}, {0, 1, 2, -2, -2.152}, {0, 1, -2, 2, -1.44}, {0, 1, -2, -2, 0.384},
    {2, 0, 0, 1, -0.586}, {2, 0, 0, -1, 1.75}, {2, 0, 0, -3, 1.225}, {1, 1, 0, 1, 1.267},
    {1, -1, 0, -1, -1.089}, {0, 0, 2, -1, 0.584}, {4, 0, 0, 0, 1.938}, {4, 0, 0, -2, -0.952},
    {3, 1, 0, 0, -0.551}, {3, 1, 0, -2, -0.482}, {3, -1, 0, 0, 0.681}, {2, 0, 2, 0, -3.996},
    {2, 0, 2, -2, 0.557}, {2, 0, -2, 2, -0.459}, {2, 0, -2, 0, -1.298}, {2, 0, -2, -2, 0.538},
    {1, 1, -2, -2, 0.426}, {1, -1, 2, 0, -0.304}, {1, -1, -2, 2, -0.372}, {0, 0, 4, 0, 0.418},
    {2, -1, 0, -1, -0.352},
}};

constexpr std::array<LunarTerm, 27> kSeriesB = {{
    {0, 0, 0, 6, 0.127}, {0, 2, 0, -4, -0.151}, {0, 0, 2, 4, -0.085}, {0, 1, 0, 3, 0.15},
    {2, 1, 1, -6, -0.091}, {0, 3, 0, 0, -0.103}, {1, 0, 2, -4, -0.301}, {1, 0, -2, -4, 0.202},
    {1, 1, 0, -1, 0.137}, {1, 1, 0, -3, 0.233}, {1, -1, 0, 1, -0.122}, {1, -1, 0, -3, -0.276},
    {0, 0, 2, 1, 0.255}, {0, 0, 2, -3, 0.254}, {3, 1, 0, -4, -0.1}, {3, -1, 0, -2, -0.183},
    {2, 2, 0, -2, -0.297}, {2, 2, 0, -4, -0.161}, {2, -2, 0, 0, 0.197}, {2, -2, 0, -2, 0.254},
    {1, 3, 0, -2, -0.25}, {2, 0, 2, 2, -0.123}, {2, 0, -2, -4, 0.173}, {1, 1, 2, 0, 0.263},
    {3, 0, 0, -1, 0.13}, {5, 0, 0, 0, 0.113}, {3, 0, 2, -2, 0.092},
}};

constexpr std::array<LunarTerm, 30> kDailyMotion = {{
    {1, 0, 0, 0, 1.434006}, {0, 0, 0, 2, 0.280135}, {-1, 0, 0, 2, 0.251632}, {2, 0, 0, 0, 0.09742},
    {0, 0, 2, 0, -0.052799}, {1, 0, 0, 2, 0.034848}, {0, -1, 0, 2, 0.018732}, {-1, -1, 0, 2, 0.010316},
    {-1, 1, 0, 0, 0.008649}, {1, 0, 2, 0, -0.008642}, {1, 1, 0, 0, -0.007471}, {0, 0, 0, 1, -0.007387},
    {3, 0, 0, 0, 0.006864}, {-1, 0, 0, 4, 0.00665}, {2, 0, 0, 2, 0.003523}, {-2, 0, 0, 4, 0.003377},
    {0, 0, 0, 4, 0.003287}, {0, 1, 0, 0, -0.003193}, {0, 1, 0, 2, -0.003003}, {1, -1, 0, 2, 0.002577},
    {-1, 0, 2, 0, -0.002567}, {-2, 0, 0, 2, -0.001794}, {1, 0, -2, -2, -0.001716}, {-1, 1, 0, 2, -0.001698},
    {0, 0, 2, 2, -0.001415}, {2, -1, 0, 0, 0.001183}, {0, 1, 0, 1, 0.00115}, {1, 0, 0, 1, -0.001035},
    {2, 0, 2, 0, -0.001019}, {2, 1, 0, 0, -0.001006},
}};

// Every argument of the daily motion is that of a term of series A, or its
// negative, which leaves the cosine unchanged: the term's index.
constexpr std::array<std::size_t, 30> BuildDailyMotionRows() {
  std::array<std::size_t, 30> rows{};
  for (std::size_t j = 0; j < kDailyMotion.size(); ++j) {
    const LunarTerm& m = kDailyMotion[j];
    rows[j] = kSeriesA.size();
    for (std::size_t i = 0; i < kSeriesA.size(); ++i) {
      const LunarTerm& a = kSeriesA[i];
      const bool same = a.l == m.l && a.lp == m.lp && a.f == m.f && a.d == m.d;
      const bool negated = a.l == -m.l && a.lp == -m.lp && a.f == -m.f && a.d == -m.d;
      if (same || negated) {
        rows[j] = i;
        break;
      }
    }
  }
  return rows;
}
constexpr std::array<std::size_t, 30> kDailyMotionRows = BuildDailyMotionRows();

constexpr bool AllDailyMotionRowsFound() {
  for (std::size_t row : kDailyMotionRows) {
    if (row >= kSeriesA.size()) return false;
  }
  return true;
}
static_assert(AllDailyMotionRowsFound());

constexpr std::array<bool, 93> BuildCosineNeeded() {
  std::array<bool, 93> needed{};
  for (std::size_t row : kDailyMotionRows) needed[row] = true;
  return needed;
}
constexpr std::array<bool, 93> kCosineNeeded = BuildCosineNeeded();

}  // namespace

const std::array<LunarTerm, 93> varMoonSeriesA = kSeriesA;
const std::array<LunarTerm, 27> varMoonSeriesB = kSeriesB;
const std::array<LunarTerm, 30> kMoonDailyMotionTerms = kDailyMotion;

const std::array<LongPeriodAngle, 9> kMoonLongPeriodAngles = {{
    {0.53733431, -10104982, 191},
    {0.71995354, -147094228, 43},
    {0.14222222, 1536238, 0},
    {0.48398132, -147269147, 43},
    {0.52453688, -147162675, 43},
    {0.84536324, -11459387, 0},
    {0.23363774, 1232723, 191},
    {0.5875, 9050118, 0},
    {0.61043085, -67718733, 0},
}};

const std::array<PlanetaryTerm, 8> kMoonPlanetaryTerms = {{
    {0.822, 0.3248, -0.0017125594},
    {0.307, 0.14905, -0.0034251187},
    {0.348, 0.68266, -0.0006873156},
    {0.662, 0.65162, 0.0365724168},
    {0.643, 0.88098, -0.0025069941},
    {1.137, 0.85823, 0.036448727},
    {0.436, 0.71892, 0.036217918},
    {0.327, 0.97639, 0.000173491},
}};

double CalculateNutation(double jde) {
  const double T = (jde - kEpoch) / 36525.0;
  const double T2 = T * T;
  const double L = (279.6967 + 36000.7689 * T + 0.000303 * T2) * kDegToRad;
  const double Lp = (270.4341639 + 481267.8831417 * T - 0.0011333333 * T2) * kDegToRad;
  const double M = (358.475833333333 + 35999.0497499996 * T - 0.000150000005960465 * T2) * kDegToRad;
  const double Mp = (296.104608333376 + 477198.849108334 * T + 0.0091916667090522 * T2) * kDegToRad;
  const double D = (350.737486111058 + 445267.114216667 * T - 0.00143611113230387 * T2) * kDegToRad;
  const double Om = (259.183275000254 - 1934.14200833321 * T + 0.0020777778 * T2) * kDegToRad;
  double psi = (-17.2327 - 0.01737 * T) * std::sin(Om);
  psi += 0.2088 * std::sin(2.0 * Om);
  psi += 0.0675 * std::sin(Mp);
  psi -= 0.0149 * std::sin(Mp - 2.0 * D);
  psi -= 0.0342 * std::sin(2.0 * Lp - Om);
  psi += 0.0114 * std::sin(2.0 * Lp - Mp);
  psi -= 0.2037 * std::sin(2.0 * Lp);
  psi -= 0.0261 * std::sin(2.0 * Lp + Mp);
  psi += 0.0124 * std::sin(2.0 * L - Om);
  psi += 0.0214 * std::sin(2.0 * L - M);
  psi -= 1.2729 * std::sin(2.0 * L);
  psi -= 0.0497 * std::sin(2.0 * L + M);
  psi += 0.1261 * std::sin(M);
  return psi / 3600.0;
}

double SolveKepler(double meanAnomaly, double eccentricity, double tolerance) {
  const double M = meanAnomaly * kDegToRad;
  const double tol = tolerance * kDegToRad;
  double E = M;
  double step = 1.0;
  for (int round = 0; round < kMaxSearchRounds && !(std::fabs(step) < tol); ++round) {
    step = (M + eccentricity * std::sin(E) - E) / (1.0 - eccentricity * std::cos(E));
    E = E + step;
  }
  return E;
}

PanchangaEphemeris::PanchangaEphemeris() : nutationJde_(std::numeric_limits<double>::quiet_NaN()) {
  // No JDE equals NaN, so the empty slots are never found.
  for (MoonValues& v : moonCache_) v.jde = nutationJde_;
  for (SunValues& v : sunCache_) v.jde = nutationJde_;
}

double PanchangaEphemeris::Nutation(double jde) {
  if (!(nutationJde_ == jde)) {
    nutationJde_ = jde;
    nutation_ = CalculateNutation(jde);
  }
  return nutation_;
}

double PanchangaEphemeris::CalculateMoonLongitude(double jde) {
  for (const MoonValues& v : moonCache_) {
    if (v.jde == jde) {
      varMoonLongitudeRaw = v.raw;
      varMoonDailyMotion = v.dailyMotion;
      return v.longitude;
    }
  }
  const double d = jde - kEpoch;
  const double T = d / 36525.0;
  const double T2 = T * T;
  const double T3 = T * T * T;

  const double Lp = 270.4337361 + 13.1763965445281 * d - 5.86 * T2 / 3600.0 + 0.0068 * T3 / 3600.0;
  double D = 350.737486111058 + 445267.114216667 * T - 0.00143611113230387 * T2 + 0.0000018888889 * T3;
  const double perigee = 334.329556 + 14648522.52 * T / 3600.0 - 37.17 * T2 / 3600.0 - 0.045 * T3 / 3600.0;
  double lp = 358.475833333333 + 35999.0497499996 * T - 0.000150000005960465 * T2 - 0.0000033333333623078 * T3;
  const double node = 259.183275 - 6962911.23 * T / 3600.0 + 7.48 * T2 / 3600.0 + 0.008 * T3 / 3600.0;
  double l = NormalizeDegrees(Lp - perigee);
  double F = NormalizeDegrees(Lp - node);

  std::array<double, 9> s{};
  std::array<double, 9> c{};
  for (std::size_t i = 0; i < kMoonLongPeriodAngles.size(); ++i) {
    const LongPeriodAngle& a = kMoonLongPeriodAngles[i];
    const double angle = kTwoPi * (a.c0 + a.c1 * 1e-12 * d + a.c2 * 1e-16 * (d * d));
    s[i] = std::sin(angle);
    c[i] = (i == 1 || i == 3) ? std::cos(angle) : 0.0;
  }
  const double dL = 14.27 * s[0] + 7.261 * s[1] + 0.84 * s[2] + 0.282 * s[3] + 0.237 * s[5] + 0.31 * s[6];
  const double dPerigee = -2.1 * s[2] - 2.076 * s[1] - 0.84 * s[3] - 0.593 * s[5];
  const double dNode = 0.63 * s[2] + 95.96 * s[1] + 15.58 * s[3] + 1.86 * s[4];
  const double dlp = -6.4 * s[2] - 0.27 * s[7] - 1.89 * s[5] + 0.2 * s[8];
  const double g = 1.000002708 + 139.978 * ((-4.318 * c[1] - 0.698 * c[3]) / 3600.0 / 360.0);

  l = kDegToRad * (l + (dL - dPerigee) / 3600.0);
  lp = kDegToRad * (lp + dlp / 3600.0);
  F = kDegToRad * (F + (dL - dNode) / 3600.0);
  D = kDegToRad * (D + (dL - dlp) / 3600.0);

  const double E = 1.0 - 0.00000006832 * d;
  const double g2 = g * g;
  std::array<double, 93> cosines{};
  double sumA = 0.0;
  for (std::size_t i = 0; i < kSeriesA.size(); ++i) {
    const LunarTerm& t = kSeriesA[i];
    const double argument = Argument(t, l, lp, F, D);
    double term = 0.0;
    if (kCosineNeeded[i]) {
      term = std::sin(argument);
      cosines[i] = std::cos(argument);
    } else {
      term = std::sin(argument);
    }
    if (t.lp != 0) term *= E;
    if (t.lp == 2 || t.lp == -2) term *= E;
    if (t.f != 0) term *= g2;
    sumA += t.coefficient * term;
  }
  double sumB = 0.0;
  for (const LunarTerm& t : kSeriesB) sumB += t.coefficient * std::sin(Argument(t, l, lp, F, D));
  double planetary = 0.0;
  for (const PlanetaryTerm& p : kMoonPlanetaryTerms) planetary += p.coefficient * std::sin(kTwoPi * (p.c0 + p.rate * d));

  const double lambda = Lp + Nutation(jde) + (dL + sumA + sumB + planetary) / 3600.0;

  double motion = 13.176397;
  for (std::size_t j = 0; j < kDailyMotion.size(); ++j) motion += kDailyMotion[j].coefficient * cosines[kDailyMotionRows[j]];

  MoonValues& slot = moonCache_[moonNext_];
  moonNext_ = (moonNext_ + 1) % moonCache_.size();
  slot = {jde, NormalizeDegrees(lambda), lambda, motion};
  varMoonLongitudeRaw = lambda;
  varMoonDailyMotion = motion;
  return slot.longitude;
}

double PanchangaEphemeris::CalculateSunLongitude(double jde) {
  for (const SunValues& v : sunCache_) {
    if (v.jde == jde) {
      varSunLongitudeRaw = v.raw;
      return v.longitude;
    }
  }
  const double d = jde - kEpoch;
  const double T = d / 36525.0;
  const double T2 = T * T;
  const double T3 = T * T * T;

  const double L0 = 279.696678 + 0.9856473354 * d + 1.089 * T2 / 3600.0;
  const double perihelion = 101.220833 + 6189.03 * T / 3600.0 + 1.63 * T2 / 3600.0 + 0.012 * T3 / 3600.0;
  const double M = NormalizeDegrees(L0 - perihelion + 180.0);
  const double M1 = M + (6.4 * SinDeg(231.19 + 20.2 * T) + 0.266 * SinDeg(31.8 + 119.0 * T) +
                         (1.882 - 0.016 * T) * SinDeg(57.24 + 150.27 * T)) /
                            3600.0;
  const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T2;
  const double E = SolveKepler(M1, e, 0.0000003);

  double v = E;
  if (!(std::fabs(3.14159265358979 - E) < 0.0000000001)) {
    v = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E / 2.0));
  }
  v = NormalizeDegrees(v * kRadToDeg);

  const double A = (153.23 + 22518.7541 * T) * kDegToRad;
  const double B = (216.57 + 45037.5082 * T) * kDegToRad;
  const double C = (312.69 + 32964.3577 * T) * kDegToRad;
  const double Dm = (350.74 + 445267.1142 * T - 0.00144 * T2) * kDegToRad;
  const double H = (353.4 + 65928.7155 * T) * kDegToRad;
  const double K = (315.6 + 893.3 * T) * kDegToRad;
  const double dL =
      0.00134 * std::cos(A) + 0.00154 * std::cos(B) + 0.002 * std::cos(C) + 0.00179 * std::sin(Dm) +
      0.202 * std::sin(K) / 3600.0;
  const double dR = 0.00000543 * std::sin(A) + 0.00001575 * std::sin(B) + 0.00001627 * std::sin(C) +
                    0.00003076 * std::cos(Dm) + 0.00000926999999 * std::sin(H);

  // The equation of the centre v - M belongs in [-180, 180): where the
  // corrected mean anomaly has crossed 0 (or 360) and the uncorrected one has
  // not, v sits a whole turn away from M and the longitude would jump.
  double theta = L0 + dL + v - M;
  const double centre = v - M;
  if (centre >= 180.0) {
    theta -= 360.0;
  } else if (centre < -180.0) {
    theta += 360.0;
  }

  const double R = 1.0000002 * (1.0 - e * e) / (1.0 + e * CosDeg(v)) + dR;
  const double aberration = 20.496 * (1.0 - e * e) / R / 3600.0;
  const double lambda = theta + Nutation(jde) - aberration;
  SunValues& slot = sunCache_[sunNext_];
  sunNext_ = (sunNext_ + 1) % sunCache_.size();
  slot = {jde, NormalizeDegrees(lambda), lambda};
  varSunLongitudeRaw = lambda;
  return slot.longitude;
}

}  // namespace qra::panchanga
