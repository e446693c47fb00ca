#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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

PrintOutcome PrintDocument(QWidget* parent, const QString& documentName, const PrintRenderer& render) {
  if (PrinterHook()) return PrinterHook()(documentName, render);
  if (QPrinterInfo::availablePrinters().isEmpty()) return PrintOutcome::NoPrinter;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  if (!printer.isValid()) return PrintOutcome::Failed;
  return render(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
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
