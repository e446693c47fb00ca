#include "engine/Ayanamsha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Calendar.h"
#include "engine/PositionText.h"

namespace qra::engine {
namespace {

constexpr double kTol = 1e-9;

// Worked out apart from the program from the two Lahiri formulas (the mean
// node, the Sun's mean longitude, the nutation terms and the precession in
// arcseconds), with a separate script. Both values for 2000 lie within 0.001
// degrees of Lahiri's published 23 degrees 51 minutes 11 seconds.
TEST(Ayanamsha, WorkedValues) {
  EXPECT_NEAR(AyanamshaCorrection(0.0, kDegToRad), -22.466282104086563, kTol);
  EXPECT_NEAR(AyanamshaCorrection(1.0, kDegToRad), -23.85399089280802, kTol);
  EXPECT_NEAR(AyanamshaCorrection2000(0.0, kDegToRad), -23.85350484390874, kTol);
  EXPECT_NEAR(AyanamshaCorrection(1.5, kDegToRad), -24.5603624939897, kTol);
  EXPECT_NEAR(AyanamshaCorrection2000(0.5, kDegToRad), -24.559568149162367, kTol);
}

TEST(Ayanamsha, TextsStartWithMinus) {
  EXPECT_EQ(FormatDegrees(AyanamshaCorrection(0.0, kDegToRad)), "-22\u00B0 27' 58\"");
  EXPECT_EQ(FormatDegrees(-23.85399089280802), "-23\u00B0 51' 14\"");
  // Negative across the calculators' years, and continuous where the 1900
  // node turns negative (T about 0.134) and for a slightly negative T.
  for (double T = -0.001; T <= 1.51; T += 0.01) {
    const double a = AyanamshaCorrection(T, kDegToRad);
    EXPECT_LT(a, -22.4);
    EXPECT_GT(a, -24.6);
    EXPECT_NEAR(AyanamshaCorrection(T + 1e-6, kDegToRad), a, 1e-5);
    EXPECT_EQ(FormatDegrees(a).front(), '-');
  }
  for (double T = -1.0; T <= 0.51; T += 0.01) EXPECT_LT(AyanamshaCorrection2000(T, kDegToRad), -22.4);
}

// The 1900 formula's node loses its whole turns in one step, for any T: at
// T = -1 (the year 1800) it is 2193.327 degrees, 33.327 in its turn, worked
// out by a separate script as above.
TEST(Ayanamsha, AnswersAtOnceForAnyT) {
  EXPECT_NEAR(AyanamshaCorrection(-1.0, kDegToRad), -21.063239685055805, kTol);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double T : {-1e4, -1e10, 1e10}) EXPECT_TRUE(std::isfinite(AyanamshaCorrection(T, kDegToRad))) << T;
  // Beyond that there are no degrees left to give, but an answer all the same.
  for (double T : {-1e300, 1e300, kInf, -kInf, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(std::isfinite(AyanamshaCorrection(T, kDegToRad))) << T;
  }
}

}  // namespace
}  // namespace qra::engine
