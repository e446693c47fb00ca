#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "AsOtherUser.h"
#include "DialogHooks.h"
#include "FileSizeLimit.h"
#include "FoldersForOthers.h"
#include "PageRecorder.h"
#include "TestHooks.h"

namespace qra::platform {
namespace {

int PdfPages(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

TEST(Dialogs, FileDialogAnswersComeFromTheQueue) {
  test::DialogLog::QueuePath(QStringLiteral("/tmp/a.vkd"));
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = QStringLiteral("Save Chart As");
  EXPECT_EQ(ShowFileDialog(request), QStringLiteral("/tmp/a.vkd"));
  EXPECT_EQ(ShowFileDialog(request), QString());  // nothing queued: cancelled
  ASSERT_EQ(test::DialogLog::Requests().size(), 2u);
  EXPECT_EQ(test::DialogLog::Requests()[0].title, QStringLiteral("Save Chart As"));
}

TEST(Dialogs, PrintingGoesIntoAPdf) {
  PrintJob job;
  job.documentName = QStringLiteral("Test");
  const PrintOutcome outcome = PrintDocument(nullptr, job, [](QPrinter& printer) {
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("Printed"));
    return true;
  });
  EXPECT_EQ(outcome, PrintOutcome::Printed);
  ASSERT_EQ(test::PrintLog::PdfFiles().size(), 1);
  EXPECT_EQ(test::PrintLog::DocumentNames(), QStringList{QStringLiteral("Test")});
  EXPECT_EQ(PdfPages(test::PrintLog::PdfFiles()[0]), 1);
}

TEST(Dialogs, PrintOutcomesWithoutDrawing) {
  for (PrintOutcome wanted : {PrintOutcome::NoPrinter, PrintOutcome::Cancelled, PrintOutcome::Failed}) {
    test::PrintLog::SetOutcome(wanted);
    bool drew = false;
    EXPECT_EQ(PrintDocument(nullptr, PrintJob{}, [&](QPrinter&) { return drew = true; }), wanted);
    EXPECT_FALSE(drew);
  }
  EXPECT_FALSE(PrintOutcomeMessage(PrintOutcome::NoPrinter).isEmpty());
  EXPECT_TRUE(PrintOutcomeMessage(PrintOutcome::Printed).isEmpty());
}

// The printer dialog offers a page range and file output only when the job
// asks for them.
TEST(Dialogs, PrintDialogOffersWhatTheJobAllows) {
  for (const bool allowed : {false, true}) {
    QPrinter printer;
    PrintJob job;
    job.pageRange = allowed;
    job.printToFile = allowed;
    const auto dialog = MakePrintDialog(printer, job);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintToFile), allowed);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintPageRange), allowed);
    EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage), allowed);
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
  }
}

// Draws `pages` pages, each with its number.
bool DrawPages(QPrinter& printer, int pages) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1 && !printer.newPage()) return false;
    painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
  }
  return painter.end();
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Without any printer, printing offers the save dialog for a PDF file and
// draws the same pages into the chosen file, with or without the printer
// dialog the job asks for; nothing is said when it worked.
TEST(Dialogs, WithoutAPrinterThePagesAreSavedAsAPdfFile) {
  const test::NoPrinterInstalled none;
  QTemporaryDir dir;
  for (const bool dialog : {true, false}) {
    test::DialogLog::Clear();
    const QString path = dir.filePath(dialog ? QStringLiteral("dialog.pdf") : QStringLiteral("default.pdf"));
    test::DialogLog::QueuePath(path);
    PrintJob job;
    job.documentName = QStringLiteral("Quarvel Rashi");
    job.showDialog = dialog;
    EXPECT_EQ(PrintDocument(nullptr, job, [](QPrinter& printer) { return DrawPages(printer, 3); }),
              PrintOutcome::SavedAsPdf);
    ASSERT_EQ(test::DialogLog::Requests().size(), 1u);
    const FileDialogRequest& request = test::DialogLog::Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.filter, QStringLiteral("PDF Files (*.pdf)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_EQ(request.initialPath, QStringLiteral("Quarvel Rashi.pdf"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.title.contains(QStringLiteral("No Printer"))) << request.title.toStdString();
    EXPECT_TRUE(Bytes(path).startsWith("%PDF-"));
    EXPECT_EQ(test::PdfPageCount(path), 3);
    EXPECT_TRUE(test::MessageLog::Texts().isEmpty());
    EXPECT_TRUE(test::PrintLog::PdfFiles().isEmpty());  // not the test hook's printing
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("default.pdf"), QStringLiteral("dialog.pdf")}));
}

// Cancel in the save dialog: nothing drawn, nothing written, nothing said.
TEST(Dialogs, WithoutAPrinterCancelDoesNothing) {
  const test::NoPrinterInstalled none;
  bool drew = false;
  EXPECT_EQ(PrintDocument(nullptr, PrintJob{}, [&](QPrinter&) { return drew = true; }), PrintOutcome::Cancelled);
  EXPECT_FALSE(drew);
  EXPECT_EQ(test::DialogLog::Requests().size(), 1u);
  EXPECT_TRUE(test::MessageLog::Texts().isEmpty());
}

// A PDF file that cannot be saved: the file there before stays byte for
// byte, nothing is left beside it, and the user is told why.
TEST(Dialogs, APdfFileThatCannotBeSavedLeavesTheOldFile) {
  const test::NoPrinterInstalled none;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kept.pdf"));
  const QByteArray old("an earlier file");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  const QString saying = QStringLiteral("The pages could not be saved as \"%1\".\n\n").arg(QDir::toNativeSeparators(path));
  const struct {
    const char* what;
    rlim_t fullAt;  // 0: room enough
    bool draws;
    const char* why;  // the end of the message; nullptr: any reason
  } cases[] = {{"the disk full", 100, true, nullptr}, {"the drawing failing", 0, false, "The pages could not be drawn."}};
  for (const auto& c : cases) {
    test::MessageLog::Clear();
    test::DialogLog::QueuePath(path);
    PrintOutcome outcome = PrintOutcome::Printed;
    {
      std::optional<test::FileSizeLimit> full;
      if (c.fullAt != 0) {
        full.emplace(c.fullAt);
        ASSERT_TRUE(full->Active());
      }
      outcome = PrintDocument(nullptr, PrintJob{}, [&](QPrinter& printer) { return c.draws && DrawPages(printer, 2); });
    }
    EXPECT_EQ(outcome, PrintOutcome::PdfNotSaved) << c.what;
    ASSERT_EQ(test::MessageLog::Boxes().size(), 1u) << c.what;
    EXPECT_EQ(test::MessageLog::Boxes()[0].icon, MsgIcon::Critical) << c.what;
    const QString message = test::MessageLog::Texts()[0];
    EXPECT_TRUE(message.startsWith(saying)) << c.what << ": " << message.toStdString();
    EXPECT_GT(message.size(), saying.size()) << c.what;  // and why
    if (c.why) {
      EXPECT_EQ(message, saying + QString::fromLatin1(c.why)) << c.what;
    }
    EXPECT_EQ(Bytes(path), old) << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")})
        << c.what;
  }
}

// A folder the user may not write in: the pages are drawn, but the file
// cannot be saved there; the old file stays and the user learns why.
TEST(Dialogs, APdfFileInAFolderWithoutWritePermission) {
  const std::optional<test::OtherUser> nobody = test::Nobody();
  if (!nobody) GTEST_SKIP() << "needs the superuser and the user nobody";
  const test::NoPrinterInstalled none;
  const test::TemporaryFolderOfChildren children;  // where the child makes its temporary folder
  QTemporaryDir dir;
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString path = dir.filePath(QStringLiteral("kept.pdf"));
  const QByteArray old("an earlier file");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  const test::ChildAnswer answer = test::RunAs(*nobody, 20, [&] {
    if (!QTemporaryDir().isValid()) return std::string("no temporary folder for the user");
    test::MessageLog::Clear();
    test::DialogLog::QueuePath(path);
    const PrintOutcome outcome = PrintDocument(nullptr, PrintJob{}, [](QPrinter& printer) {
      QPainter painter;  // shapes only: no fonts in the child
      if (!painter.begin(&printer)) return false;
      painter.fillRect(QRect(100, 100, 400, 300), Qt::black);
      return painter.end();
    });
    if (outcome != PrintOutcome::PdfNotSaved) return std::string("outcome ") + std::to_string(static_cast<int>(outcome));
    return test::MessageLog::Texts().join(QStringLiteral("|")).toStdString();
  });
  EXPECT_TRUE(answer.finished);
  EXPECT_EQ(answer.text,
            QStringLiteral("The pages could not be saved as \"%1\".\n\nPermission denied").arg(path).toStdString());
  EXPECT_EQ(Bytes(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});
}

// The pages are drawn in memory: a temporary folder that cannot take a file
// (TMPDIR naming a missing folder, a plain file, or a folder the user may
// not write in) does not keep them from being saved where the user chose.
TEST(Dialogs, APdfFileNeedsNoTemporaryFolder) {
  const test::NoPrinterInstalled none;
  test::TemporaryDirOpenToOthers dir;  // nobody saves into a folder of it
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString plain = dir.filePath(QStringLiteral("plain"));
  {
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("saved")));
  const QString saved = dir.filePath(QStringLiteral("saved"));
  const std::optional<test::OtherUser> nobody = test::Nobody();
  struct Case {
    const char* what;
    QString tmpdir;
    bool asNobody;  // the superuser makes its temporary folder elsewhere
  };
  const Case cases[] = {
      {"a plain file", plain, false},
      {"a missing folder", dir.filePath(QStringLiteral("missing")), true},
      {"a folder the user may not write in", dir.filePath(QStringLiteral("locked")), true},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.asNobody && !nobody) {
      std::cout << "note: skipped \"" << c.what << "\": needs the superuser and the user nobody\n";
      continue;
    }
    const QString path = QDir(saved).filePath(QStringLiteral("pages-%1.pdf").arg(++number));
    const auto save = [&] {
      qputenv("TMPDIR", QFile::encodeName(c.tmpdir));
      if (QTemporaryDir().isValid()) return std::string("a temporary folder could be made");
      test::MessageLog::Clear();
      test::DialogLog::QueuePath(path);
      const PrintOutcome outcome = PrintDocument(nullptr, PrintJob{}, [](QPrinter& printer) {
        QPainter painter;  // shapes only: no fonts in the child
        if (!painter.begin(&printer)) return false;
        for (int page = 0; page < 2; ++page) {
          if (page > 0 && !printer.newPage()) return false;
          painter.fillRect(QRect(100, 100, 400, 300), Qt::black);
        }
        return painter.end();
      });
      if (outcome != PrintOutcome::SavedAsPdf) {
        return "outcome " + std::to_string(static_cast<int>(outcome)) + ": " +
               test::MessageLog::Texts().join(QStringLiteral("|")).toStdString();
      }
      return test::MessageLog::Texts().join(QStringLiteral("|")).toStdString();
    };
    std::string answer;
    if (c.asNobody) {
      ASSERT_EQ(chown(QFile::encodeName(saved).constData(), nobody->uid, nobody->gid), 0);
      const test::ChildAnswer child = test::RunAs(*nobody, 20, save);
      EXPECT_TRUE(child.finished);
      answer = child.text;
    } else {
      const QByteArray before = qgetenv("TMPDIR");
      const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
      answer = save();
      if (wasSet) {
        qputenv("TMPDIR", before);
      } else {
        qunsetenv("TMPDIR");
      }
    }
    EXPECT_EQ(answer, "");  // saved, and nothing said
    EXPECT_TRUE(Bytes(path).startsWith("%PDF-"));
    EXPECT_EQ(test::PdfPageCount(path), 2);
  }
  EXPECT_EQ(QDir(saved).entryList(QDir::Files | QDir::Hidden).size(), number);
}

// With a printer installed nothing is offered in its place: printing
// straight to the default printer says there is none when none is the
// default.
TEST(Dialogs, WithAPrinterNoPdfFileIsOffered) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  const PrintHook hook = SetPrintHook({});
  const PrinterCheckHook check = SetPrinterCheckHook([] { return true; });
  PrintJob job;
  job.showDialog = false;
  bool drew = false;
  EXPECT_EQ(PrintDocument(nullptr, job, [&](QPrinter&) { return drew = true; }), PrintOutcome::NoPrinter);
  EXPECT_FALSE(drew);
  EXPECT_TRUE(test::DialogLog::Requests().empty());
  SetPrinterCheckHook(check);
  SetPrintHook(hook);
}

// What the platform takes for "no printer installed": the machine's own
// list, unless a test answers for it.
TEST(Dialogs, PrintersInstalledAsTheSystemOrTheTestSays) {
  const PrinterCheckHook previous = SetPrinterCheckHook({});
  EXPECT_EQ(PrintersInstalled(), !QPrinterInfo::availablePrinterNames().isEmpty());
  for (const bool installed : {false, true}) {
    SetPrinterCheckHook([installed] { return installed; });
    EXPECT_EQ(PrintersInstalled(), installed);
  }
  SetPrinterCheckHook(previous);
}

// A document whose last lines are empty prints no page holding only those
// lines (and the page number).
TEST(Dialogs, TextDocumentsPrintWithoutAnEmptyLastPage) {
  QTemporaryDir dir;
  auto pages = [&](const QString& text, bool trimmed) {
    QTextDocument document;
    document.setPlainText(text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(text.size()));
    printer.setOutputFileName(file);
    if (trimmed) {
      EXPECT_TRUE(PrintTextDocument(document, printer));
    } else {
      document.print(&printer);
    }
    return PdfPages(file);
  };
  const QString full = QStringLiteral("line\n").repeated(40);
  const QString trailing = full + QStringLiteral("\n").repeated(60);
  ASSERT_GT(pages(trailing, false), pages(full, false));  // what QTextDocument::print does
  EXPECT_EQ(pages(trailing, true), pages(full, false));
  EXPECT_EQ(pages(full, true), pages(full, false));
  EXPECT_EQ(pages(QStringLiteral("\n\n\n"), true), 1);
}

// The report pages keep a margin of kPageMarginCm inside the printer's own
// margins: their text starts there, on any paper. 10 pt and 2 cm at
// 1200 dpi make 1111.5 pixels from the edge of an A4 sheet.
TEST(Dialogs, ReportPagesKeepThePageMargin) {
  struct Paper {
    const char* name;
    std::function<void(QPrinter&)> setUp;
  };
  const std::vector<Paper> papers = {
      {"A4 portrait", {}},
      {"Letter landscape",
       [](QPrinter& printer) {
         printer.setPageSize(QPageSize(QPageSize::Letter));
         printer.setPageOrientation(QPageLayout::Landscape);
       }},
      {"A4, 15 mm printer margins",
       [](QPrinter& printer) { printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter); }},
  };
  QTextDocument document;
  document.setPlainText(QStringLiteral("Common: \nNakshatra: Ashwini\n").repeated(3));
  for (const Paper& paper : papers) {
    SCOPED_TRACE(paper.name);
    QRectF area;
    const test::RecordedPage page = test::RecordPrint(
        [&](QPrinter& printer) {
          area = PageContentArea(printer);
          return PrintTextDocument(document, printer);
        },
        paper.setUp);
    ASSERT_TRUE(page.rendered);
    const double mm = page.resolution / 25.4;
    const QRectF onSheet = area.translated(page.page.topLeft());
    EXPECT_NEAR(onSheet.left() - page.page.left(), 20 * mm, 1);
    EXPECT_NEAR(page.page.right() - onSheet.right(), 20 * mm, 1);
    EXPECT_NEAR(onSheet.top() - page.page.top(), 20 * mm, 1);
    EXPECT_NEAR(page.page.bottom() - onSheet.bottom(), 20 * mm, 1);
    EXPECT_NEAR(page.drawn.left(), onSheet.left(), 0.5 * mm);
    EXPECT_NEAR(page.drawn.top(), onSheet.top(), 0.5 * mm);
  }
  // The PDF printer's A4 sheet is 595 by 842 pt: its text starts 1111.5
  // pixels from the left and top edges, and the page number ends as far
  // from the right edge.
  const test::RecordedPage a4 = test::RecordPrint([&](QPrinter& printer) { return PrintTextDocument(document, printer); });
  const double halfMm = 1200 / 25.4 / 2;
  EXPECT_NEAR(a4.paper.width(), 9916.7, 0.5);
  EXPECT_NEAR(a4.paper.height(), 14033.3, 0.5);
  EXPECT_NEAR(a4.drawn.left(), 1111.5, halfMm);
  EXPECT_NEAR(a4.drawn.top(), 1111.5, halfMm);
  EXPECT_NEAR(a4.paper.width() - a4.drawn.right(), 1111.5, halfMm);
}

// A report of several pages prints as QTextDocument::print laid it out:
// the same pages, each with its text and number in the same place (Qt keeps
// 75 pixels of a 96 dpi screen, 2 cm less 0.15 mm).
TEST(Dialogs, TextDocumentsPrintAsQtLaysThemOut) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  heading.setForeground(QColor(128, 0, 128));
  for (int section = 0; section < 20; ++section) {
    cursor.insertText(QStringLiteral("Section %1: \n").arg(section), heading);
    cursor.insertText(QStringLiteral("A value that runs on for a while, long enough to wrap on the page. ").repeated(6) +
                          QStringLiteral("\n\n\n"),
                      QTextCharFormat());
  }
  cursor.insertText(QStringLiteral("The last line."));
  const test::RecordedPage byQt = test::RecordPrint([&](QPrinter& printer) {
    document.print(&printer);
    return true;
  });
  const test::RecordedPage ours = test::RecordPrint([&](QPrinter& printer) { return PrintTextDocument(document, printer); });
  ASSERT_TRUE(ours.rendered);
  ASSERT_GE(byQt.pages.size(), 3u);
  ASSERT_EQ(ours.pages.size(), byQt.pages.size());
  for (std::size_t i = 0; i < ours.pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const double fifthMm = 1200 / 25.4 / 5;
    EXPECT_NEAR(ours.pages[i].left(), byQt.pages[i].left(), fifthMm);
    EXPECT_NEAR(ours.pages[i].top(), byQt.pages[i].top(), fifthMm);
    EXPECT_NEAR(ours.pages[i].right(), byQt.pages[i].right(), fifthMm);
    EXPECT_NEAR(ours.pages[i].bottom(), byQt.pages[i].bottom(), fifthMm);
  }
}

// A report that runs over pages prints each of its lines once, on the page
// where it shows. A PDF file keeps the text drawn outside a page's clip as
// well: a line drawn on both sides of a page break would be copied, found
// and read out twice.
TEST(Dialogs, EveryLineOfAReportPrintsOnceOnThePageThatShowsIt) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  heading.setFontPointSize(14);
  QTextCharFormat value;
  value.setFontPointSize(10);
  for (int section = 1; section <= 24; ++section) {
    cursor.insertText(QStringLiteral("Section %1: ").arg(section), heading);
    cursor.insertText(QStringLiteral("\n"), value);
    for (int word = 1; word <= 8 * section; ++word) {
      cursor.insertText(QStringLiteral("s%1w%2 ").arg(section).arg(word), value);
    }
    cursor.insertText(QStringLiteral("\n\n"), value);
  }
  cursor.insertText(QStringLiteral("The last line."), value);

  const test::RecordedPage printed =
      test::RecordPrint([&](QPrinter& printer) { return PrintTextDocument(document, printer); });
  ASSERT_TRUE(printed.rendered);
  ASSERT_GE(printed.lines.size(), 5u);
  QStringList text;
  for (std::size_t page = 0; page < printed.lines.size(); ++page) {
    SCOPED_TRACE(page + 1);
    EXPECT_EQ(printed.hiddenLines[page].join(QLatin1Char('|')).toStdString(), "");
    QStringList lines = printed.lines[page];
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeLast().toStdString(), std::to_string(page + 1));  // the page's number, under its text
    text += lines;
  }
  EXPECT_EQ(text.join(QLatin1Char(' ')).simplified().toStdString(), document.toPlainText().simplified().toStdString());
}

// Text without a colour of its own prints black on a desktop whose theme is
// dark: drawn in the theme's text colour it would come out white on the
// white sheet. Text with a colour of its own keeps it.
TEST(Dialogs, TextWithoutAColourOfItsOwnPrintsBlackOnADarkDesktop) {
  const QPalette before = QGuiApplication::palette();
  QPalette dark = before;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(32, 32, 32));
    dark.setColor(group, QPalette::Base, QColor(24, 24, 24));
    dark.setColor(group, QPalette::WindowText, Qt::white);
    dark.setColor(group, QPalette::Text, Qt::white);
  }
  QGuiApplication::setPalette(dark);
  const auto restore = qScopeGuard([&before] { QGuiApplication::setPalette(before); });
  ASSERT_EQ(QPalette().color(QPalette::Text), QColor(Qt::white));

  const QColor purple(128, 0, 128);
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat coloured;
  coloured.setForeground(purple);
  cursor.insertText(QStringLiteral("Plain text.\n"), QTextCharFormat());
  cursor.insertText(QStringLiteral("Purple text.\n"), coloured);
  cursor.insertText(QStringLiteral("Plain text again."), QTextCharFormat());
  const test::RecordedPage printed =
      test::RecordPrint([&](QPrinter& printer) { return PrintTextDocument(document, printer); });
  ASSERT_TRUE(printed.rendered);
  ASSERT_EQ(printed.lines.size(), 1u);
  ASSERT_EQ(printed.lines[0].size(), 4);  // and the page's number
  for (qsizetype i = 0; i < printed.lines[0].size(); ++i) {
    const QString& text = printed.lines[0][i];
    EXPECT_EQ(printed.lineColours[0][static_cast<std::size_t>(i)].name().toStdString(),
              (text.startsWith(QLatin1String("Purple")) ? purple : QColor(Qt::black)).name().toStdString())
        << text.toStdString();
  }
}

// A printed document shows all that its layout draws, not only its lines of
// text: the borders of a table and the bullets of a list on every page they
// run over, a rule, a shaded paragraph and an underline (once); and still
// each line once, in its colour, and each page's number under its text.
TEST(Dialogs, PrintedDocumentsKeepTheirTablesListsRulesAndBackgrounds) {
  const QColor red(192, 0, 0);
  const QColor yellow(255, 255, 0);
  const QColor purple(128, 0, 128);
  QTextCharFormat heading;
  heading.setForeground(purple);
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("Towns:"), heading);
  QTextTableFormat table;
  table.setBorder(2);
  table.setBorderBrush(red);
  table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  table.setCellSpacing(0);
  table.setCellPadding(4);
  const int rows = 45;
  QTextTable* towns = cursor.insertTable(rows, 2, table);
  for (int row = 0; row < rows; ++row) {
    towns->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("Town %1").arg(row + 1));
    towns->cellAt(row, 1).firstCursorPosition().insertText(QStringLiteral("County %1").arg(row + 1));
  }
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QStringLiteral("Fruit:"), heading);
  cursor.setCharFormat(QTextCharFormat());
  QTextListFormat bullets;
  bullets.setStyle(QTextListFormat::ListDisc);
  const int items = 60;
  cursor.insertList(bullets);
  for (int item = 1; item <= items; ++item) {
    if (item > 1) cursor.insertBlock();
    cursor.insertText(QStringLiteral("Fruit %1").arg(item));
  }
  QTextBlockFormat rule;
  rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
  cursor.insertBlock(rule);
  QTextBlockFormat shaded;
  shaded.setBackground(yellow);
  cursor.insertBlock(shaded);
  cursor.insertText(QStringLiteral("A shaded paragraph."));
  cursor.insertBlock(QTextBlockFormat());
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  cursor.insertText(QStringLiteral("The last line."), underlined);

  QRectF area;
  const test::RecordedPage printed = test::RecordPrint([&](QPrinter& printer) {
    area = PageContentArea(printer);
    return PrintTextDocument(document, printer);
  });
  ASSERT_TRUE(printed.rendered);
  area.translate(printed.page.topLeft());

  // Each line once, on the page that shows it, in its colour, and the
  // page's number last.
  ASSERT_EQ(printed.lines.size(), 3u);
  for (std::size_t page = 0; page < printed.lines.size(); ++page) {
    SCOPED_TRACE(page + 1);
    EXPECT_EQ(printed.hiddenLines[page].join(QLatin1Char('|')).toStdString(), "");
    ASSERT_FALSE(printed.lines[page].isEmpty());
    EXPECT_EQ(printed.lines[page].last().toStdString(), std::to_string(page + 1));
    for (qsizetype i = 0; i < printed.lines[page].size(); ++i) {
      const QString& text = printed.lines[page][i];
      EXPECT_EQ(printed.lineColours[page][static_cast<std::size_t>(i)].name().toStdString(),
                (text.endsWith(QLatin1Char(':')) ? purple : QColor(Qt::black)).name().toStdString())
          << text.toStdString();
    }
  }
  const auto withoutSpaces = [](QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s"))).toStdString();
  };
  EXPECT_EQ(withoutSpaces(test::LinesWithoutPageNumbers(printed).join(QString())),
            withoutSpaces(document.toPlainText()));

  using Mark = test::RecordedPage::Mark;
  // The marks of a page in a colour (any colour without one) and a place.
  const auto marksWhere = [&](std::size_t page, const std::optional<QColor>& colour,
                              const std::function<bool(const QRectF&)>& where) {
    return std::count_if(printed.marks[page].begin(), printed.marks[page].end(),
                         [&](const Mark& mark) { return (!colour || mark.colour == *colour) && where(mark.box); });
  };
  const auto covers = [](const QRectF& mark, const QRectF& line) {
    return mark.top() <= line.top() && mark.bottom() >= line.bottom();
  };
  const auto spans = [](const QRectF& mark, const QRectF& line) {
    return mark.right() > line.left() && mark.left() < line.right();
  };
  std::vector<std::vector<QRectF>> rowsOnPage(printed.lines.size());
  std::vector<int> itemsOnPage(printed.lines.size());
  for (std::size_t page = 0; page < printed.lines.size(); ++page) {
    for (qsizetype i = 0; i < printed.lines[page].size(); ++i) {
      const QString& text = printed.lines[page][i];
      const QRectF line = printed.lineBoxes[page][static_cast<std::size_t>(i)];
      SCOPED_TRACE(text.toStdString());
      if (text.startsWith(QStringLiteral("Town "))) {
        rowsOnPage[page].push_back(line);
      } else if (text.startsWith(QStringLiteral("Fruit "))) {
        // An item: one round bullet before it, half a line or less across.
        ++itemsOnPage[page];
        EXPECT_EQ(marksWhere(page, QColor(Qt::black),
                             [&](const QRectF& m) {
                               return m.right() <= line.left() && m.right() > line.left() - line.height() &&
                                      m.center().y() > line.top() && m.center().y() < line.bottom() &&
                                      m.width() <= line.height() / 2 && std::abs(m.width() - m.height()) < 1;
                             }),
                  1);
      } else if (text == QStringLiteral("The last line.")) {
        // Its underline, once.
        EXPECT_EQ(marksWhere(page, QColor(Qt::black),
                             [&](const QRectF& m) {
                               return m.top() > line.center().y() && m.bottom() < line.bottom() && spans(m, line);
                             }),
                  1);
      } else if (text == QStringLiteral("A shaded paragraph.")) {
        // The shade under the paragraph, across the page.
        EXPECT_EQ(marksWhere(page, yellow,
                             [&](const QRectF& m) { return m.contains(line) && m.width() > 0.99 * area.width(); }),
                  1);
        // The rule above it, a thin line across the page below the last item.
        const QRectF lastItem = printed.lineBoxes[page][static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(marksWhere(page, std::nullopt,
                             [&](const QRectF& m) {
                               return m.top() >= lastItem.bottom() && m.bottom() <= line.top() &&
                                      m.height() < printed.resolution / 72 && m.width() > 0.99 * area.width();
                             }),
                  1);
      }
    }
    // A row of the table: its two cells walled in on all sides, with a wall
    // between them. (The last row of a page stretches to the page's foot.)
    const std::vector<QRectF>& rowLines = rowsOnPage[page];
    for (std::size_t row = 0; row < rowLines.size(); ++row) {
      const QRectF& line = rowLines[row];
      SCOPED_TRACE(row);
      const double above = row > 0 ? rowLines[row - 1].bottom() : area.top();
      const double below = row + 1 < rowLines.size() ? rowLines[row + 1].top() : area.bottom();
      EXPECT_GE(marksWhere(page, red, [&](const QRectF& m) { return m.right() <= line.left() && covers(m, line); }), 1);
      EXPECT_GE(marksWhere(page, red, [&](const QRectF& m) { return m.left() >= line.right() && covers(m, line); }), 1);
      EXPECT_GE(marksWhere(page, red,
                           [&](const QRectF& m) {
                             return m.left() > line.left() && m.right() < line.right() && covers(m, line);
                           }),
                1);
      EXPECT_GE(marksWhere(page, red,
                           [&](const QRectF& m) {
                             return m.top() >= above && m.bottom() <= line.top() && spans(m, line);
                           }),
                2);
      EXPECT_GE(marksWhere(page, red,
                           [&](const QRectF& m) {
                             return m.top() >= line.bottom() && m.bottom() <= below && spans(m, line);
                           }),
                2);
    }
  }
  // The table runs from the first page over to the second, the list from
  // the second over to the third.
  EXPECT_EQ(rowsOnPage[0].size() + rowsOnPage[1].size(), static_cast<std::size_t>(rows));
  EXPECT_GT(rowsOnPage[0].size(), 0u);
  EXPECT_GT(rowsOnPage[1].size(), 0u);
  EXPECT_EQ(itemsOnPage[1] + itemsOnPage[2], items);
  EXPECT_GT(itemsOnPage[1], 0);
  EXPECT_GT(itemsOnPage[2], 0);
}

}  // namespace
}  // namespace qra::platform
