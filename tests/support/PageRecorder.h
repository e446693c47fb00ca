#pragma once
// Where printing puts things on the sheets, without making a file: a print
// renderer draws on a printer that has the page layout of a real one (by
// default the PDF printer the program prints to: A4, its margins, 1200 dpi)
// but only measures what is painted on each page.
//
//   const qra::test::RecordedPage page = qra::test::RecordPrint(render);
//   EXPECT_TRUE(page.margins.contains(page.drawn));
#include <QRectF>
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
  bool rendered = false;  // what the renderer answered
};

// Runs `render` once; `setUp` may first change the printer's paper,
// orientation or margins.
RecordedPage RecordPrint(const platform::PrintRenderer& render, const std::function<void(QPrinter&)>& setUp = {});

}  // namespace qra::test
