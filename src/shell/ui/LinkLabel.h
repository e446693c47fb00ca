#pragma once
// A label that acts as a link: it reports clicks and pointer moves and shows
// the hand pointer. Used by the launcher captions, the advert lines and the
// link labels of the About window and the exit screen.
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
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace qra::shell
