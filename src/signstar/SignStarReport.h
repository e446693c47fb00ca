#pragma once
// The coloured interpretation reports of the Lagna, Rashi and Nakshatra
// calculators, built run by run into a rich-text document that the report
// windows show, save as RTF and print.
//
// A report is a list of sections. A section is its heading (bold, purple)
// on a line of its own, then one line per field: the label (teal) and the
// field's text right after it (black). Two empty lines stand between
// sections. Everything is Verdana 9.75 pt.
#include "platform/RichText.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/SignInformation.h"

namespace qra::signstar {

inline constexpr platform::RgbColor kReportHeadingColor{128, 0, 128};
inline constexpr platform::RgbColor kReportLabelColor{0, 128, 128};
inline constexpr platform::RgbColor kReportValueColor{0, 0, 0};

// The report's font: Verdana 9.75 pt, regular, black.
platform::TextStyle ReportBaseStyle();

// The sign report of the Lagna and Rashi calculators (the same for both):
// 27 fields in eight sections; it ends with the line of its last field.
platform::RichTextDocument BuildSignReport(const SignInformation& sign);

// The nakshatra report: 22 fields in six sections; the two empty lines
// follow the last section too.
platform::RichTextDocument BuildNakshatraReport(const NakshatraInformation& nakshatra);

}  // namespace qra::signstar
