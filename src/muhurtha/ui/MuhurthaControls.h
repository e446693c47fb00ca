#pragma once
// Building blocks of the Muhurtha windows: controls named and placed at fixed
// positions given in pixels of a 96 dpi screen (15 twips each), converted to
// the screen in use so the windows keep their proportions.
#include <QRect>
#include <QScrollArea>
#include <QString>

#include "shell/ui/LinkLabel.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qra::muhurtha::ui {

// Pixels of a 96 dpi screen to pixels of this screen.
int Px(int pixelsAt96Dpi);
QRect PxRect(int left, int top, int width, int height);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect);
// A label of several lines that wraps its words.
QLabel* MakeParagraph(QWidget* parent, const QString& name, const QString& text, const QRect& rect);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QRect& rect, int maxLength = 0);
// A pick-only list (the user chooses an entry and cannot type one).
QComboBox* MakeList(QWidget* parent, const QString& name, const QRect& rect);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& rect);
// A thin horizontal line.
QFrame* MakeLine(QWidget* parent, const QString& name, const QRect& rect);
// A link label (hand pointer, acts on a click): blue and underlined for a web
// link, plain for a label that only reacts to the pointer.
shell::LinkLabel* MakeLinkLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect);
shell::LinkLabel* MakeClickableLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect);

// A paragraph of wrapped text in a panel that scrolls it up and down. The
// label fills the panel's width and is as high as its text, also for a text
// set while the panel is hidden (its page not in front): Qt tells a scroll
// area that its widget wants another size only while the area is on screen,
// so the panel fits its label again whenever it is shown.
// The panel is a stop of the Tab order and shows a frame in the highlight
// colour round the whole of it while it has the focus; then the arrow keys,
// Page Up and Page Down scroll it, Home to its first line, End to its last.
class ScrollingParagraph : public QScrollArea {
  Q_OBJECT

 public:
  ScrollingParagraph(QWidget* parent, const QString& name, const QString& labelName, const QString& text,
                     const QRect& rect);

  QLabel* Label() const { return label_; }
  // A new text, shown from its first line.
  void ShowText(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label_;
};

// The text colour of a label: shown as given where it reads on the label's
// ground, else in a shade of it that does (platform/TextColour.h); ForeColor
// is the colour given.
void SetForeColor(QWidget* widget, const QColor& color);
QColor ForeColor(const QWidget* widget);

}  // namespace qra::muhurtha::ui
