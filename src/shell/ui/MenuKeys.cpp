#include "shell/ui/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyle>
#include <QWidget>
#include <utility>

namespace qra::shell {
namespace {

constexpr char kFilterName[] = "MenuKeys";

// The menu bar of the window the user is in: the bar of the innermost part
// of the focused window that has a bar of its own, below the top-level
// window. That is a calculator window's bar while the focus is in it, and
// the main window's own bar (inside the main window) on the launcher.
QMenuBar* BarInUse() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return nullptr;
  QWidget* const top = focus->window();
  for (QWidget* w = focus; w && w != top; w = w->parentWidget()) {
    if (auto* bar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisible()) return bar;
  }
  return nullptr;
}

// Whether `bar` shows a menu or a plain command whose underlined letter,
// with Alt, makes `keys`.
bool HoldsTheLetter(const QMenuBar& bar, const QKeySequence& keys) {
  if (keys.isEmpty()) return false;
  for (QAction* action : bar.actions()) {
    if (action->isVisible() && !action->isSeparator() && QKeySequence::mnemonic(action->text()) == keys) return true;
  }
  return false;
}

// The menu bar whose own menu `menu` is (not a submenu of one of them).
QMenuBar* BarOfMenu(const QMenu& menu) {
  for (QObject* holder : menu.menuAction()->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) return bar;
  }
  return nullptr;
}

// Whether the style lets the keyboard work a menu bar (arrow keys, Return).
bool KeyboardWorksTheBar(const QMenuBar& bar) {
  return bar.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &bar) != 0;
}

// Selects the first item of `menu` that can be chosen, as an arrow key that
// moves the bar on to a menu does.
void SelectFirstItem(QMenu& menu) {
  for (QAction* item : menu.actions()) {
    if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
      menu.setActiveAction(item);
      return;
    }
  }
}

class MenuKeysFilter : public QObject {
 public:
  explicit MenuKeysFilter(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(kFilterName)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event == passing_) return false;  // handed on by this filter
    switch (event->type()) {
      case QEvent::Shortcut:
        if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
          if (bar == awaited_) reached_ = true;
          return ToTheBarInUse(*bar, *static_cast<QShortcutEvent*>(event));
        }
        return false;
      case QEvent::ShortcutOverride:
        return KeepAltAloneForTheBarInUse(watched, *static_cast<QKeyEvent*>(event));
      case QEvent::KeyPress: {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
          return CloseToControl(*menu, key) || GoOnAlongTheBar(*menu, key);
        }
        if (auto* bar = qobject_cast<QMenuBar*>(watched)) return RunFromTheBar(*bar, key);
        return false;
      }
      case QEvent::MouseButtonPress:
        EndOnAPress(watched, *static_cast<QMouseEvent*>(event));
        return false;
      default:
        return false;
    }
  }

 private:
  // Qt hands a letter that two bars of the focused window hold (the main
  // window's and a calculator window's) to each of them in turn. Handed to
  // a bar other than the one of the window in use, the key is taken back:
  // that bar's shortcut is off while the key is given to Qt once more, so
  // that Qt hands it to the bar in use alone, which opens its menu in its
  // keyboard mode as for any shortcut of its own. Should no bar take it
  // then, the first bar has it after all.
  bool ToTheBarInUse(QMenuBar& bar, QShortcutEvent& shortcut) {
    QMenuBar* const inUse = BarInUse();
    if (!inUse || inUse == &bar || inUse->window() != bar.window() || !HoldsTheLetter(*inUse, shortcut.key())) {
      return false;
    }
    QWidget* const focus = QApplication::focusWidget();
    const QKeyCombination pressed = shortcut.key()[0];
    const int id = shortcut.shortcutId();
    const QPointer<QMenuBar> other(&bar);
    bar.setShortcutEnabled(id, false);
    QKeyEvent again(QEvent::KeyPress, pressed.key(), pressed.keyboardModifiers());
    awaited_ = inUse;
    QCoreApplication::sendEvent(focus, &again);
    awaited_ = nullptr;
    const bool reached = std::exchange(reached_, false);
    if (other) {
      other->setShortcutEnabled(id, true);
      if (!reached) Pass(*other, shortcut);
    }
    return true;
  }

  // Alt pressed alone readies every bar whose window parts it passes on its
  // way up from the control, and at its release the outermost of them (the
  // main window's) takes the keys. Stopped above the part that holds the
  // bar of the window in use, it readies that bar alone.
  static bool KeepAltAloneForTheBarInUse(QObject* watched, QKeyEvent& key) {
    if (key.key() != Qt::Key_Alt || key.modifiers() != Qt::AltModifier) return false;
    QMenuBar* const inUse = BarInUse();
    QWidget* const holder = inUse ? inUse->parentWidget() : nullptr;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!holder || !receiver || receiver == holder || !receiver->isAncestorOf(holder)) return false;
    key.accept();
    return true;
  }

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

  // Left or Right on a menu of a bar that does not have the keyboard (a menu
  // opened with the mouse) would move the bar on with the keys left on the
  // control, and a plain command reached would show selected where Return
  // does not reach it. So the bar takes the keyboard first, in its keyboard
  // mode as Qt enters it at Escape on a menu: the menu closes, and the bar
  // keeps the menu's title selected and remembers the control. Then the bar
  // takes the arrow key itself, and what it lands on is selected as when an
  // arrow key moves on from an open menu in that mode: a menu opens with its
  // first item selected, a plain command stays selected for Return. The
  // menu closes once and nothing opens in between, so a pointer resting on
  // the bar changes nothing. A bar that has the keyboard already (its menu
  // opened by Alt and a letter) moves on by itself; Right on an item with a
  // submenu opens the submenu. Tab and Backtab never come here: a menu takes
  // them as Down and Up.
  bool GoOnAlongTheBar(QMenu& menu, QKeyEvent& key) {
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right) return false;
    if (const QAction* current = menu.activeAction();
        key.key() == Qt::Key_Right && current && current->menu() && current->isEnabled()) {
      return false;
    }
    const QPointer<QMenuBar> bar = BarOfMenu(menu);
    if (!bar || bar->hasFocus() || !menu.isVisible() || !KeyboardWorksTheBar(*bar)) return false;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Pass(menu, escape);
    if (!bar || !bar->hasFocus() || QApplication::activePopupWidget()) return true;
    Pass(*bar, key);
    if (QAction* reached = bar->activeAction()) {
      bar->setActiveAction(reached);  // a menu opens; a plain command stays selected
      if (QMenu* opened = reached->menu(); opened && opened->isVisible()) SelectFirstItem(*opened);
    }
    return true;
  }

  // Return, Enter or Space on the bar's plain command while the bar has the
  // keyboard. Qt would run the command first and end the bar's keyboard use
  // afterwards: a message or dialog the command shows took the keys from the
  // bar and, when it closed, gave them back to the bar, out of its keyboard
  // mode by then, where they were lost. So the keyboard use ends first, the
  // keys back on the control, and then the command runs.
  bool RunFromTheBar(QMenuBar& bar, const QKeyEvent& key) {
    const int pressed = key.key();
    if (pressed != Qt::Key_Return && pressed != Qt::Key_Enter && pressed != Qt::Key_Space) return false;
    if (!bar.hasFocus() || !KeyboardWorksTheBar(bar)) return false;
    const QPointer<QAction> command = bar.activeAction();
    if (!command || command->menu() || !command->isEnabled()) return false;
    EndTheBarsKeyboardUse(bar);
    if (command) command->trigger();
    return true;
  }

  // A press of the mouse button while the bar holds the keyboard (with no
  // menu of it open) ends the bar's keyboard use, unless it is on one of the
  // bar's menus: the keys are back on the control before the click goes
  // where it goes, whether elsewhere or onto the bar's plain command, which
  // then runs as a command run from the bar. The window system's press
  // reaches the window first, before Qt gives the focus to what is under
  // the pointer.
  void EndOnAPress(QObject* watched, const QMouseEvent& press) {
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar || QApplication::activePopupWidget()) return;
    auto* clicked = qobject_cast<QWidget*>(watched);
    if (!clicked && watched->isWindowType()) clicked = QApplication::widgetAt(press.globalPosition().toPoint());
    if (!clicked) return;
    if (clicked == bar) {
      const QAction* at = bar->actionAt(bar->mapFromGlobal(press.globalPosition().toPoint()));
      if (at && at->menu()) return;
    } else if (bar->isAncestorOf(clicked)) {
      return;  // the bar's button for the menus it has no room for
    }
    EndTheBarsKeyboardUse(*bar);
  }

  // The bar's own Escape ends its keyboard use: nothing stays selected, and
  // the keyboard, where the bar still has it, goes back to the control.
  void EndTheBarsKeyboardUse(QMenuBar& bar) {
    QKeyEvent cancel(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    Pass(bar, cancel);
  }

  // Sends `event` to `receiver` past this filter.
  void Pass(QObject& receiver, QEvent& event) {
    QEvent* const outer = std::exchange(passing_, &event);
    QCoreApplication::sendEvent(&receiver, &event);
    passing_ = outer;
  }

  QEvent* passing_ = nullptr;
  // While a shared letter is given to Qt once more: the bar in use, and
  // whether it was handed the key.
  QMenuBar* awaited_ = nullptr;
  bool reached_ = false;
};

}  // namespace

void InstallMenuKeys() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<MenuKeysFilter*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new MenuKeysFilter(app));
}

}  // namespace qra::shell
