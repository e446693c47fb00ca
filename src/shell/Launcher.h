#pragma once
// The calculators as the launcher knows them: the six launch entries (button
// caption, link caption, input window and its caption) and the fourteen
// calculator windows that every launch clears, in the order they are cleared.
// Windows are named; the calculator code registers each window class under
// that name (QRA_REGISTER_FORM in platform/Form.h).
#include <array>
#include <optional>
#include <string_view>

namespace qra::shell {

struct LaunchEntry {
  std::string_view buttonCaption;  // cmdCallMainForm(index)
  std::string_view linkCaption;    // lblCaptions(index + 3)
  std::string_view windowName;     // the input window launched
  std::string_view windowCaption;  // its caption
};

inline constexpr std::array<LaunchEntry, 6> kLaunchEntries{{
    {"Janam Kundali", "Quarvel Janam Kundali", "frmMainJanam", "Quarvel Janam Kundali"},
    {"Divisional Chart", "Quarvel Divisional Chart", "frmDivisionalMain", "Quarvel Revoz Astrology Divisional Charts"},
    {"Muhurtha", "Quarvel Muhurtha", "frmMuhurthaMain", "Quarvel Dadevovu Duvizevod"},
    {"Rashi", "Quarvel Rashi", "frmMainRashi", "Quarvel Rashi"},
    {"Lagna", "Quarvel Lagna", "frmMainLagna", "Quarvel Lagna"},
    {"Nakshatra", "Quarvel Nakshatra", "frmMainNakshatra", "Quarvel Nakshatra"},
}};

inline constexpr std::array<std::string_view, 14> kCalculatorWindows{
    "frmDivisionalDisplay", "frmMainJanam",       "frmMainLagna",   "frmMuhurthaMain", "frmMainNakshatra",
    "frmMainRashi",         "frmDivisionalMain",  "frmResultLagna", "frmResultNakshatra", "frmResultRashi",
    "frmDisplayJanam",      "frmSaveLagna",       "frmSaveNakshatra", "frmSaveRashi"};

// The caption links lblCaptions 3..8 launch entries 0..5; the other captions
// (0, 1, 2, 9) launch nothing.
inline constexpr std::optional<int> LaunchIndexOfCaption(int captionIndex) {
  if (captionIndex >= 3 && captionIndex <= 8) return captionIndex - 3;
  return std::nullopt;
}

}  // namespace qra::shell
