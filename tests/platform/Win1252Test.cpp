/*
 * Checks the conversions between Windows-1252 bytes, Unicode code points and UTF-8: bytes map to
 * code points and back, characters with no byte become '?' and are reported, and malformed UTF-8
 * decodes to U+FFFD.
 */
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace qra::platform {
namespace {

// All 256 byte values pass through UTF-8 and back unchanged, with nothing reported as unmappable.
TEST(Win1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u32string unmappable;
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all), &unmappable), all);
  EXPECT_TRUE(unmappable.empty());
}

TEST(Win1252, HighControlsAndLatin1) {
  EXPECT_EQ(Win1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Win1252ToUnicode(0x99), U'\u2122');
  // A byte with no character of its own maps to the code point of the same number, keeping the
  // round trip whole.
  EXPECT_EQ(Win1252ToUnicode(0x81), U'\u0081');
  EXPECT_EQ(Win1252ToUnicode(0xB0), U'\u00B0');
  EXPECT_EQ(UnicodeToWin1252(U'\u201C'), 0x93);
  EXPECT_EQ(UnicodeToWin1252(U'\u00E9'), 0xE9);
  // -1 means no byte stands for the code point.
  EXPECT_EQ(UnicodeToWin1252(U'\u0915'), -1);
  EXPECT_EQ(Win1252ToUtf8("\xB0"), "\u00B0");
}

TEST(Win1252, UnmappableCharactersAreReported) {
  std::u32string unmappable;
  EXPECT_EQ(Utf8ToWin1252("a\u0915b\u20AC", &unmappable), std::string("a?b\x80"));
  EXPECT_EQ(unmappable, U"\u0915");
}

TEST(Utf8, MalformedInputDecodesToReplacement) {
  EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");
  // Each byte of the cut-short sequence gives its own replacement: two here.
  EXPECT_EQ(DecodeUtf8("a\xE2\x82"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xC0\x80"), U"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
  EXPECT_EQ(EncodeUtf8(U"\U0001F600\u00B0a"), "\xF0\x9F\x98\x80\xC2\xB0" "a");
}

}  // namespace
}  // namespace qra::platform
