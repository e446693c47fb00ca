#pragma once
// A key pressed on a modal window (a message box, a file or printer dialog)
// once it has the keyboard, as a user closes it: for the tests that let the
// program's real boxes and dialogs show instead of the test hooks.
//
//   qra::test::PressWhenModalIsActive press(Qt::Key_Return);
//   qra::platform::MsgBox(QStringLiteral("Saved."), qra::platform::MsgIcon::Information);  // returns once closed
//   EXPECT_FALSE(press.gaveUp);
//   EXPECT_EQ(press.shown, "QMessageBox");
//   EXPECT_EQ(press.text, "Saved.");
//
// A modal window that never gets the keyboard is closed after five seconds,
// and `gaveUp` says so, so that no test waits for ever.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

namespace qra::test {

class PressWhenModalIsActive {
 public:
  explicit PressWhenModalIsActive(Qt::Key key) : key_(key), deadline_(5000) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Check(); });
    poll_.start(10);
  }
  bool gaveUp = false;
  std::string shown;  // the class of the modal window that was closed
  QString text;       // a message box's text

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (deadline_.hasExpired()) {
      poll_.stop();
      gaveUp = true;
      modal->close();
      return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (QApplication::activeWindow() != modal || !focus || !modal->isAncestorOf(focus)) return;
    poll_.stop();
    shown = modal->metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
    QTest::keyClick(focus, key_);
  }

  Qt::Key key_;
  QDeadlineTimer deadline_;
  QTimer poll_;
};

}  // namespace qra::test
