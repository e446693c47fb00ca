#pragma once
// A label that acts as a link: like a button, it is clicked when the left
// button is pressed on it and released over it (the click comes at the
// release; releasing elsewhere clicks nothing). It reports pointer moves and
// shows the hand pointer. Every link label is meant to be one of these: the
// launcher captions, the advert lines, the links of the About window, the
// exit screen, the place-search window and the calculator windows.
//
// It is a stop of the Tab order, like a button (a click gives it the focus
// too), shows a dotted frame in its text colour while it has the focus, and
// is clicked from the keyboard as a button is: Space at its release, Return
// or keypad Enter (without Ctrl, Alt or Shift) at its press; a key that
// repeats while held down clicks nothing more. A label that only looks like
// the links around it and does nothing is taken out of the Tab order with
// setFocusPolicy(Qt::NoFocus).
//
//   auto* link = new qra::shell::LinkLabel("lblHomePage", text, parent);
//   connect(link, &qra::shell::LinkLabel::clicked, [] { qra::shell::GoToHomePage(); });
#include <QLabel>

namespace qra::shell {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& objectName, const QString& text, QWidget* parent);

  void SetUnderline(bool underline);
  bool Underline() const { return font().underline(); }

 signals:
  void clicked();
  void mouseMoved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;       // the left button went down on the label
  bool spacePressed_ = false;  // Space went down while the label had the focus
};

}  // namespace qra::shell
