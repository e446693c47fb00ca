#pragma once
// Texts of ecliptic positions. Callers read values back out of these texts by
// character position, so their layout is fixed:
//   position text  "12° 5' 33\" Tau"  degrees within the sign, minutes,
//                                      seconds (all truncated), abbreviation
//   signed angle   "-23° 51' 14\""     for the ayanamsha
//   compact text   "12 Tau 05"         nine characters
// Texts are UTF-8; the degree sign is U+00B0.
#include <optional>
#include <string>
#include <string_view>

namespace qra::engine {

inline constexpr std::string_view kSignAbbrevList = "AriTauGemCanLeoVirLibScoSagCapAquPis";
inline constexpr std::string_view kDegreeSign = "\xC2\xB0";

// Three-letter abbreviation of sign index 0..11; empty outside that range.
std::string_view SignAbbreviation(long long signIndex);

std::string FormatSignPosition(double angle);
std::string FormatDegrees(double angle);
std::string CompactPosition(std::string_view positionText);

// Text helpers that the readers of these texts share: blanks (U+0020) removed
// from both ends, and the last n characters (code points) of a text.
std::string_view TrimBlanks(std::string_view text);
std::string_view LastChars(std::string_view text, std::size_t n);

// A number as a typed box holds it: blanks around it, an optional sign, digits
// with an optional decimal fraction ("5", "-5.5", "5.", ".5"), rounded to a
// whole number with halves to even ("4.5" 4, "5.5" 6). Nothing for any other
// text, a blank one included.
std::optional<double> RoundedNumber(std::string_view text);

}  // namespace qra::engine
