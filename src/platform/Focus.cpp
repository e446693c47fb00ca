#include "platform/Focus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace qra::platform {
namespace {

// A widget over the whole control that paints only its edge, shown while the
// control has the focus.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* control) : QWidget(control), control_(control) {
    setObjectName(control->objectName() + QStringLiteral("_FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != control_) return false;
    switch (event->type()) {
      case QEvent::FocusIn:
        // Raised each time: a scroll bar made meanwhile stays beneath.
        setGeometry(control_->rect());
        raise();
        show();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Resize:
        setGeometry(control_->rect());
        break;
      default:
        break;
    }
    return false;
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const qreal half = kFocusFrameWidth / 2.0;
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }

 private:
  QWidget* control_;
};

// Whether a modal window keeps `window` from taking the keyboard: the modal
// window on top, unless `window` is that window or one opened from it; a
// window-modal one only over the windows it was opened from.
bool BlockedByAModalWindow(const QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  for (const QWidget* w = window; w; w = w->parentWidget()) {
    if (w == modal) return false;
  }
  if (modal->windowModality() != Qt::WindowModal) return true;
  for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) {
    if (w->window() == window) return true;
  }
  return false;
}

// The control ReturnFocusTo gave the keyboard back to, while its window has
// yet to become active; null once a control of the program has the keyboard.
QPointer<QWidget>& ControlAwaitingActivation() {
  static QPointer<QWidget> control;
  static const bool watched = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* /*old*/, QWidget* now) {
      if (now) ControlAwaitingActivation() = nullptr;
    });
    return true;
  }();
  (void)watched;
  return control;
}

}  // namespace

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
  // A Tab stop for the moment: setTabOrder then sees the window between two
  // controls and moves the second one (Focus.h says why).
  const Qt::FocusPolicy policy = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
  window->setFocusPolicy(policy);
}

void ShowFocusFrame(QWidget* control) {
  if (control) new FocusFrame(control);
}

// The style draws the focus of buttons, check boxes and tabs only in a
// window where the keyboard has moved the focus since it was shown.
void ShowFocusAtOnce(QWidget* window) {
  if (window) window->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool ReturnFocusTo(QWidget* control) {
  if (!control || !control->isVisible() || !control->isEnabled()) return false;
  QWidget* const window = control->window();
  // Behind a modal window the control is only marked as its window's focus:
  // the window system would hand the activation on to the modal window.
  const bool blocked = BlockedByAModalWindow(window);
  if (!blocked) window->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
  if (!blocked && QApplication::focusWidget() != control) ControlAwaitingActivation() = control;
  return !blocked;
}

QWidget* FocusedOrAwaitingControl() {
  QWidget* const focus = QApplication::focusWidget();
  if (focus && focus->isVisible()) return focus;
  QWidget* const awaiting = ControlAwaitingActivation();
  if (awaiting && awaiting->isVisible() && awaiting->isEnabled()) return awaiting;
  return focus;
}

FocusReturn::FocusReturn() : control_(FocusedOrAwaitingControl()) {}

}  // namespace qra::platform
