#include "shell/ui/LinkLabel.h"

#include <QMouseEvent>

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

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit clicked();
}

// The move belongs to the label alone; it does not reach the page beneath.
void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit mouseMoved();
}

}  // namespace qra::shell
