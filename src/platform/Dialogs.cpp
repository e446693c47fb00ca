#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "platform/MsgBox.h"
#include "platform/SaveFile.h"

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

PrinterCheckHook& CheckHook() {
  static PrinterCheckHook hook;
  return hook;
}

// Draws the pages into a PDF file of a temporary folder, as onto a printer,
// and returns the file's bytes; false (and why) when that failed.
bool DrawPdf(const PrintJob& job, const PrintRenderer& render, QByteArray& pdf, QString& error) {
  const QTemporaryDir folder;
  if (!folder.isValid()) {
    error = folder.errorString();
    return false;
  }
  const QString file = folder.filePath(QStringLiteral("pages.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(job.documentName);
    if (!render(printer)) {
      error = QStringLiteral("The pages could not be drawn.");
      return false;
    }
  }
  QFile drawn(file);
  if (!drawn.open(QIODevice::ReadOnly)) {
    error = drawn.errorString();
    return false;
  }
  pdf = drawn.readAll();
  drawn.close();
  // Qt's PDF writer does not report a failed write (a full disk, say): a file
  // cut short lacks its end mark. Writing to it once more tells why.
  if (!pdf.trimmed().endsWith("%%EOF")) {
    QFile probe(file);
    if (probe.open(QIODevice::Append) && probe.write("\n", 1) == 1 && probe.flush()) {
      error = QStringLiteral("The pages could not be written in full.");
    } else {
      error = probe.errorString();
    }
    return false;
  }
  return true;
}

// Without a printer: the save dialog, then the pages into the chosen file.
PrintOutcome SaveAsPdf(QWidget* parent, const PrintJob& job, const PrintRenderer& render) {
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = QStringLiteral("No Printer Is Installed - Save As PDF");
  request.filter = QStringLiteral("PDF Files (*.pdf)");
  request.defaultSuffix = QStringLiteral("pdf");
  if (!job.documentName.isEmpty()) request.initialPath = job.documentName + QStringLiteral(".pdf");
  request.confirmOverwrite = true;
  const QString path = ShowFileDialog(request, parent);
  if (path.isEmpty()) return PrintOutcome::Cancelled;

  QByteArray pdf;
  QString error;
  if (DrawPdf(job, render, pdf, error)) {
    switch (SaveFileWhole(path, pdf, &error)) {
      case SaveResult::Saved:
        return PrintOutcome::SavedAsPdf;
      case SaveResult::SavedUnconfirmed:
        MsgBox(SavedUnconfirmedMessage(path, error), MsgIcon::Exclamation);
        return PrintOutcome::SavedAsPdf;
      case SaveResult::NotSaved:
        break;
    }
  }
  MsgBox(QStringLiteral("The pages could not be saved as \"%1\".\n%2").arg(QDir::toNativeSeparators(path), error),
         MsgIcon::Critical);
  return PrintOutcome::PdfNotSaved;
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
  if (!PrintersInstalled()) return SaveAsPdf(parent, job, render);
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

bool PrintersInstalled() {
  if (CheckHook()) return CheckHook()();
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrinterCheckHook SetPrinterCheckHook(PrinterCheckHook hook) { return std::exchange(CheckHook(), std::move(hook)); }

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
