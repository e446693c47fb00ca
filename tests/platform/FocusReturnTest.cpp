// A message box, a file dialog or a printer dialog that closes gives the
// keyboard back to the control it was opened from, in its window made active
// again. These open the real boxes and dialogs (not the test hooks) and close
// them with a key, as a user does. Without a window manager nothing else
// makes the window underneath active again: the ctest *_on_x runs these on an
// X server of its own without one (tests/support/on_x_display.sh).
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "ModalKeys.h"
#include "TabSteps.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"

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

}  // namespace
}  // namespace qra::platform
