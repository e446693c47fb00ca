#include "shell/ui/EnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace qra::shell {
namespace {

constexpr char kFilterName[] = "EnterKeyForButtons";

// A button on a toolbar; the tool buttons of dialogs (a file dialog's
// folder buttons) leave Enter to the dialog's default button, as they did.
bool IsToolbarButton(QObject* watched) {
  auto* button = qobject_cast<QToolButton*>(watched);
  return button && qobject_cast<QToolBar*>(button->parentWidget());
}

// The command button (a push button or a toolbar button) an Enter key press
// should click, or nullptr.
QAbstractButton* ButtonToPress(QObject* watched, const QKeyEvent& key) {
  if (!IsPlainEnter(key)) return nullptr;
  if (!qobject_cast<QPushButton*>(watched) && !IsToolbarButton(watched)) return nullptr;
  auto* button = static_cast<QAbstractButton*>(watched);
  if (!button->hasFocus() || !button->isEnabled() || !button->isVisible()) return nullptr;
  return button;
}

class EnterKeyFilter : public QObject {
 public:
  explicit EnterKeyFilter(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(kFilterName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    QAbstractButton* button = ButtonToPress(watched, key);
    if (!button) return false;
    if (!key.isAutoRepeat()) button->click();
    return true;
  }
};

}  // namespace

bool IsPlainEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void InstallEnterKeyForButtons() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<EnterKeyFilter*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new EnterKeyFilter(app));
}

}  // namespace qra::shell
