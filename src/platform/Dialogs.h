#pragma once
// The common dialogs of the program: choosing a file to open or to save, and
// printing. Each goes through a hook, like the message boxes, so tests answer
// file dialogs with paths of their own and print into PDF files instead of
// showing a dialog or reaching a printer (see tests/support/DialogHooks.h).
//
// Where no printer is installed at all, printing offers to save the pages as
// a PDF file instead: the save dialog, then the same pages drawn in memory
// and saved whole into the chosen file (an old file stays as it was when the
// save fails, and the user is told why). No temporary folder is needed.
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
#include <QRectF>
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
  Printed,      // the document went to the chosen printer
  Cancelled,    // the user closed the printer dialog, or the save dialog offered instead
  NoPrinter,    // no printer to print on (printers are installed, but none is the default)
  Failed,       // the printer could not be started or the drawing failed
  SavedAsPdf,   // no printer is installed: the pages went into the PDF file the user chose
  PdfNotSaved,  // no printer is installed and the PDF file could not be saved; the user has been told why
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
// lets `render` draw on it. Where no printer is installed, shows the save
// dialog for a PDF file instead and lets `render` draw the pages into it.
PrintOutcome PrintDocument(QWidget* parent, const PrintJob& job, const PrintRenderer& render);

// Whether any printer is installed (asks the hook when one is set).
bool PrintersInstalled();
using PrinterCheckHook = std::function<bool()>;
PrinterCheckHook SetPrinterCheckHook(PrinterCheckHook hook);

// The printer dialog PrintDocument shows for `job`, not yet shown.
std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, const PrintJob& job, QWidget* parent = nullptr);

// The blank border every printed page keeps inside the printer's own
// margins, on all four sides: around the text of the report pages
// (PrintTextDocument) and around the chart page.
inline constexpr double kPageMarginCm = 2.0;

// Where a page's content goes on `printer`, in the coordinates of a painter
// opened on it: the printer's page inside its own margins, less
// kPageMarginCm on every side.
QRectF PageContentArea(const QPrinter& printer);

// Prints a rich-text document in pages as QTextDocument::print lays them
// out, inside PageContentArea, and each page's number under the content's
// bottom right corner, leaving out empty lines at its end so that no page
// holds nothing but its number. Each page shows all that its layout draws
// there (text, pictures, list bullets, table borders, rules, backgrounds);
// each line's text goes only onto the page that shows it, so that the text
// of a PDF file holds every line once. False when the printer failed.
bool PrintTextDocument(const QTextDocument& document, QPrinter& printer);

// A test hook gets the job and the renderer and decides the outcome.
using PrintHook = std::function<PrintOutcome(const PrintJob& job, const PrintRenderer& render)>;
PrintHook SetPrintHook(PrintHook hook);

// The sentence the caller shows for NoPrinter or Failed; empty for the
// other outcomes (a PDF file that could not be saved has been reported).
QString PrintOutcomeMessage(PrintOutcome outcome);

}  // namespace qra::platform
