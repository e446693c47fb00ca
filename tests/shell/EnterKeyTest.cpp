// Enter on a focused command button presses it, as Space does, through the
// one filter the shared test main installs as the program's main() does.
// Enter elsewhere keeps its meaning: the text box's own Enter, a dialog's
// default button.
#include "shell/ui/EnterKey.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "TabSteps.h"

namespace qra::shell {
namespace {

struct Press {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr Press kEnterKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// A window of a text box and two buttons, counting clicks and the box's Enter.
class EnterKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    box_ = new QLineEdit(window_.get());
    first_ = new QPushButton(QStringLiteral("First"), window_.get());
    second_ = new QPushButton(QStringLiteral("Second"), window_.get());
    for (QWidget* widget : {static_cast<QWidget*>(box_), static_cast<QWidget*>(first_),
                            static_cast<QWidget*>(second_)}) {
      layout->addWidget(widget);
    }
    QObject::connect(first_, &QPushButton::clicked, [this] { ++firstClicks_; });
    QObject::connect(second_, &QPushButton::clicked, [this] { ++secondClicks_; });
    QObject::connect(box_, &QLineEdit::returnPressed, [this] { ++boxEnters_; });
    test::ActivateWindowOf(window_.get());
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* box_ = nullptr;
  QPushButton* first_ = nullptr;
  QPushButton* second_ = nullptr;
  int firstClicks_ = 0;
  int secondClicks_ = 0;
  int boxEnters_ = 0;
};

TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonOnce) {
  for (const Press& press : kEnterKeys) {
    SCOPED_TRACE(press.what);
    firstClicks_ = secondClicks_ = 0;
    second_->setFocus();
    QTest::keyClick(second_, press.key, press.modifiers);
    EXPECT_EQ(secondClicks_, 1);
    EXPECT_EQ(firstClicks_, 0);
    // Held down, the key clicks once.
    QTest::keyPress(first_, press.key, press.modifiers);
    EXPECT_EQ(firstClicks_, 0);  // the first has no focus
    first_->setFocus();
    QTest::keyPress(first_, press.key, press.modifiers);
    QKeyEvent repeat(QEvent::KeyPress, press.key, press.modifiers, QString(), true);
    QCoreApplication::sendEvent(first_, &repeat);
    QTest::keyRelease(first_, press.key, press.modifiers);
    EXPECT_EQ(firstClicks_, 1);
    EXPECT_EQ(secondClicks_, 1);
  }
  // Space presses it as before.
  QTest::keyClick(first_, Qt::Key_Space);
  EXPECT_EQ(firstClicks_, 2);
}

// Enter with Shift, Ctrl or Alt held is some other command's, never a click.
TEST_F(EnterKeyTest, EnterWithAModifierHeldPressesNothing) {
  const struct {
    const char* what;
    Qt::KeyboardModifiers held;
  } held[] = {
      {"Shift", Qt::ShiftModifier},
      {"Ctrl", Qt::ControlModifier},
      {"Alt", Qt::AltModifier},
      {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier},
      {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
  };
  first_->setFocus();
  for (const auto& modifier : held) {
    for (const Press& press : kEnterKeys) {
      SCOPED_TRACE(std::string(modifier.what) + "+" + press.what);
      QTest::keyClick(first_, press.key, press.modifiers | modifier.held);
      EXPECT_EQ(firstClicks_, 0);
    }
  }
  // The same button still takes a plain Enter.
  QTest::keyClick(first_, Qt::Key_Return);
  EXPECT_EQ(firstClicks_, 1);
  EXPECT_EQ(secondClicks_, 0);
}

TEST_F(EnterKeyTest, EnterInATextBoxStaysTheBoxs) {
  for (const Press& press : kEnterKeys) {
    SCOPED_TRACE(press.what);
    box_->setFocus();
    QTest::keyClick(box_, press.key, press.modifiers);
  }
  EXPECT_EQ(boxEnters_, 2);
  EXPECT_EQ(firstClicks_, 0);
  EXPECT_EQ(secondClicks_, 0);
}

TEST_F(EnterKeyTest, ADisabledOrHiddenButtonIsNotPressed) {
  first_->setFocus();
  first_->setEnabled(false);
  second_->hide();
  for (const Press& press : kEnterKeys) {
    SCOPED_TRACE(press.what);
    // Sent to the buttons themselves, past the focus.
    QTest::keyClick(first_, press.key, press.modifiers);
    QTest::keyClick(second_, press.key, press.modifiers);
  }
  EXPECT_EQ(firstClicks_, 0);
  EXPECT_EQ(secondClicks_, 0);
}

// A dialog's buttons are pressed once, by Qt, and Enter in its text box
// presses its default button, not the focused one of another window.
TEST_F(EnterKeyTest, DialogButtonsArePressedOnce) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLineEdit(&dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* other = new QPushButton(QStringLiteral("Other"), &dialog);
  layout->addWidget(text);
  layout->addWidget(ok);
  layout->addWidget(other);
  ok->setDefault(true);
  int okClicks = 0;
  int otherClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
  test::ActivateWindowOf(&dialog);
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Return);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(okClicks, 0);
  text->setFocus();
  QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(firstClicks_ + secondClicks_, 0);
}

// A toolbar button that takes the focus (the place search's Search) is
// pressed by Enter as a push button is: once, and never with a modifier. A
// tool button off a toolbar (a file dialog's folder buttons) leaves Enter to
// the window, as before.
TEST_F(EnterKeyTest, EnterPressesAFocusedToolbarButton) {
  auto* bar = new QToolBar(window_.get());
  window_->layout()->addWidget(bar);
  QAction* command = bar->addAction(QStringLiteral("Search"));
  QWidget* onBar = bar->widgetForAction(command);
  ASSERT_NE(onBar, nullptr);
  onBar->setFocusPolicy(Qt::TabFocus);
  auto* offBar = new QToolButton(window_.get());
  window_->layout()->addWidget(offBar);
  bar->show();
  offBar->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return onBar->isVisible() && offBar->isVisible(); }));
  int commands = 0;
  int offBarClicks = 0;
  QObject::connect(command, &QAction::triggered, [&] { ++commands; });
  QObject::connect(offBar, &QToolButton::clicked, [&] { ++offBarClicks; });

  onBar->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), onBar);
  int expected = 0;
  for (const Press& press : kEnterKeys) {
    SCOPED_TRACE(press.what);
    QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers | Qt::ShiftModifier);
    EXPECT_EQ(commands, expected);
    // Held down, the key presses once.
    QTest::keyPress(QApplication::focusWidget(), press.key, press.modifiers);
    QKeyEvent repeat(QEvent::KeyPress, press.key, press.modifiers, QString(), true);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QTest::keyRelease(QApplication::focusWidget(), press.key, press.modifiers);
    EXPECT_EQ(commands, ++expected);
  }

  offBar->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), offBar);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(offBarClicks, 0);
  EXPECT_EQ(commands, expected);
}

// Installing it again does not make Enter press twice.
TEST_F(EnterKeyTest, InstallingTwiceStillPressesOnce) {
  InstallEnterKeyForButtons();
  InstallEnterKeyForButtons();
  first_->setFocus();
  QTest::keyClick(first_, Qt::Key_Return);
  EXPECT_EQ(firstClicks_, 1);
}

}  // namespace
}  // namespace qra::shell
