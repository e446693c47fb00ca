#include "platform/TextColour.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qra::platform {
namespace {

constexpr double kLeastContrast = 4.5;
// How much lighter than the window a style may draw a panel or tab page, as
// a contrast of the two.
constexpr double kPanelLift = 1.6;
constexpr int kShadeSteps = 64;

// What a widget was given, and the light ground a surface keeps.
constexpr char kTextColourProperty[] = "qraTextColour";
constexpr char kLightGroundProperty[] = "qraLightGround";

double Ratio(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

bool ReadsOnAll(const QColor& text, std::span<const QColor> grounds) {
  return std::all_of(grounds.begin(), grounds.end(), [&text](const QColor& ground) { return ReadsOn(text, ground); });
}

// The colour with its lightness (HSL) `lightness`, its hue and saturation
// kept.
QColor WithLightness(const QColor& colour, double lightness) {
  const QColor hsl = colour.toHsl();
  return QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), static_cast<float>(lightness)).toRgb();
}

// The grounds a widget's text stands on: the light ground of the surface it
// lies on, else the desktop's window and button colours.
std::vector<QColor> GroundsOf(const QWidget& widget) {
  for (const QWidget* w = &widget; w; w = w->parentWidget()) {
    const QVariant light = w->property(kLightGroundProperty);
    if (light.isValid()) return {light.value<QColor>()};
  }
  const QPalette& palette = widget.palette();
  return {palette.color(QPalette::Active, QPalette::Window), palette.color(QPalette::Active, QPalette::Button)};
}

void ApplyTextColour(QWidget& widget) {
  const QVariant given = widget.property(kTextColourProperty);
  if (!given.isValid()) return;
  const std::vector<QColor> grounds = GroundsOf(widget);
  const QColor shown = ReadableShade(given.value<QColor>(), grounds);
  QPalette palette = widget.palette();
  if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) &&
      palette.color(QPalette::Active, QPalette::WindowText) == shown &&
      palette.color(QPalette::Active, QPalette::Text) == shown) {
    return;
  }
  palette.setColor(QPalette::WindowText, shown);
  palette.setColor(QPalette::Text, shown);
  widget.setPalette(palette);
}

// Works a widget's text colour out again when its palette or its place
// changes (a new desktop palette, a light ground given to a surface it lies
// on).
class TextColourKeeper : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::PaletteChange:
      case QEvent::ApplicationPaletteChange:
      case QEvent::ParentChange:
        if (auto* widget = qobject_cast<QWidget*>(watched)) ApplyTextColour(*widget);
        break;
      default:
        break;
    }
    return false;
  }
};

TextColourKeeper& Keeper() {
  static auto* keeper = new TextColourKeeper;
  return *keeper;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) { return Ratio(RelativeLuminance(a), RelativeLuminance(b)); }

bool ReadsOn(const QColor& text, const QColor& ground) {
  const double textLuminance = RelativeLuminance(text);
  const double groundLuminance = RelativeLuminance(ground);
  const double panelLuminance = std::min(1.0, kPanelLift * (groundLuminance + 0.05) - 0.05);
  return Ratio(textLuminance, groundLuminance) >= kLeastContrast &&
         Ratio(textLuminance, panelLuminance) >= kLeastContrast;
}

QColor ReadableShade(const QColor& colour, std::span<const QColor> grounds) {
  if (ReadsOnAll(colour, grounds)) return colour.toRgb();
  // Lighter on grounds where white reads better than black, else darker.
  double blackLeast = 1e9;
  double whiteLeast = 1e9;
  for (const QColor& ground : grounds) {
    blackLeast = std::min(blackLeast, ContrastRatio(Qt::black, ground));
    whiteLeast = std::min(whiteLeast, ContrastRatio(Qt::white, ground));
  }
  const double end = whiteLeast > blackLeast ? 1.0 : 0.0;
  const double start = colour.toHsl().lightnessF();
  for (int step = 1; step < kShadeSteps; ++step) {
    const QColor shade = WithLightness(colour, start + (end - start) * step / kShadeSteps);
    if (ReadsOnAll(shade, grounds)) return shade;
  }
  return end > 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  if (!widget) return;
  const bool first = !widget->property(kTextColourProperty).isValid();
  widget->setProperty(kTextColourProperty, QVariant::fromValue(colour.toRgb()));
  if (first) widget->installEventFilter(&Keeper());
  ApplyTextColour(*widget);
}

QColor TextColour(const QWidget* widget) {
  if (!widget) return {};
  const QVariant given = widget->property(kTextColourProperty);
  return given.isValid() ? given.value<QColor>() : widget->palette().color(QPalette::WindowText);
}

void KeepLightGround(QWidget* surface, const QColor& ground) {
  if (!surface) return;
  // Marked first: the palette change below makes the texts on it work their
  // colours out again, against this ground.
  surface->setProperty(kLightGroundProperty, QVariant::fromValue(ground.toRgb()));
  // A box shows its text on its base; its frame and scroll bars stay the
  // desktop's.
  const bool box = qobject_cast<QAbstractScrollArea*>(surface) != nullptr;
  QPalette palette = surface->palette();
  palette.setColor(box ? QPalette::Base : QPalette::Window, ground);
  palette.setColor(box ? QPalette::Text : QPalette::WindowText, Qt::black);
  surface->setPalette(palette);
}

}  // namespace qra::platform
