#include "platform/Focus.h"

#include <QApplication>

namespace qra::platform {

QWidget* FirstField(QWidget* page) {
  if (!page) return nullptr;
  // The window's Tab order is one ring through all its controls.
  QWidget* const start = page->window();
  for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
    if (w == page || !page->isAncestorOf(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) continue;
    if (w->isEnabled() && w->isVisibleTo(page)) return w;
  }
  return nullptr;
}

void FocusFirstField(QWidget* page) {
  if (QWidget* field = FirstField(page)) field->setFocus(Qt::OtherFocusReason);
}

void SetTabOrder(QWidget* window, const std::vector<QWidget*>& controls) {
  if (!window) return;
  // setTabOrder moves only widgets that take the focus: the window takes it
  // for the moment, to stand right before the first control.
  const Qt::FocusPolicy policy = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  QWidget* previous = window;
  for (QWidget* control : controls) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
  window->setFocusPolicy(policy);
}

void ReturnFocusTo(QWidget* control) {
  if (!control || !control->isVisible() || !control->isEnabled()) return;
  control->window()->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

FocusReturn::FocusReturn() : control_(QApplication::focusWidget()) {}

}  // namespace qra::platform
