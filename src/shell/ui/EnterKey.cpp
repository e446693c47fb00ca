#include "shell/ui/EnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace qra::shell {
namespace {

constexpr char kFilterName[] = "EnterKeyForButtons";

// The push button an Enter key press should click, or nullptr.
QPushButton* ButtonToPress(QObject* watched, const QKeyEvent& key) {
  if (!IsPlainEnter(key)) return nullptr;
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible()) return nullptr;
  return button;
}

class EnterKeyFilter : public QObject {
 public:
  explicit EnterKeyFilter(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(kFilterName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    QPushButton* button = ButtonToPress(watched, key);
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
