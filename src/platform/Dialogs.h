#pragma once
// The common dialogs of the program: choosing a file to open or to save, and
// printing. Each goes through a hook, like the message boxes, so tests answer
// file dialogs with paths of their own and print into PDF files instead of
// showing a dialog or reaching a printer (see tests/support/DialogHooks.h).
//
//   FileDialogRequest request;
//   request.kind = FileDialogKind::Save;
//   request.title = "Save Your Rashi Details";
//   request.filter = "Rich Text Format (*.rtf)";
//   request.defaultSuffix = "rtf";
//   const QString path = ShowFileDialog(request, this);   // empty: cancelled
//
//   switch (PrintDocument(this, "Janam Kundali", [&](QPrinter& printer) {
//     QPainter painter(&printer);
//     ... draw ...
//     return true;                                      // false: printing failed
//   })) { case PrintOutcome::NoPrinter: ... }
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace qra::platform {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  QString filter;         // Qt filter text, e.g. "Chart Files (*.vkd);;All Files (*)"
  QString defaultSuffix;  // added to a typed name without one, e.g. "vkd"
  QString initialPath;    // folder or file name to start from; may be empty
  bool confirmOverwrite = true;
};

// Shows the dialog (or hands it to the hook) and returns the chosen path, or
// an empty text when the user cancelled.
QString ShowFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

using FileDialogHook = std::function<QString(const FileDialogRequest&)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

enum class PrintOutcome {
  Printed,    // the document went to the chosen printer
  Cancelled,  // the user closed the printer dialog
  NoPrinter,  // no printer is installed
  Failed,     // the printer could not be started or the drawing failed
};

// Draws a document on a printer. Fills in the printer's document name.
using PrintRenderer = std::function<bool(QPrinter& printer)>;

// Shows the printer dialog, then lets `render` draw on the chosen printer.
PrintOutcome PrintDocument(QWidget* parent, const QString& documentName, const PrintRenderer& render);

// A test hook gets the document name and the renderer and decides the outcome.
using PrintHook = std::function<PrintOutcome(const QString& documentName, const PrintRenderer& render)>;
PrintHook SetPrintHook(PrintHook hook);

// The sentence shown to the user for an outcome other than Printed or
// Cancelled.
QString PrintOutcomeMessage(PrintOutcome outcome);

}  // namespace qra::platform
