#pragma once
// File dialogs and printing under test: file dialogs take their answers from
// a queue (an empty queue answers "cancelled") and printing goes into PDF
// files in a temporary folder. Both logs are emptied before each test.
//
//   qra::test::DialogLog::QueuePath(dir.filePath("chart.vkd"));
//   ... code that shows a save dialog ...
//   EXPECT_EQ(qra::test::DialogLog::Requests()[0].title, "Save Chart As");
//
//   ... code that prints ...
//   ASSERT_EQ(qra::test::PrintLog::PdfFiles().size(), 1);
//
//   {
//     qra::test::NoPrinterInstalled none;         // printing as on a machine without printers
//     qra::test::DialogLog::QueuePath(dir.filePath("chart.pdf"));
//     ... code that prints ...                     // the pages are saved as chart.pdf
//   }
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Dialogs.h"

namespace qra::test {

class DialogLog {
 public:
  static void QueuePath(const QString& path);
  static const std::vector<platform::FileDialogRequest>& Requests();
  static void Clear();
};

class PrintLog {
 public:
  // Makes the next print jobs end with this outcome without drawing
  // (NoPrinter, Cancelled or Failed); Printed (the default) draws into a PDF.
  static void SetOutcome(platform::PrintOutcome outcome);
  static const QStringList& PdfFiles();
  static const QStringList& DocumentNames();
  // Every print job asked for, in order (whatever its outcome).
  static const std::vector<platform::PrintJob>& Jobs();
  static void Clear();
};

// While it lives, printing takes the program's own way on a machine without
// any printer, whatever this machine has: no print hook is installed, and
// the platform is told that no printer is installed.
class NoPrinterInstalled {
 public:
  NoPrinterInstalled();
  ~NoPrinterInstalled();
  NoPrinterInstalled(const NoPrinterInstalled&) = delete;
  NoPrinterInstalled& operator=(const NoPrinterInstalled&) = delete;

 private:
  platform::PrintHook printHook_;
  platform::PrinterCheckHook printerCheck_;
};

// The pages of a PDF file (its page objects); -1 when it cannot be read.
int PdfPageCount(const QString& path);

void InstallDialogHooks();

}  // namespace qra::test
