#include "shell/Scrambler.h"

#include <gtest/gtest.h>

#include "platform/Win1252.h"

namespace qra::shell {
namespace {

TEST(Scrambler, ShiftsCodesBy85) {
  // 'A' (65) -> 150 (0x96, en dash in Windows-1252); '1' (49) -> 134 (0x86, dagger).
  EXPECT_EQ(platform::Utf8ToWin1252(ScrambleText("A1")), std::string("\x96\x86"));
  EXPECT_EQ(ScrambleText(""), "");
  EXPECT_EQ(UnscrambleText(ScrambleText("Pune, Maharashtra 1985")), "Pune, Maharashtra 1985");
}

TEST(Scrambler, ReportsWhatItCannotCarry) {
  std::u32string dropped;
  // The degree sign (176) is above 170 and has no partner.
  EXPECT_EQ(UnscrambleText(ScrambleText("a\u00B0b", &dropped)), "ab");
  EXPECT_EQ(dropped, U"\u00B0");
  dropped.clear();
  EXPECT_EQ(ScrambleText("\u0915", &dropped), "");
  EXPECT_EQ(dropped, U"\u0915");
  dropped.clear();
  EXPECT_EQ(UnscrambleText("A", &dropped), "");  // 65 - 85 < 0
  EXPECT_EQ(dropped, U"A");
}

TEST(Scrambler, EveryCodeUpTo170RoundTrips) {
  std::string bytes;
  for (int b = 1; b <= 170; ++b) bytes.push_back(static_cast<char>(b));
  const std::string text = platform::Win1252ToUtf8(bytes);
  std::u32string dropped;
  EXPECT_EQ(UnscrambleText(ScrambleText(text, &dropped)), text);
  EXPECT_TRUE(dropped.empty());
}

TEST(Scrambler, NoLengthLimit) {
  const std::string longText(100000, 'x');
  EXPECT_EQ(UnscrambleText(ScrambleText(longText)), longText);
}

}  // namespace
}  // namespace qra::shell
