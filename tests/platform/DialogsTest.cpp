#include "platform/Dialogs.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "DialogHooks.h"

namespace qra::platform {
namespace {

int PdfPages(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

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
  PrintJob job;
  job.documentName = QStringLiteral("Test");
  const PrintOutcome outcome = PrintDocument(nullptr, job, [](QPrinter& printer) {
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("Printed"));
    return true;
  });
  EXPECT_EQ(outcome, PrintOutcome::Printed);
  ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
  EXPECT_EQ(test::PrintLog::DocumentNames(), QStringList{QStringLiteral("Test")});
  EXPECT_EQ(PdfPages(test::PrintLog::PdfFiles()[0]), 1);
}

TEST(Dialogs, PrintOutcomesWithoutDrawing) {
  for (PrintOutcome wanted : {PrintOutcome::NoPrinter, PrintOutcome::Cancelled, PrintOutcome::Failed}) {
    test::PrintLog::SetOutcome(wanted);
    bool drew = false;
    EXPECT_EQ(PrintDocument(nullptr, PrintJob{}, [&](QPrinter&) { return drew = true; }), wanted);
    EXPECT_FALSE(drew);
  }
  EXPECT_FALSE(PrintOutcomeMessage(PrintOutcome::NoPrinter).isEmpty());
  EXPECT_TRUE(PrintOutcomeMessage(PrintOutcome::Printed).isEmpty());
}

// The printer dialog offers a page range and file output only when the job
// asks for them.
TEST(Dialogs, PrintDialogOffersWhatTheJobAllows) {
  for (const bool allowed : {false, true}) {
    QPrinter printer;
    PrintJob job;
    job.pageRange = allowed;
    job.printToFile = allowed;
    const auto dialog = MakePrintDialog(printer, job);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintToFile), allowed);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintPageRange), allowed);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage), allowed);
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
  }
}

// Without any printer the real path says so at once, with or without the
// dialog, and never draws.
TEST(Dialogs, WithoutAPrinterNothingIsShownOrDrawn) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
  const PrintHook hook = SetPrintHook({});
  for (const bool dialog : {true, false}) {
    PrintJob job;
    job.showDialog = dialog;
    bool drew = false;
    EXPECT_EQ(PrintDocument(nullptr, job, [&](QPrinter&) { return drew = true; }), PrintOutcome::NoPrinter);
    EXPECT_FALSE(drew);
  }
  SetPrintHook(hook);
}

// A document whose last lines are empty prints no page holding only those
// lines (and the page number).
TEST(Dialogs, TextDocumentsPrintWithoutAnEmptyLastPage) {
  QTemporaryDir dir;
  auto pages = [&](const QString& text, bool trimmed) {
    QTextDocument document;
    document.setPlainText(text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(text.size()));
    printer.setOutputFileName(file);
    if (trimmed) {
      EXPECT_TRUE(PrintTextDocument(document, printer));
    } else {
      document.print(&printer);
    }
    return PdfPages(file);
  };
  const QString full = QStringLiteral("line\n").repeated(40);
  const QString trailing = full + QStringLiteral("\n").repeated(60);
  ASSERT_GT(pages(trailing, false), pages(full, false));  // what QTextDocument::print does
  EXPECT_EQ(pages(trailing, true), pages(full, false));
  EXPECT_EQ(pages(full, true), pages(full, false));
  EXPECT_EQ(pages(QStringLiteral("\n\n\n"), true), 1);
}

}  // namespace
}  // namespace qra::platform
