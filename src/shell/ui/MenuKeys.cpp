#include "shell/ui/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <utility>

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
    if (event == passing_) return false;  // a key handed on by this filter
    const QEvent::Type type = event->type();
    if (auto* open = qobject_cast<QMenu*>(watched); open && type == QEvent::KeyPress) {
      auto& key = *static_cast<QKeyEvent*>(event);
      if (CloseToControl(*open, key)) return true;
      if (MayTakeTheBarOn(*open, key)) BarTakesTheKeyboard(*open);
      return false;
    }
    if (type == QEvent::MouseButtonPress) {
      ClickElsewhere(watched, *static_cast<QMouseEvent*>(event));
      return false;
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
    Pass(menu, key);
    if (bar && bar->hasFocus()) EndTheBarsKeyboardUse(*bar);
    return true;
  }

  // Left, Right, Tab and Backtab on a menu of a bar go on along the bar to
  // the menu or the plain command beside it, unless Right opens a submenu.
  static bool MayTakeTheBarOn(const QMenu& menu, const QKeyEvent& key) {
    switch (key.key()) {
      case Qt::Key_Right: {
        const QAction* current = menu.activeAction();
        return !(current && current->menu() && current->isEnabled());
      }
      case Qt::Key_Left:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return true;
      default:
        return false;
    }
  }

  // A key is about to take the bar on from its menu, opened by Alt and its
  // letter (above) or with the mouse, while the control still has the
  // keyboard. Moving on, the bar leaves the keyboard where it was while the
  // menu was open: landing on a plain command ("&Donate"), the keys would be
  // back on the control with the command still shown selected, and the bar,
  // still counting itself as showing a menu, would open one under the mere
  // pointer later on. So the bar takes the keyboard first, in Qt's own
  // keyboard mode, as a plain Qt main window's bar does at Alt and a letter:
  // then Return runs the command, the arrow keys go on along the bar, and
  // Escape, a command run or a click elsewhere give the keys back to the
  // control. Qt puts a bar in that mode when Escape closes one of its menus
  // (the bar keeps the menu selected and remembers the control); Down on the
  // bar opens the menu again, and its selected item is put back. No event
  // runs in between, so the menu is not drawn again.
  void BarTakesTheKeyboard(QMenu& menu) {
    QMenuBar* bar = BarOfMenu(menu);
    if (!bar || bar->hasFocus() || !menu.isVisible() ||
        !bar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar)) {
      return;
    }
    const QPointer<QAction> selected = menu.activeAction();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Pass(menu, escape);
    if (!bar->hasFocus() || QApplication::activePopupWidget()) return;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    Pass(*bar, down);
    if (QApplication::activePopupWidget() == &menu) menu.setActiveAction(selected);
  }

  // A press of the mouse button anywhere but on the bar that holds the
  // keyboard (with no menu of it open) ends the bar's keyboard use: the keys
  // are back on the control before the click goes where it goes. The window
  // system's press reaches the window first, before Qt gives the focus to
  // what is under the pointer.
  void ClickElsewhere(QObject* watched, const QMouseEvent& press) {
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar || QApplication::activePopupWidget()) return;
    auto* clicked = qobject_cast<QWidget*>(watched);
    if (!clicked && watched->isWindowType()) clicked = QApplication::widgetAt(press.globalPosition().toPoint());
    if (!clicked || clicked == bar || bar->isAncestorOf(clicked)) return;
    EndTheBarsKeyboardUse(*bar);
  }

  // The bar's own Escape ends its keyboard use: nothing stays selected, and
  // the keyboard, where the bar still has it, goes back to the control.
  void EndTheBarsKeyboardUse(QMenuBar& bar) {
    QKeyEvent cancel(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Pass(bar, cancel);
  }

  // Sends `key` to `receiver` past this filter.
  void Pass(QObject& receiver, QKeyEvent& key) {
    QEvent* const outer = std::exchange(passing_, &key);
    QCoreApplication::sendEvent(&receiver, &key);
    passing_ = outer;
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
