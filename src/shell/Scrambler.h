#pragma once
// The program's reversible text scrambling, used for the settings store and
// the chart files. Each character's Windows-1252 code moves 85 up (scramble)
// or down (unscramble). A character that has no partner (code above 170 when
// scrambling, below 85 when unscrambling, or no Windows-1252 code at all) is
// left out of the result; callers that must not lose text pass `dropped` to
// learn which characters were left out.
#include <string>
#include <string_view>

namespace qra::shell {

inline constexpr int kScrambleShift = 85;

std::string ScrambleText(std::string_view text, std::u32string* dropped = nullptr);
std::string UnscrambleText(std::string_view text, std::u32string* dropped = nullptr);

}  // namespace qra::shell
