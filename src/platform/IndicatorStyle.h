#pragma once
// The indicators that show a control's state (Qt's word for the box of a
// check box, the circle of an option button, the box of a list item that can
// be ticked) stand out from what they are drawn on at least 3:1, on any
// desktop palette.
//
// Qt's own style (Fusion) draws their outlines a shade off the window
// colour: 1.2:1 on a dark desktop's window, and a list item's box all but
// vanishes in its list; 1.7:1 on a light desktop. The program's style lets
// it draw each such indicator (its ground, tick, dot, pressed look), then
// draws the outline again, ticked or not, in the faintest mix of the ground
// and the text colour (window text for a control on the window, text for a
// list item) that stands 3:1 from the ground around the indicator and from
// the indicator's own inside. The outline of the control that has the
// keyboard keeps the style's colour where it stands out, else it is the
// highlight colour mixed with the text colour; a box keeps the style's own
// outline, a circle is drawn again as the others are (the style's line, one
// pixel wide, covers no pixel of a small circle wholly, so its pixels show
// a mix of the colour and the ground). A disabled control keeps the style's
// faint look. The colours are taken from the palette of each painting, so
// the indicators follow the desktop when its theme changes. A desktop's own
// style (as KDE's Breeze) draws its indicators its own way, and keeps them.
//
//   qra::platform::UseIndicatorStyle();  // once the QApplication is made
#include <QColor>
#include <span>

namespace qra::platform {

inline constexpr double kIndicatorContrast = 3.0;

// The faintest colour on the way from `from` to `to` (mixed in 64 steps)
// that stands at least kIndicatorContrast from every one of `grounds`: `from`
// itself where it does; where not even `to` does, white or black, whichever
// stands out more.
QColor IndicatorOutline(const QColor& from, const QColor& to, std::span<const QColor> grounds);

// The outline of the indicator of a control that has the keyboard: the
// colour Qt's own style draws it in (the highlight a fifth darker; where
// that keeps an HSV value above 160, its hue and saturation at an HSL
// lightness of 160) where that stands kIndicatorContrast from every one of
// `grounds`, else IndicatorOutline from the highlight to `ink`.
QColor KeyedIndicatorOutline(const QColor& highlight, const QColor& ink, std::span<const QColor> grounds);

// Puts the program's style around the application's style (the desktop's,
// or the one asked for with -style or QT_STYLE_OVERRIDE); again is a no-op.
void UseIndicatorStyle();

}  // namespace qra::platform
