#include "platform/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/PageCanvas.h"
#include "platform/SaveOutcome.h"
#include "platform/SystemReason.h"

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

// Reads the whole file `fd` from its start; false (errno set) when that failed.
bool ReadWhole(int fd, QByteArray& bytes) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return false;
  bytes.resize(static_cast<qsizetype>(file.st_size));
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    done += got;
  }
  return true;
}

// Draws the pages, as onto a printer, into a PDF file held in memory and
// returns its bytes; false (and why) when that failed. Drawn in memory, the
// pages need room only where they are saved. The printer writes only into a
// file it opens by name: the memory file's name is the one the system gives
// it under /proc.
bool DrawPdf(const PrintJob& job, const PrintRenderer& render, QByteArray& pdf, QString& error) {
  const auto memoryFailed = [&error](int reason) {
    error = QStringLiteral("The pages could not be drawn in memory: %1")
                .arg(QString::fromLocal8Bit(SystemReason(reason).c_str()));
    return false;
  };
  const int memory = ::memfd_create("pages.pdf", MFD_CLOEXEC);
  if (memory < 0) return memoryFailed(errno);
  const auto closeMemory = qScopeGuard([memory] { ::close(memory); });
  const QByteArray name = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(memory);
  // A name the printer cannot open would look like a drawing that failed.
  const int opened = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
  if (opened < 0) return memoryFailed(errno);
  ::close(opened);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLatin1(name));
    printer.setDocName(job.documentName);
    if (!render(printer)) {
      error = QStringLiteral("The pages could not be drawn.");
      return false;
    }
  }
  if (!ReadWhole(memory, pdf)) return memoryFailed(errno);
  // Qt's PDF writer does not report a failed write (a file-size limit, say):
  // a file cut short lacks its end mark. Writing to it once more tells why.
  if (!pdf.trimmed().endsWith("%%EOF")) {
    if (::pwrite(memory, "\n", 1, static_cast<off_t>(pdf.size())) != 1) return memoryFailed(errno);
    error = QStringLiteral("The pages could not be written in full.");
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

  const QString failure = QStringLiteral("The pages could not be saved as");
  QByteArray pdf;
  QString error;
  if (!DrawPdf(job, render, pdf, error)) {
    TellSaveOutcome(SaveResult::NotSaved, path, error, failure);
  } else if (SaveFileTellingUser(path, pdf, failure)) {
    return PrintOutcome::SavedAsPdf;
  }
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
  const FocusReturn back;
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
    const FocusReturn back;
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

QRectF PageContentArea(const QPrinter& printer) {
  // A painter on the printer starts at the top left of the page inside the
  // printer's margins (for a full-page printer the page is the sheet).
  const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
  const double margin = kPageMarginCm / 2.54 * printer.resolution();
  return QRectF(QPointF(0, 0), page).marginsRemoved({margin, margin, margin, margin});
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

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Laid out for the printer in pages the size of the page's content area,
  // each drawn into that area; the number of each page goes right under the
  // area's bottom right corner.
  copy->documentLayout()->setPaintDevice(&printer);
  const QRectF area = PageContentArea(printer);
  QTextFrameFormat frame = copy->rootFrame()->frameFormat();
  frame.setMargin(0);
  copy->rootFrame()->setFrameFormat(frame);
  copy->setPageSize(area.size());
  const QFont numberFont = copy->defaultFont();
  const double numberY = area.bottom() + QFontMetrics(numberFont, &printer).ascent() + 5 * printer.resolution() / 72.0;

  const int pages = copy->pageCount();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1 && !printer.newPage()) return false;
    // This page's part of the laid-out text, across the whole width.
    const QRectF view(-area.left(), (page - 1) * area.height(), printer.pageRect(QPrinter::DevicePixel).width(),
                      area.height());
    painter.save();
    {
      PageCanvas canvas(painter, area.top(), area.bottom());
      QPainter onPage(&canvas);
      onPage.translate(area.left(), area.top() - view.top());
      onPage.setClipRect(view);
      QAbstractTextDocumentLayout::PaintContext context;
      context.palette.setColor(QPalette::Text, Qt::black);  // never the screen's own text colour
      context.clip = view;
      copy->documentLayout()->draw(&onPage, context);
    }
    painter.restore();
    painter.setFont(numberFont);
    const QString number = QString::number(page);
    painter.drawText(QPointF(std::round(area.right() - painter.fontMetrics().horizontalAdvance(number)),
                             std::round(numberY)),
                     number);
  }
  return painter.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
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
