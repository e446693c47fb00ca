#pragma once
// Twips: the program measures windows in twips, 1440 to the inch. One pixel is
// 1440 / (logical dots per inch) twips, 15 on a 96-dpi screen. These helpers
// hold the arithmetic only; Screen.h reads the real screen.
namespace qra::platform {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips in one pixel at the given logical dots per inch (96 when dpi <= 0).
constexpr double TwipsPerPixelAt(double dpi) { return kTwipsPerInch / (dpi > 0.0 ? dpi : 96.0); }

// The calculators' placement rule: centred on the screen width. The result
// keeps its fraction, as the windows compute it; the window rounds to pixels.
constexpr double CentredLeft(double screenWidthTwips, double windowWidthTwips) {
  return (screenWidthTwips - windowWidthTwips) / 2.0;
}

}  // namespace qra::platform
