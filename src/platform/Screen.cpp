#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/Twips.h"

namespace qra::platform {
namespace {

std::optional<ScreenMetrics>& Override() {
  static std::optional<ScreenMetrics> metrics;
  return metrics;
}

}  // namespace

ScreenMetrics CurrentScreen() {
  if (Override()) return *Override();
  ScreenMetrics metrics{1024, 768, 96.0, 96.0};
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    metrics.widthPixels = screen->geometry().width();
    metrics.heightPixels = screen->geometry().height();
    metrics.dpiX = screen->logicalDotsPerInchX();
    metrics.dpiY = screen->logicalDotsPerInchY();
  }
  return metrics;
}

void SetScreenOverride(std::optional<ScreenMetrics> metrics) { Override() = metrics; }

double TwipsPerPixelX() { return TwipsPerPixelAt(CurrentScreen().dpiX); }
double TwipsPerPixelY() { return TwipsPerPixelAt(CurrentScreen().dpiY); }

double ScreenWidthTwips() { return CurrentScreen().widthPixels * TwipsPerPixelX(); }
double ScreenHeightTwips() { return CurrentScreen().heightPixels * TwipsPerPixelY(); }

double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }

}  // namespace qra::platform
