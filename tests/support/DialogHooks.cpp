/*
 * Stands in for the program's file dialogs and printing during tests. InstallDialogHooks sets
 * hooks that answer each dialog from a queue of paths and draw each print job into a PDF in a
 * temporary folder, recording requests and jobs in one shared State. DialogLog and PrintLog fill
 * and read that State. Call InstallDialogHooks before any print with the Printed outcome, since
 * that path writes into the folder it makes.
 */
#include "DialogHooks.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <deque>
#include <memory>

namespace qra::test {
namespace {

struct State {
  std::deque<QString> paths;
  std::vector<platform::FileDialogRequest> requests;
  platform::PrintOutcome outcome = platform::PrintOutcome::Printed;
  QStringList pdfs;
  QStringList documents;
  std::vector<platform::PrintJob> jobs;
  std::unique_ptr<QTemporaryDir> printDir;
  int printed = 0;
};

// One State for the whole process, shared by the hooks and both logs.
State& TheState() {
  static State state;
  return state;
}

}  // namespace

void DialogLog::QueuePath(const QString& path) { TheState().paths.push_back(path); }
const std::vector<platform::FileDialogRequest>& DialogLog::Requests() { return TheState().requests; }
void DialogLog::Clear() {
  TheState().paths.clear();
  TheState().requests.clear();
}

void PrintLog::SetOutcome(platform::PrintOutcome outcome) { TheState().outcome = outcome; }
const QStringList& PrintLog::PdfFiles() { return TheState().pdfs; }
const QStringList& PrintLog::DocumentNames() { return TheState().documents; }
const std::vector<platform::PrintJob>& PrintLog::Jobs() { return TheState().jobs; }
// The file counter `printed` is kept, so PDF names are never reused within a run.
void PrintLog::Clear() {
  TheState().pdfs.clear();
  TheState().documents.clear();
  TheState().jobs.clear();
  TheState().outcome = platform::PrintOutcome::Printed;
}

// SetPrintHook returns the hook it replaces; the destructor puts it back.
NoPrinterInstalled::NoPrinterInstalled()
    : printHook_(platform::SetPrintHook({})), printerCheck_(platform::SetPrinterCheckHook([] { return false; })) {}

NoPrinterInstalled::~NoPrinterInstalled() {
  platform::SetPrintHook(std::move(printHook_));
  platform::SetPrinterCheckHook(std::move(printerCheck_));
}

int PdfPageCount(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  // The \b keeps "/Type /Pages" (the page tree) from counting as a page.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
  return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(page));
}

void InstallDialogHooks() {
  TheState().printDir = std::make_unique<QTemporaryDir>();
  platform::SetFileDialogHook([](const platform::FileDialogRequest& request) {
    State& state = TheState();
    state.requests.push_back(request);
    // The request is logged even when the queue is empty; the empty path it then returns means
    // cancelled.
    if (state.paths.empty()) return QString();
    QString path = state.paths.front();
    state.paths.pop_front();
    return path;
  });
  platform::SetPrintHook([](const platform::PrintJob& job, const platform::PrintRenderer& render) {
    State& state = TheState();
    state.documents << job.documentName;
    state.jobs.push_back(job);
    // Any other outcome is logged without drawing anything.
    if (state.outcome != platform::PrintOutcome::Printed) return state.outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The first job becomes print-1.pdf.
    const QString file = state.printDir->filePath(QStringLiteral("print-%1.pdf").arg(++state.printed));
    printer.setOutputFileName(file);
    printer.setDocName(job.documentName);
    // A failed render leaves its file out of PdfFiles.
    if (!render(printer)) return platform::PrintOutcome::Failed;
    state.pdfs << file;
    return platform::PrintOutcome::Printed;
  });
}

}  // namespace qra::test
