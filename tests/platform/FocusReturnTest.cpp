// A message box, a file dialog or a printer dialog that closes gives the
// keyboard back to the control it was opened from, in its window made active
// again. These open the real boxes and dialogs (not the test hooks) and close
// them with a key, as a user does. Without a window manager nothing else
// makes the window underneath active again: the ctest *_on_x runs these on an
// X server of its own without one (tests/tooling/on_x_display.cpp).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <utility>

#include "ModalKeys.h"
#include "TabSteps.h"
#include "WindowSystem.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/SaveOutcome.h"

namespace qra::platform {
namespace {

std::string Describe(const QWidget* w) {
  if (!w) return "nothing";
  const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  return name.toStdString();
}

// A window with two text boxes; the real boxes and dialogs instead of the
// test hooks while it lives.
class BoxesAndDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    for (const char* name : {"txtFirst", "txtSecond"}) {
      auto* box = new QLineEdit(&window_);
      box->setObjectName(QString::fromLatin1(name));
      layout->addWidget(box);
    }
    window_.resize(300, 100);
    boxHook_ = SetMsgBoxHook({});
    fileHook_ = SetFileDialogHook({});
    printHook_ = SetPrintHook({});
    printerCheck_ = SetPrinterCheckHook([] { return true; });
  }
  void TearDown() override {
    SetMsgBoxHook(std::move(boxHook_));
    SetFileDialogHook(std::move(fileHook_));
    SetPrintHook(std::move(printHook_));
    SetPrinterCheckHook(std::move(printerCheck_));
  }
  QLineEdit* Second() { return window_.findChild<QLineEdit*>(QStringLiteral("txtSecond")); }

  QWidget window_;

 private:
  MsgBoxHook boxHook_;
  FileDialogHook fileHook_;
  PrintHook printHook_;
  PrinterCheckHook printerCheck_;
};

TEST_F(BoxesAndDialogs, GiveTheKeyboardBackToTheControlInItsActiveWindow) {
  const struct {
    const char* opened;
    Qt::Key key;         // what closes it
    const char* shown;   // the class of the window that showed
    const char* answer;  // what the call answers when closed so
    std::function<std::string(QWidget*)> open;  // opens it from the window
  } cases[] = {
      {"message box", Qt::Key_Return, "QMessageBox", "OK",
       [](QWidget*) { return MsgBox(QStringLiteral("Saved."), MsgIcon::Information) == MsgAnswer::OK ? "OK" : "?"; }},
      {"question answered with Escape", Qt::Key_Escape, "QMessageBox", "No",
       [](QWidget*) {
         return MsgBox(QStringLiteral("Save?"), MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::No ? "No"
                                                                                                      : "Yes";
       }},
      {"file dialog", Qt::Key_Escape, "QFileDialog", "cancelled",
       [](QWidget* parent) {
         FileDialogRequest request;
         request.kind = FileDialogKind::Open;
         request.title = QStringLiteral("Open Chart");
         return ShowFileDialog(request, parent).isEmpty() ? "cancelled" : "chosen";
       }},
      {"printer dialog", Qt::Key_Escape, "QPrintDialog", "cancelled",
       [](QWidget* parent) {
         PrintJob job;
         job.documentName = QStringLiteral("Report");
         const PrintOutcome outcome = PrintDocument(parent, job, [](QPrinter&) { return true; });
         return outcome == PrintOutcome::Cancelled ? "cancelled" : "printed";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    test::ActivateWindowOf(&window_);
    Second()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), Second());
    test::PressWhenModalIsActive press(c.key);
    EXPECT_EQ(c.open(&window_), c.answer);
    EXPECT_FALSE(press.gaveUp) << "the " << c.opened << " never had the keyboard";
    EXPECT_EQ(press.shown, c.shown);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == &window_ && QApplication::focusWidget() == Second(); }))
        << "active: " << Describe(QApplication::activeWindow())
        << ", keyboard on: " << Describe(QApplication::focusWidget());
  }
}

// A message that opens as soon as a file dialog has closed (a save's that
// failed) gives the keyboard back, once closed, to the control the dialog
// was opened from, in its window made active again, and Tab goes on from
// there. On an X server the window becomes active again only some time
// after the dialog has gone, when the message is already open. The name
// chosen is a named pipe, which the file dialog asks to replace (Yes) and
// the save refuses: a file saved through the file dialog, and the pages
// saved as a PDF file where no printer is installed.
TEST_F(BoxesAndDialogs, AFailedSavesMessageGivesTheKeyboardBackToTheControl) {
  const struct {
    const char* saved;
    const char* name;  // the named pipe chosen in the file dialog
    std::function<void(QWidget*)> save;  // saves from the window, through the file dialog
  } cases[] = {
      {"a file", "chart.vkd",
       [](QWidget* parent) {
         FileDialogRequest request;
         request.kind = FileDialogKind::Save;
         request.title = QStringLiteral("Save Chart");
         request.defaultSuffix = QStringLiteral("vkd");
         const QString path = ShowFileDialog(request, parent);
         EXPECT_FALSE(path.isEmpty());
         EXPECT_FALSE(SaveFileTellingUser(path, "chart", QStringLiteral("The chart could not be saved to")));
       }},
      {"pages as a PDF file", "report.pdf",
       [](QWidget* parent) {
         PrintJob job;
         job.documentName = QStringLiteral("report");
         EXPECT_EQ(PrintDocument(parent, job, [](QPrinter& printer) { return QPainter(&printer).isActive(); }),
                   PrintOutcome::PdfNotSaved);
       }},
  };
  SetPrinterCheckHook([] { return false; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    test::ActivateWindowOf(&window_);
    Second()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), Second());
    test::AnswerModalsInTurn answer(
        {{QDir::toNativeSeparators(path), Qt::Key_Return}, {{}, Qt::Key_Y}, {{}, Qt::Key_Return}});
    c.save(&window_);
    EXPECT_FALSE(answer.gaveUp) << "a modal window never had the keyboard";
    EXPECT_EQ(answer.shown, (std::vector<std::string>{"QFileDialog", "QMessageBox", "QMessageBox"}));
    ASSERT_EQ(answer.texts.size(), 2);
    EXPECT_TRUE(answer.texts[1].endsWith(QStringLiteral("Is a named pipe, not a file")))
        << answer.texts[1].toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == &window_ && QApplication::focusWidget() == Second(); }))
        << "active: " << Describe(QApplication::activeWindow())
        << ", keyboard on: " << Describe(QApplication::focusWidget());
    EXPECT_EQ(Describe(test::PressTab()), "txtFirst");
  }
}

// ReturnFocusTo says whether the keyboard really goes back to the control,
// from another window that has it. True: the control's window becomes the
// active one with the keyboard on the control (on an X server without a
// window manager only if the program asks for it). False, and the keyboard
// stays where it is: no control, one that is gone, hidden or disabled, one
// in a window that is hidden, and one in a window that a modal window keeps
// from taking the keyboard (offscreen the window would take it all the
// same; an X server hands it on to the modal window), which has the
// keyboard once the modal window has closed and its window is active again.
TEST_F(BoxesAndDialogs, ReturnFocusToSaysWhetherTheKeyboardReallyWentBack) {
  enum class Then { Nothing, Gone, Hidden, Disabled, WindowHidden, ModalOver };
  const struct {
    const char* what;
    Then then;  // what becomes of the control (or its window) meanwhile
    bool back;  // what ReturnFocusTo answers
  } cases[] = {
      {"the control there", Then::Nothing, true},
      {"no control", Then::Gone, false},
      {"a hidden control", Then::Hidden, false},
      {"a disabled control", Then::Disabled, false},
      {"a control in a hidden window", Then::WindowHidden, false},
      {"a control behind a modal window", Then::ModalOver, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The keyboard is in another window, on its text box.
    QWidget elsewhere;
    auto* other = new QLineEdit(&elsewhere);
    other->setObjectName(QStringLiteral("txtElsewhere"));
    elsewhere.resize(200, 60);
    elsewhere.move(400, 300);
    QDialog modal(&elsewhere);  // a modal window opened from it, with a text box
    modal.setObjectName(QStringLiteral("modal"));
    modal.setModal(true);
    (new QLineEdit(&modal))->setObjectName(QStringLiteral("txtModal"));
    test::ActivateWindowOf(&window_);
    auto box = std::make_unique<QLineEdit>(&window_);
    box->setObjectName(QStringLiteral("txtReturned"));
    window_.layout()->addWidget(box.get());
    box->show();
    test::ActivateWindowOf(other);
    other->setFocus(Qt::OtherFocusReason);
    QWidget* const holder = c.then == Then::ModalOver ? static_cast<QWidget*>(&modal) : other;
    switch (c.then) {
      case Then::Nothing:
        break;
      case Then::Gone:
        box.reset();
        break;
      case Then::Hidden:
        box->hide();
        break;
      case Then::Disabled:
        box->setEnabled(false);
        break;
      case Then::WindowHidden:
        window_.hide();
        break;
      case Then::ModalOver:
        modal.show();
        test::ActivateWindowOf(&modal);
        break;
    }
    const auto keyboardInHolder = [holder] {
      QWidget* focus = QApplication::focusWidget();
      return focus && (focus == holder || holder->isAncestorOf(focus));
    };
    ASSERT_TRUE(QTest::qWaitFor(keyboardInHolder)) << "the keyboard is on " << Describe(QApplication::focusWidget());

    EXPECT_EQ(ReturnFocusTo(box.get()), c.back);
    // All the window system has to tell has been told and handled.
    EXPECT_TRUE(test::CatchUpWithTheWindowSystem()) << "the X server did not answer";
    if (c.back) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box.get(); }))
          << "the keyboard is on " << Describe(QApplication::focusWidget());
      EXPECT_EQ(QApplication::activeWindow(), &window_);
    } else {
      EXPECT_EQ(QApplication::activeWindow(), holder->window());
      EXPECT_TRUE(keyboardInHolder()) << "the keyboard is on " << Describe(QApplication::focusWidget());
    }
    if (c.then == Then::ModalOver) {
      modal.hide();
      test::ActivateWindowOf(&window_);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box.get(); }))
          << "once the modal window is gone the keyboard is on " << Describe(QApplication::focusWidget());
    }
    window_.show();
  }
}

}  // namespace
}  // namespace qra::platform
