#pragma once
// Text colours that keep reading on what they are drawn on, whatever palette
// the desktop gives the program (a dark theme gives every program light text
// on dark grounds).
//
// A text reads on a ground when the contrast of their relative luminances,
// (L1 + 0.05) / (L2 + 0.05), is at least 4.5:1, on that ground and on one up
// to 1.6 times as light: styles draw tab pages and panels lighter than the
// window they lie in (Fusion's tab page on a dark window by about that much).
//
// A control whose text has a colour of its own (a heading, a link, a value)
// gets it through SetTextColour: the colour itself where it reads on the
// ground the control stands on, else the nearest shade of it that does, of
// the same hue, lighter on a dark ground and darker on a light one; worked
// out again whenever the palette changes. The ground is the desktop's (its window and button
// colours) unless the control lies on a light ground of the program's own.
//
// A box or surface whose texts keep colours chosen for paper (the rich-text
// reports, the pictures the program draws behind texts) keeps that light
// ground whatever the desktop (KeepLightGround), its texts black: a text box
// its base, leaving its frame and scroll bars to the desktop, any other
// widget its window colour.
//
//   qra::platform::KeepLightGround(reportBox);                    // white, black text
//   qra::platform::SetTextColour(heading, QColor(128, 0, 0));     // dark red where it reads
#include <QColor>
#include <span>

class QWidget;

namespace qra::platform {

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// Whether a text in `text` reads on `ground`, as above.
bool ReadsOn(const QColor& text, const QColor& ground);

// `colour` where it reads on every one of `grounds`, else the first shade of
// it that does: its hue and saturation with its lightness raised (on grounds
// where white reads better than black) or lowered in 64 steps, at last white
// or black.
QColor ReadableShade(const QColor& colour, std::span<const QColor> grounds);

// Gives the widget's text (its window text and text colours) `colour`, or
// the readable shade of it on the widget's ground.
void SetTextColour(QWidget* widget, const QColor& colour);
// The colour SetTextColour gave the widget (not its shade); the window text
// colour of any other widget.
QColor TextColour(const QWidget* widget);

// `surface` and what lies on it keep a light ground of their own: base (of
// a text box) or window `ground`, text or window text black.
void KeepLightGround(QWidget* surface, const QColor& ground = QColor(255, 255, 255));

}  // namespace qra::platform
