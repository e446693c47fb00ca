#pragma once
// The primary screen in twips (1440 per inch, from the screen's logical dots
// per inch). Windows place themselves with these numbers; Form (Form.h) gives
// each window's own left, top, width and height in twips.
//
// Tests can pretend a screen of a given size (SetScreenOverride), e.g. 1024
// pixels at 96 dpi, which is 15360 twips wide.
#include <optional>

namespace qra::platform {

struct ScreenMetrics {
  int widthPixels = 0;
  int heightPixels = 0;
  double dpiX = 96.0;  // logical dots per inch
  double dpiY = 96.0;
};

// The screen in use: the override when one is set, else the primary screen.
ScreenMetrics CurrentScreen();

// Pretend a screen (tests); std::nullopt goes back to the real one.
void SetScreenOverride(std::optional<ScreenMetrics> metrics);

double TwipsPerPixelX();
double TwipsPerPixelY();

// The screen's width and height in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

// Conversions; twips to pixels round to the nearest pixel.
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

}  // namespace qra::platform
