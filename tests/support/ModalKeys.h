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
//
// Modal windows that come one after the other (a file dialog, its question
// whether to replace the file, then the save's message) are answered in
// turn, each once it has the keyboard: what is given is typed into its
// focused control (a file dialog's name box), then the key is pressed. Where
// one has not had the keyboard five seconds after the one before, it and
// every modal window that comes after it are closed, and `gaveUp` says so.
//
//   qra::test::AnswerModalsInTurn answer({{path, Qt::Key_Return}, {{}, Qt::Key_Y}, {{}, Qt::Key_Return}});
//   ... the command that saves ...
//   EXPECT_FALSE(answer.gaveUp);
//   EXPECT_EQ(answer.shown, (std::vector<std::string>{"QFileDialog", "QMessageBox", "QMessageBox"}));
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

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

class AnswerModalsInTurn {
 public:
  struct Answer {
    QString typed;  // typed first, where not empty
    Qt::Key key;    // then pressed
  };
  explicit AnswerModalsInTurn(std::vector<Answer> answers) : answers_(std::move(answers)), deadline_(5000) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Check(); });
    poll_.start(10);
  }
  bool gaveUp = false;
  std::vector<std::string> shown;  // the classes of the modal windows answered, in turn
  QStringList texts;               // the message boxes' texts among them

 private:
  void Check() {
    if (answered_.size() == answers_.size()) {
      poll_.stop();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Once given up, every modal window that comes is closed, so that none
    // waits for a key.
    if (gaveUp || deadline_.hasExpired()) {
      gaveUp = true;
      modal->close();
      return;
    }
    // One already answered, still closing.
    for (const QPointer<QWidget>& done : answered_) {
      if (done == modal) return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (QApplication::activeWindow() != modal || !focus || !modal->isAncestorOf(focus)) return;
    const Answer& answer = answers_[answered_.size()];
    answered_.emplace_back(modal);
    shown.push_back(modal->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) texts.push_back(box->text());
    deadline_.setRemainingTime(5000);
    // Where the key opens the next modal window, the key's handling returns
    // only once that one has closed; a timer never fires again while its
    // own handling runs, so the key goes from a timer of its own, and the
    // polling answers the next window meanwhile.
    QTimer::singleShot(0, focus, [focus, answer] {
      if (!answer.typed.isEmpty()) QTest::keyClicks(focus, answer.typed);
      QTest::keyClick(focus, answer.key);
    });
  }

  std::vector<Answer> answers_;
  std::vector<QPointer<QWidget>> answered_;
  QDeadlineTimer deadline_;
  QTimer poll_;
};

}  // namespace qra::test
