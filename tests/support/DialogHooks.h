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

void InstallDialogHooks();

}  // namespace qra::test
