#pragma once
// A label that acts as a link: like a button, it is clicked when the left
// button is pressed on it and released over it (the click comes at the
// release; releasing elsewhere clicks nothing). It reports pointer moves and
// shows the hand pointer. Every link label is meant to be one of these: the
// launcher captions, the advert lines, the links of the About window, the
// exit screen, the place-search window and the calculator windows.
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

 private:
  bool pressed_ = false;  // the left button went down on the label
};

}  // namespace qra::shell
