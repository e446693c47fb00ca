#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

namespace qra::platform {
namespace {

FileDialogHook& FileHook() {
  static FileDialogHook hook;
  return hook;
}

PrintHook& PrinterHook() {
  static PrintHook hook;
  return hook;
}

}  // namespace

QString ShowFileDialog(const FileDialogRequest& request, QWidget* parent) {
  if (FileHook()) return FileHook()(request);
  QFileDialog dialog(parent, request.title, request.initialPath, request.filter);
  dialog.setAcceptMode(request.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.kind == FileDialogKind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(FileHook(), std::move(hook)); }

std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, const PrintJob& job, QWidget* parent) {
  auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
  dialog->setOption(QAbstractPrintDialog::PrintToFile, job.printToFile);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, job.pageRange);
  dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, job.pageRange);
  dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog;
}

PrintOutcome PrintDocument(QWidget* parent, const PrintJob& job, const PrintRenderer& render) {
  if (PrinterHook()) return PrinterHook()(job, render);
  if (QPrinterInfo::availablePrinters().isEmpty()) return PrintOutcome::NoPrinter;
  std::unique_ptr<QPrinter> printer;
  if (job.showDialog) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(job.documentName);
    const std::unique_ptr<QPrintDialog> dialog = MakePrintDialog(*printer, job, parent);
    if (dialog->exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  } else {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) return PrintOutcome::NoPrinter;
    printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    printer->setDocName(job.documentName);
  }
  if (!printer->isValid()) return PrintOutcome::Failed;
  return render(*printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool PrintTextDocument(const QTextDocument& document, QPrinter& printer) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  // Empty lines at the end would only push a page of their own out.
  while (copy->blockCount() > 1 && copy->lastBlock().text().trimmed().isEmpty()) {
    const int blocks = copy->blockCount();
    const QTextBlock previous = copy->lastBlock().previous();
    QTextCursor cursor(copy.get());
    cursor.setPosition(previous.position() + previous.length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (copy->blockCount() >= blocks) break;
  }
  copy->print(&printer);
  return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

PrintHook SetPrintHook(PrintHook hook) { return std::exchange(PrinterHook(), std::move(hook)); }

QString PrintOutcomeMessage(PrintOutcome outcome) {
  switch (outcome) {
    case PrintOutcome::NoPrinter:
      return QStringLiteral("No printer is installed. Please install a printer and try again.");
    case PrintOutcome::Failed:
      return QStringLiteral("The document could not be printed.");
    default:
      return {};
  }
}

}  // namespace qra::platform
