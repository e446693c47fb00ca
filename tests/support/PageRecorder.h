#pragma once
// Where printing puts things on the sheets, without making a file: a print
// renderer draws on a printer that has the page layout of a real one (by
// default the PDF printer the program prints to: A4, its margins, 1200 dpi)
// but only measures what is painted on each page, keeps the text drawn on
// each page as a PDF file holds it, and where each shape is drawn.
//
//   const qra::test::RecordedPage page = qra::test::RecordPrint(render);
//   EXPECT_TRUE(page.margins.contains(page.drawn));
//   EXPECT_EQ(page.lines[1].front(), "The first line of page 2");
#include <QColor>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

class QPrinter;

namespace qra::test {

struct RecordedPage {
  double resolution = 0;  // device pixels per inch
  QRectF paper;           // the sheet, device pixels, its top left at (0, 0)
  QRectF page;            // the part of the sheet inside the printer's own margins
  QRectF drawn;           // everything painted (text by its lines' boxes), on the sheet
  std::vector<QRectF> pages;  // the same for each page in turn
  // The text of each page, a line for each baseline, in the order drawn.
  // Text drawn outside the page's clip counts too: a PDF file holds it (a
  // reader copies it, searches it and reads it out) although the sheet
  // does not show it. Those lines are also in hiddenLines.
  std::vector<QStringList> lines;
  std::vector<QStringList> hiddenLines;
  // The box of each of those lines on the sheet (its runs' boxes together),
  // and the colour its first run is drawn in.
  std::vector<std::vector<QRectF>> lineBoxes;
  std::vector<std::vector<QColor>> lineColours;
  // The shapes drawn on each page (all but text and pictures: rules,
  // borders, bullets, backgrounds), each by the part of its box that the
  // page's clip lets show, on the sheet, and its fill colour, or its
  // outline's where it has no fill. A shape wholly outside the clip is left
  // out.
  struct Mark {
    QRectF box;
    QColor colour;
  };
  std::vector<std::vector<Mark>> marks;
  bool rendered = false;  // what the renderer answered
};

// Runs `render` once; `setUp` may first change the printer's paper,
// orientation or margins.
RecordedPage RecordPrint(const platform::PrintRenderer& render, const std::function<void(QPrinter&)>& setUp = {});

// Runs `print`, a step that prints through platform::PrintDocument (a
// window's Print button), with the measuring printer in place of the
// printer: what its last print job put on the pages.
RecordedPage RecordPrintJob(const std::function<void()>& print);

// The lines of all pages in turn without the pages' numbers: a page's last
// line is left out when it is the page's number.
QStringList LinesWithoutPageNumbers(const RecordedPage& printed);

}  // namespace qra::test
