#include "shell/ui/LinkLabel.h"

#include <QMouseEvent>
#include <utility>

namespace qra::shell {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

void LinkLabel::SetUnderline(bool underline) {
  QFont f = font();
  if (f.underline() == underline) return;
  f.setUnderline(underline);
  setFont(f);
}

// Presses and releases belong to the label alone; they do not reach the
// window beneath.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint())) emit clicked();
}

// The move belongs to the label alone; it does not reach the page beneath.
void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit mouseMoved();
}

}  // namespace qra::shell
