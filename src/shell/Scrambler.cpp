#include "shell/Scrambler.h"

#include "platform/Win1252.h"

namespace qra::shell {
namespace {

std::string Shift(std::string_view text, int shift, std::u32string* dropped) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : platform::DecodeUtf8(text)) {
    const int code = platform::UnicodeToWin1252(cp);
    const int moved = code < 0 ? -1 : code + shift;
    if (moved < 0 || moved > 255) {
      if (dropped) dropped->push_back(cp);
      continue;
    }
    platform::AppendUtf8(out, platform::Win1252ToUnicode(static_cast<std::uint8_t>(moved)));
  }
  return out;
}

}  // namespace

std::string ScrambleText(std::string_view text, std::u32string* dropped) {
  return Shift(text, kScrambleShift, dropped);
}

std::string UnscrambleText(std::string_view text, std::u32string* dropped) {
  return Shift(text, -kScrambleShift, dropped);
}

}  // namespace qra::shell
