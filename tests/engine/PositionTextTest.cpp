#include "engine/PositionText.h"

#include <gtest/gtest.h>

namespace qra::engine {
namespace {

// Texts are UTF-8; "\u00B0" is the degree sign.
TEST(PositionText, SignPositionAndCompact) {
  struct Case {
    double angle;
    const char* text;
    const char* compact;
  } cases[] = {
      {0, "0\u00B0 0' 0\" Ari", "00 Ari 00"},
      {0.5, "0\u00B0 30' 0\" Ari", "00 Ari 30"},
      {12.5, "12\u00B0 30' 0\" Ari", "12 Ari 30"},
      {29.9999, "29\u00B0 59' 59\" Ari", "29 Ari 59"},
      {30, "0\u00B0 0' 0\" Tau", "00 Tau 00"},
      {42.0925, "12\u00B0 5' 33\" Tau", "12 Tau 05"},
      {180, "0\u00B0 0' 0\" Lib", "00 Lib 00"},
      {275.25, "5\u00B0 15' 0\" Cap", "05 Cap 15"},
      {359.9999, "29\u00B0 59' 59\" Pis", "29 Pis 59"},
      {-10.25, "10\u00B0 15' 0\" Ari", "10 Ari 15"},
      {-359.9999, "29\u00B0 59' 59\" Pis", "29 Pis 59"},
      // Truncated at every unit: the double nearest 10 deg 2' lies just below.
      {10.033333333333333, "10\u00B0 1' 59\" Ari", "10 Ari 01"},
      // From 360 on there is no abbreviation.
      {360, "0\u00B0 0' 0\" ", "00 0\" 00"},
      {365.5, "5\u00B0 30' 0\" ", "05 0\" 30"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSignPosition(c.angle), c.text) << c.angle;
    EXPECT_EQ(CompactPosition(FormatSignPosition(c.angle)), c.compact) << c.angle;
  }
  // Seconds never carry into the compact minutes.
  EXPECT_EQ(CompactPosition("12\u00B0 5' 59\" Tau"), "12 Tau 05");
}

TEST(PositionText, SignedAngle) {
  struct Case {
    double angle;
    const char* text;
  } cases[] = {
      {-23.85, "-23\u00B0 51' 0\""},  {-24.125, "-24\u00B0 7' 30\""}, {-22.9999, "-22\u00B0 59' 59\""},
      {-1, "-1\u00B0 0' 0\""},        {0, "0\u00B0 0' 0\""},           {5.5, "5\u00B0 30' 0\""},
      {-359.5, "-359\u00B0 30' 0\""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDegrees(c.angle), c.text) << c.angle;
}

TEST(PositionText, CompactToleratesForeignText) {
  // Not produced by the engine, but must not crash.
  EXPECT_EQ(CompactPosition(""), "0  0");
  EXPECT_EQ(CompactPosition("abc"), "0 abc 0");
}

TEST(PositionText, TextHelpers) {
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(LastChars("12\u00B0 5", 3), "\u00B0 5");
  EXPECT_EQ(LastChars("ab", 3), "ab");
}

}  // namespace
}  // namespace qra::engine
