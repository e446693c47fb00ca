#pragma once
// Keyboard focus steps for window tests: a window shown and made active (the
// focus moves only inside the active window), Tab pressed on the focused
// widget, as a user walks through a window's fields, and whether a focused
// control shows that it has the focus.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qra::test {

// Makes the top-level window of `widget` the active one.
inline void ActivateWindowOf(QWidget* widget) {
  QWidget* top = widget->window();
  top->show();
  top->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(top));
}

// Tab (or Shift+Tab) on the widget that has the focus; the widget that has
// it afterwards.
inline QWidget* PressTab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  EXPECT_NE(focus, nullptr);
  if (focus) QTest::keyClick(focus, Qt::Key_Tab, modifiers);
  return QApplication::focusWidget();
}

// The control drawn as it looks now.
inline QImage Look(QWidget* control) { return control->grab().toImage(); }

// `control` (focused now) is drawn otherwise than while `other` has the focus;
// the focus is left on `control`. The focus moves as code moves it, without
// a key, as a window or page that opens puts it.
inline bool ShowsItsFocus(QWidget* control, QWidget* other) {
  EXPECT_EQ(QApplication::focusWidget(), control);
  const QImage focused = Look(control);
  other->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
  const QImage unfocused = Look(control);
  control->setFocus(Qt::OtherFocusReason);
  return focused != unfocused;
}

// How a test chooses one option of a pair: with the mouse, or as the window
// sets it itself (from a file, at loading).
enum class Choice { Click, Set };

// Chooses options[chosen], then: Tab from `before` lands on it, the next Tab
// on `after`, and Shift+Tab from there comes back to it.
inline void ExpectTabStopAtChosenOption(QWidget* before, QAbstractButton* const (&options)[2], int chosen,
                                        Choice how, QWidget* after) {
  QAbstractButton* option = options[chosen];
  if (how == Choice::Click) {
    QTest::mouseClick(option, Qt::LeftButton);
  } else {
    option->setChecked(true);
  }
  ASSERT_TRUE(option->isChecked());
  before->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), before);
  QWidget* stop = PressTab();
  EXPECT_EQ(stop, option) << "after " << before->objectName().toStdString() << ": "
                          << (stop ? stop->objectName().toStdString() : "nothing");
  stop = PressTab();
  EXPECT_EQ(stop, after) << "after the option: " << (stop ? stop->objectName().toStdString() : "nothing");
  stop = PressTab(Qt::ShiftModifier);
  EXPECT_EQ(stop, option) << "back from " << after->objectName().toStdString() << ": "
                          << (stop ? stop->objectName().toStdString() : "nothing");
  EXPECT_TRUE(option->isChecked());
}

}  // namespace qra::test
