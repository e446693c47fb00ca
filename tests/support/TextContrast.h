#pragma once
// How well the texts of a window read on what they are drawn on, measured on
// the window as it is drawn: the window is grabbed to a picture, and for every
// text shown the colour it is drawn in is held against the colour of most of
// the pixels where it stands (its ground), by the contrast ratio of their
// relative luminances (WCAG 2: (L1 + 0.05) / (L2 + 0.05), at least 4.5:1 for
// body text).
//
// The texts are those of the controls the windows use: labels (plain or rich
// text, each run of rich text with its own colour), buttons, check boxes and
// option buttons, single-line boxes, lists that cannot be typed into, group
// box captions, tabs, every run of text of a rich-text or plain-text box (its
// own colour and ground where it has them, else the box's text colour on the
// box's ground) and the highlighted addresses in such a box, and the items of
// a list. A disabled control is left out, as the rule leaves it out; so is a
// control covered by another one or on a page not in front, and a selected
// item of a list (drawn in the desktop's own selection colours).
//
//   const std::vector<qra::test::ShownText> texts = qra::test::ShownTexts(*form);
//   for (const auto& text : texts) EXPECT_GE(text.Ratio(), 4.5) << text.Describe();
//
// The indicators that show a control's state are measured on the picture
// too: the box of a check box, the circle of an option button and the box of
// a list item that can be ticked, each where the style puts it. An indicator
// stands out as much as more than half the pixels of its outline do at least
// (their median) from the ground around it (the colour of most pixels of a
// rim two pixels wide just outside its rectangle); at least 3:1 for the parts
// of a control that show its state (WCAG 2, non-text contrast). The
// outline's pixels are those Qt's own style (Fusion) draws it on: the edge
// pixels of a box's rectangle, and for a circle the pixels whose centres lie
// within half a pixel of its line. An outline drawn a pixel off, or in a
// line that covers half of each of those pixels, leaves the ground, or a mix
// of the ground and its colour, on at least half of them.
//
//   for (const auto& shown : qra::test::ShownIndicators(*form)) EXPECT_GE(shown.Ratio(), 3.0) << shown.Describe();
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace qra::test {

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(const QColor& colour);
double Contrast(const QColor& a, const QColor& b);

// One text as the window shows it.
struct ShownText {
  QString where;  // the control's name, and the tab, item or run of text
  QString text;
  QColor ink;     // the colour it is drawn in
  QColor ground;  // the colour it is drawn on

  double Ratio() const { return Contrast(ink, ground); }
  std::string Describe() const;
};

// One indicator of a control's state, as the window shows it.
struct ShownIndicator {
  QString where;  // the control's name, and the item
  bool ticked = false;
  QColor outline;  // the median pixel of its outline
  QColor ground;   // the colour around it

  double Ratio() const { return Contrast(outline, ground); }
  std::string Describe() const;
};

// Light text on dark grounds, as a desktop with a dark theme gives every Qt
// program (the grounds of a desktop where the reports could not be read:
// windows #2d2d2d, boxes #1d1d1d).
QPalette DarkDesktopPalette();

// The desktop's palette on the application, as a desktop theme sets it, for
// the life of this object; then the one before.
class DesktopPalette {
 public:
  explicit DesktopPalette(const QPalette& palette);
  ~DesktopPalette();
  DesktopPalette(const DesktopPalette&) = delete;
  DesktopPalette& operator=(const DesktopPalette&) = delete;

 private:
  QPalette before_;
};

// The colour of most pixels of `area` (window coordinates) that `widget`
// shows, in the window's picture: without the edges of the area, where
// frames and focus marks are drawn, and without the pixels of the colour
// `ink` (those of a large text on a ground shaded from top to bottom could
// be the most) unless there are no others.
QColor GroundIn(const QImage& picture, const QWidget& widget, const QRect& area,
                const std::optional<QColor>& ink = std::nullopt);

// Every indicator of a check box, option button or list item that can be
// ticked of `root` and of the controls in it that is on the screen, measured
// on a picture of its window; a disabled control is left out, as for texts.
std::vector<ShownIndicator> ShownIndicators(QWidget& root);

// Every text of `root` and of the controls in it that is on the screen,
// measured on a picture of its window. `ownTexts` adds the texts of a
// control the window draws itself (given the control and the picture), or
// returns false to leave the control to the ordinary rules.
using OwnTexts = std::function<bool(const QWidget&, const QImage&, std::vector<ShownText>&)>;
std::vector<ShownText> ShownTexts(QWidget& root, const OwnTexts& ownTexts = {});

}  // namespace qra::test
