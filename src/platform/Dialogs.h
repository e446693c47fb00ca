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
//   PrintJob job;
//   job.documentName = "Quarvel Janam Kundali";        // dialog without page range or file output
//   switch (PrintDocument(this, job, [&](QPrinter& printer) {
//     QPainter painter(&printer);
//     ... draw ...
//     return true;                                      // false: printing failed
//   })) { case PrintOutcome::NoPrinter: ... }
//
//   job.showDialog = false;                             // straight to the default printer
//   PrintDocument(this, job, [&](QPrinter& printer) { return PrintTextDocument(*document, printer); });
#include <QString>
#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QTextDocument;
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

// What is printed and how the printer is chosen.
struct PrintJob {
  QString documentName;     // the printer's document name
  bool showDialog = true;   // false: the default printer, without a dialog
  bool pageRange = false;   // the dialog offers a choice of pages
  bool printToFile = false; // the dialog offers printing into a file
};

// Draws a document on a printer; false when the drawing failed.
using PrintRenderer = std::function<bool(QPrinter& printer)>;

// Chooses the printer (the dialog of `job`, or the default printer), then
// lets `render` draw on it.
PrintOutcome PrintDocument(QWidget* parent, const PrintJob& job, const PrintRenderer& render);

// The printer dialog PrintDocument shows for `job`, not yet shown.
std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, const PrintJob& job, QWidget* parent = nullptr);

// Prints a rich-text document as QTextDocument::print does (pages with their
// numbers), leaving out empty lines at its end so that no page holds nothing
// but its number. False when the printer failed.
bool PrintTextDocument(const QTextDocument& document, QPrinter& printer);

// A test hook gets the job and the renderer and decides the outcome.
using PrintHook = std::function<PrintOutcome(const PrintJob& job, const PrintRenderer& render)>;
PrintHook SetPrintHook(PrintHook hook);

// The sentence shown to the user for an outcome other than Printed or
// Cancelled.
QString PrintOutcomeMessage(PrintOutcome outcome);

}  // namespace qra::platform
