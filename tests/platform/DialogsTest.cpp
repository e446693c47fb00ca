#include "platform/Dialogs.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "DialogHooks.h"

namespace qra::platform {
namespace {

TEST(Dialogs, FileDialogAnswersComeFromTheQueue) {
  test::DialogLog::QueuePath(QStringLiteral("/tmp/a.vkd"));
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = QStringLiteral("Save Chart As");
  EXPECT_EQ(ShowFileDialog(request), QStringLiteral("/tmp/a.vkd"));
  EXPECT_EQ(ShowFileDialog(request), QString());  // nothing queued: cancelled
  ASSERT_EQ(test::DialogLog::Requests().size(), 2u);
  EXPECT_EQ(test::DialogLog::Requests()[0].title, QStringLiteral("Save Chart As"));
}

TEST(Dialogs, PrintingGoesIntoAPdf) {
  const PrintOutcome outcome = PrintDocument(nullptr, QStringLiteral("Test"), [](QPrinter& printer) {
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("Printed"));
    return true;
  });
  EXPECT_EQ(outcome, PrintOutcome::Printed);
  ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
  QFile pdf(test::PrintLog::PdfFiles()[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
}

TEST(Dialogs, PrintOutcomesWithoutDrawing) {
  for (PrintOutcome wanted : {PrintOutcome::NoPrinter, PrintOutcome::Cancelled, PrintOutcome::Failed}) {
    test::PrintLog::SetOutcome(wanted);
    bool drew = false;
    EXPECT_EQ(PrintDocument(nullptr, QStringLiteral("Test"), [&](QPrinter&) { return drew = true; }), wanted);
    EXPECT_FALSE(drew);
  }
  EXPECT_FALSE(PrintOutcomeMessage(PrintOutcome::NoPrinter).isEmpty());
  EXPECT_TRUE(PrintOutcomeMessage(PrintOutcome::Printed).isEmpty());
}

}  // namespace
}  // namespace qra::platform
