#include "shell/ui/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "shell/ui/EnterKey.h"

namespace qra::shell {
namespace {

bool IsSpace(const QKeyEvent& key) { return key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier; }

}  // namespace

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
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

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(*event)) {
    event->accept();
    if (!event->isAutoRepeat()) emit clicked();
    return;
  }
  if (IsSpace(*event)) {
    event->accept();
    if (!event->isAutoRepeat()) spacePressed_ = true;
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    event->accept();
    if (!event->isAutoRepeat() && std::exchange(spacePressed_, false)) emit clicked();
    return;
  }
  QLabel::keyReleaseEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

// Space pressed here and released after the focus has gone clicks nothing.
void LinkLabel::focusOutEvent(QFocusEvent* event) {
  spacePressed_ = false;
  QLabel::focusOutEvent(event);
  update();
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qra::shell
