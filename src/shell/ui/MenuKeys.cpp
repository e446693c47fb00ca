#include "shell/ui/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace qra::shell {
namespace {

constexpr char kFilterName[] = "MenuKeys";

// The menu bar of the innermost window part that holds the focus and has a
// bar of its own, below the top-level window (whose bar Qt serves itself).
QMenuBar* InnerMenuBar() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return nullptr;
  QWidget* const top = focus->window();
  for (QWidget* w = focus; w && w != top; w = w->parentWidget()) {
    if (auto* bar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisible()) return bar;
  }
  return nullptr;
}

// The menu (or the plain command) of `bar` whose underlined letter is the
// key pressed with Alt.
QAction* MenuFor(QMenuBar* bar, const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
  for (QAction* action : bar->actions()) {
    if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
        QKeySequence::mnemonic(action->text()) == pressed) {
      return action;
    }
  }
  return nullptr;
}

// The menu bar whose own menu `menu` is (not a submenu of one of them).
QMenuBar* BarOfMenu(const QMenu& menu) {
  for (QObject* holder : menu.menuAction()->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) return bar;
  }
  return nullptr;
}

class MenuKeysFilter : public QObject {
 public:
  explicit MenuKeysFilter(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(kFilterName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event == passing_) return false;  // the Escape handed on to its menu
    const QEvent::Type type = event->type();
    if (auto* open = qobject_cast<QMenu*>(watched); open && type == QEvent::KeyPress) {
      return CloseToControl(*open, *static_cast<QKeyEvent*>(event));
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    if (watched != QApplication::focusWidget()) return false;  // once per key, at the focused control
    auto* key = static_cast<QKeyEvent*>(event);
    QMenuBar* bar = InnerMenuBar();
    QAction* menu = bar ? MenuFor(bar, *key) : nullptr;
    if (!menu) return false;
    if (type == QEvent::ShortcutOverride) {
      // Claimed here, the key is not taken as the main window's shortcut
      // and comes back as a key press.
      key->accept();
      return true;
    }
    if (key->isAutoRepeat()) return true;
    if (menu->menu()) {
      bar->setActiveAction(menu);  // opens it, as a click on it does
    } else {
      menu->trigger();
    }
    return true;
  }

 private:
  // Escape on a menu of a menu bar: the menu closes as always, and then the
  // bar, which Qt leaves holding the keyboard for its own arrow keys until
  // a second Escape, gives it back at once to the control that had it.
  bool CloseToControl(QMenu& menu, QKeyEvent& key) {
    if (!key.matches(QKeySequence::Cancel) || !menu.isVisible()) return false;
    const QPointer<QMenuBar> bar = BarOfMenu(menu);
    if (!bar) return false;  // a submenu: Escape goes back to the menu above it
    passing_ = &key;
    QCoreApplication::sendEvent(&menu, &key);
    passing_ = nullptr;
    if (bar && bar->hasFocus()) {
      // The bar's own Escape ends its keyboard mode and puts the focus back.
      QKeyEvent cancel(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(bar, &cancel);
    }
    return true;
  }

  QEvent* passing_ = nullptr;
};

}  // namespace

void InstallMenuKeys() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<MenuKeysFilter*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new MenuKeysFilter(app));
}

}  // namespace qra::shell
