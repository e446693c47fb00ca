#include "platform/IndicatorStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/TextColour.h"

namespace qra::platform {
namespace {

constexpr int kMixSteps = 64;
// How far toward the text colour the frames and group boxes a control lies
// in may shade the window's colour (Qt's own style draws them about 1%
// darker, twice over in nested frames).
constexpr double kPanelShade = 0.05;

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  const auto channel = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

double LeastContrast(const QColor& colour, std::span<const QColor> grounds) {
  double least = 1e9;
  for (const QColor& ground : grounds) least = std::min(least, ContrastRatio(colour, ground));
  return least;
}

bool Keyed(const QStyleOption& option) {
  return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

// The colour group the item views paint a selected item's ground in.
QPalette::ColorGroup ItemGroup(const QStyleOption& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The colour Qt's own style outlines the indicator of a control that has
// the keyboard in: the highlight a fifth darker, and where that keeps an
// HSV value above 160, the same hue and saturation at an HSL lightness of
// 160.
QColor StylesKeyedOutline(const QColor& highlight) {
  QColor outline = highlight.darker(125);
  if (outline.value() > 160) outline.setHsl(outline.hslHue(), outline.hslSaturation(), 160);
  return QColor::fromRgb(outline.rgb());  // as the picture holds it, 8 bits a channel
}

// Whether `style` is Qt's own (Fusion), or a proxy of it.
bool IsQtsOwn(const QStyle* style) {
  while (style) {
    if (style->inherits("QFusionStyle")) return true;
    const auto* proxy = qobject_cast<const QProxyStyle*>(style);
    style = proxy ? proxy->baseStyle() : nullptr;
  }
  return false;
}

class IndicatorStyle : public QProxyStyle {
 public:
  explicit IndicatorStyle(QStyle* base) : QProxyStyle(base), outlined_(IsQtsOwn(base)) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (!outlined_) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    switch (element) {
      case PE_IndicatorCheckBox:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A list item's box comes here from its own element, below.
        if (!inItemCheck_) OutlineControlIndicator(*option, *painter, false);
        return;
      case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        OutlineControlIndicator(*option, *painter, true);
        return;
      case PE_IndicatorItemViewItemCheck: {
        const bool outer = inItemCheck_;
        inItemCheck_ = true;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        inItemCheck_ = outer;
        OutlineItemIndicator(*option, *painter);
        return;
      }
      default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
  }

 private:
  // A check box or option button on the window: its ground is the window,
  // or a frame's shade of it, its inside the base.
  static void OutlineControlIndicator(const QStyleOption& option, QPainter& painter, bool round) {
    if (!(option.state & State_Enabled)) return;
    const QPalette& palette = option.palette;
    const QColor window = palette.color(QPalette::Window);
    const QColor ink = palette.color(QPalette::WindowText);
    const std::vector<QColor> grounds{window, palette.color(QPalette::Base), Mixed(window, ink, kPanelShade)};
    if (!Keyed(option)) {
      Draw(option.rect, IndicatorOutline(grounds.front(), ink, grounds), round, painter);
      return;
    }
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor outline = KeyedIndicatorOutline(highlight, ink, grounds);
    // The style's own box covers its pixels wholly and stays; its circle,
    // one pixel wide, covers none of them wholly and is drawn again wider.
    if (round || outline != StylesKeyedOutline(highlight)) Draw(option.rect, outline, round, painter);
  }

  // A list item's box: on the list's base (or its other row colour), or on
  // the highlight of a selected item.
  static void OutlineItemIndicator(const QStyleOption& option, QPainter& painter) {
    if (!(option.state & State_Enabled)) return;
    const QPalette& palette = option.palette;
    std::vector<QColor> grounds{palette.color(QPalette::Base)};
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
        item && (item->features & QStyleOptionViewItem::Alternate)) {
      grounds.push_back(palette.color(QPalette::AlternateBase));
    }
    if (option.state & State_Selected) grounds.push_back(palette.color(ItemGroup(option), QPalette::Highlight));
    Draw(option.rect, IndicatorOutline(grounds.front(), palette.color(QPalette::Text), grounds), false, painter);
  }

  // Over the outline Qt's own style draws: a box on the rectangle's edge
  // pixels, a circle one pixel right of and below the rectangle's middle.
  // The circle's line is half a pixel wider than the style's: a smoothed
  // line one pixel wide covers no pixel of a small circle wholly, so none
  // would show the colour itself; one and a half covers those at its sides,
  // top and bottom.
  static void Draw(const QRect& rect, const QColor& colour, bool round, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, round ? 1.5 : 1.0));
    if (round) {
      const QPointF centre = QPointF(rect.center()) + QPointF(1, 1);
      const double radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
      painter.drawEllipse(centre, radius, radius);
    } else {
      painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
  }

  // Where Qt's own style draws the indicators; another (a desktop's own)
  // draws them its own way, at other places, and keeps them.
  const bool outlined_;
  // Painting happens on the GUI thread only.
  mutable bool inItemCheck_ = false;
};

}  // namespace

QColor IndicatorOutline(const QColor& from, const QColor& to, std::span<const QColor> grounds) {
  for (int step = 0; step <= kMixSteps; ++step) {
    const QColor mixed = Mixed(from, to, static_cast<double>(step) / kMixSteps);
    if (LeastContrast(mixed, grounds) >= kIndicatorContrast) return mixed;
  }
  const QColor white(Qt::white);
  const QColor black(Qt::black);
  return LeastContrast(white, grounds) > LeastContrast(black, grounds) ? white : black;
}

QColor KeyedIndicatorOutline(const QColor& highlight, const QColor& ink, std::span<const QColor> grounds) {
  const QColor own = StylesKeyedOutline(highlight);
  if (LeastContrast(own, grounds) >= kIndicatorContrast) return own;
  return IndicatorOutline(highlight, ink, grounds);
}

void UseIndicatorStyle() {
  QStyle* current = QApplication::style();
  if (dynamic_cast<IndicatorStyle*>(current)) return;
  // The proxy takes the application's style over, so setting it does not
  // delete the style it wraps.
  QApplication::setStyle(new IndicatorStyle(current));
}

}  // namespace qra::platform
