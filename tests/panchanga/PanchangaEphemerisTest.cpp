#include "panchanga/PanchangaEphemeris.h"

#include <gtest/gtest.h>

#include <cmath>

#include "panchanga/PanchangaCalendar.h"

namespace qra::panchanga {
namespace {

// Sums over the rows in their listed order, worked out from the published
// series: the index-weighted coefficients and the index-weighted multiples
// (1000 l + 100 l' + 10 F + D). A changed, dropped or swapped row changes them.
struct SeriesCheck {
  double weightedCoefficients;
  long weightedMultiples;
};

template <std::size_t N>
SeriesCheck Check(const std::array<LunarTerm, N>& rows) {
  SeriesCheck c{0.0, 0};
  for (std::size_t i = 0; i < N; ++i) {
    const auto w = static_cast<long>(i + 1);
    c.weightedCoefficients += rows[i].coefficient * static_cast<double>(w);
    c.weightedMultiples += (1000L * rows[i].l + 100L * rows[i].lp + 10L * rows[i].f + rows[i].d) * w;
  }
  return c;
}

void ExpectRow(const LunarTerm& t, int l, int lp, int f, int d, double coefficient) {
  EXPECT_EQ(t.l, l);
  EXPECT_EQ(t.lp, lp);
  EXPECT_EQ(t.f, f);
  EXPECT_EQ(t.d, d);
  EXPECT_EQ(t.coefficient, coefficient);
}

TEST(PanchangaSeries, LunarSeriesAsPublished) {
  const SeriesCheck a = Check(varMoonSeriesA);
  EXPECT_NEAR(a.weightedCoefficients, 70721.053, 1e-6);
  EXPECT_EQ(a.weightedMultiples, 6198391);
  const SeriesCheck b = Check(varMoonSeriesB);
  EXPECT_NEAR(b.weightedCoefficients, 11.841, 1e-9);
  EXPECT_EQ(b.weightedMultiples, 740562);
  const SeriesCheck m = Check(kMoonDailyMotionTerms);
  EXPECT_NEAR(m.weightedCoefficients, 3.164417, 1e-9);
  EXPECT_EQ(m.weightedMultiples, 200551);

  ExpectRow(varMoonSeriesA[0], 0, 0, 0, 4, 13.902);
  ExpectRow(varMoonSeriesA[4], 1, 0, 0, 0, 22639.5);
  ExpectRow(varMoonSeriesA[5], 1, 0, 0, -2, -4586.465);
  ExpectRow(varMoonSeriesA[34], 0, 0, 2, 0, -411.608);
  ExpectRow(varMoonSeriesA[61], 0, 3, 0, -2, -0.344);
  ExpectRow(varMoonSeriesA[92], 2, -1, 0, -1, -0.352);
  ExpectRow(varMoonSeriesB[0], 0, 0, 0, 6, 0.127);
  ExpectRow(varMoonSeriesB[4], 2, 1, 1, -6, -0.091);
  ExpectRow(varMoonSeriesB[26], 3, 0, 2, -2, 0.092);
  ExpectRow(kMoonDailyMotionTerms[0], 1, 0, 0, 0, 1.434006);
  ExpectRow(kMoonDailyMotionTerms[22], 1, 0, -2, -2, -0.001716);
  ExpectRow(kMoonDailyMotionTerms[29], 2, 1, 0, 0, -0.001006);

  EXPECT_EQ(kMoonLongPeriodAngles[1].c0, 0.71995354);
  EXPECT_EQ(kMoonLongPeriodAngles[1].c1, -147094228);
  EXPECT_EQ(kMoonLongPeriodAngles[6].c2, 191);
  EXPECT_EQ(kMoonLongPeriodAngles[8].c1, -67718733);
  EXPECT_EQ(kMoonPlanetaryTerms[5].coefficient, 1.137);
  EXPECT_EQ(kMoonPlanetaryTerms[3].rate, 0.0365724168);
  EXPECT_EQ(kMoonPlanetaryTerms[7].c0, 0.97639);
}

TEST(PanchangaEphemeris, ApparentLongitudesOfPublishedExamples) {
  // Reference positions of the Sun and Moon (apparent, of date) at 0h
  // dynamical time, from worked examples of the standard textbook and an
  // independent ephemeris; the truncated series keep within a few arcseconds.
  struct Case {
    double jde, sun, moon;
  } cases[] = {
      {2448908.5, 199.9060, 34.2954},   // 1992 October 13
      {2448724.5, 22.3397, 133.1673},   // 1992 April 12
      {2451545.0, 280.3683, 223.3154},  // 2000 January 1.5
  };
  PanchangaEphemeris ephemeris;
  for (const Case& c : cases) {
    EXPECT_NEAR(ephemeris.CalculateSunLongitude(c.jde), c.sun, 0.003) << c.jde;
    EXPECT_NEAR(ephemeris.CalculateMoonLongitude(c.jde), c.moon, 0.003) << c.jde;
  }
}

TEST(PanchangaEphemeris, DailyMotionMatchesTheMovingMoon) {
  PanchangaEphemeris ephemeris;
  for (double jde = 2415020.0; jde < 2470000.0; jde += 1234.567) {
    const double before = ephemeris.CalculateMoonLongitude(jde - 0.05);
    const double rawBefore = ephemeris.varMoonLongitudeRaw;
    ephemeris.CalculateMoonLongitude(jde + 0.05);
    const double rawAfter = ephemeris.varMoonLongitudeRaw;
    ephemeris.CalculateMoonLongitude(jde);
    const double motion = ephemeris.varMoonDailyMotion;
    EXPECT_GT(motion, 11.7);
    EXPECT_LT(motion, 15.5);
    EXPECT_NEAR((rawAfter - rawBefore) / 0.1, motion, 0.05) << jde;
    // The raw value is never reduced; the result is the raw value in one turn.
    const double turns = (rawBefore - before) / 360.0;
    EXPECT_EQ(turns, std::floor(turns));
  }
  // A century after the epoch the raw longitudes lie far beyond one turn.
  ephemeris.CalculateMoonLongitude(2451545.0);
  ephemeris.CalculateSunLongitude(2451545.0);
  EXPECT_NEAR(ephemeris.varMoonLongitudeRaw, 270.43 + 13.176 * 36525.0, 2000.0);
  EXPECT_NEAR(ephemeris.varSunLongitudeRaw, 279.7 + 0.98565 * 36525.0, 10.0);
}

TEST(PanchangaEphemeris, SunDoesNotJumpAtPerihelion) {
  // Early January the corrected mean anomaly crosses 0 a few minutes before
  // the uncorrected one; the Sun's raw longitude must still move by about
  // 0.0007 degrees a minute, never by a whole turn.
  PanchangaEphemeris ephemeris;
  const double jd0 = DateToJulianDay(1, 4, 2024);
  double previous = 0.0;
  for (int minute = 5 * 60 + 30; minute <= 6 * 60 + 10; ++minute) {
    const double jde = jd0 + minute / 1440.0 + 69.2 / 86400.0;
    const double sun = ephemeris.CalculateSunLongitude(jde);
    const double raw = ephemeris.varSunLongitudeRaw;
    EXPECT_NEAR(sun, 283.3, 0.1);
    if (previous != 0.0) {
      EXPECT_NEAR(raw - previous, 0.000708, 0.00002) << minute;
    }
    previous = raw;
  }
}

TEST(PanchangaEphemeris, NutationAndKepler) {
  // 1987 April 10, 0h dynamical time: -3.788 arcseconds.
  EXPECT_NEAR(CalculateNutation(2446895.5) * 3600.0, -3.788, 0.01);
  for (double jde = 2415020.0; jde < 2470000.0; jde += 97.3) {
    EXPECT_LT(std::fabs(CalculateNutation(jde)) * 3600.0, 20.0);
  }
  // Mean anomaly 5 degrees, eccentricity 0.1: eccentric anomaly 5.554589 degrees.
  EXPECT_NEAR(SolveKepler(5.0, 0.1, 1e-9) * 57.2957795130823, 5.554589, 1e-6);
  // A tolerance that can never be met ends after the capped rounds with the
  // converged value.
  EXPECT_NEAR(SolveKepler(5.0, 0.1, 0.0) * 57.2957795130823, 5.554589, 1e-6);
}

}  // namespace
}  // namespace qra::panchanga
