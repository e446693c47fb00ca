#include "muhurtha/MuhurthaReport.h"

#include <array>
#include <optional>

#include "muhurtha/MuhurthaReportTexts.h"
#include "muhurtha/RtfPicture.h"
#include "shell/Sites.h"

namespace qra::muhurtha {
namespace {

using platform::RgbColor;
using platform::RichTextDocument;
using R = ReportSectionRatings;

constexpr std::string_view kCrLf = "\r\n";

// A section after the first: its rating, its heading (followed by a slot of
// the chosen moment when slot is not -1) and its two paragraphs; and, where
// the word can stand over a line that found its factor neutral while the
// word's paragraph speaks of the moment, the paragraph printed instead.
struct ReportSection {
  RatingMember rating;
  std::string_view heading;
  int slot;
  std::string_view badParagraph;
  std::string_view goodParagraph;
  std::optional<std::string_view> badOverNeutral = std::nullopt;
  std::optional<std::string_view> goodOverNeutral = std::nullopt;
};

// Sections 2 to 20 in report order.
const std::array<ReportSection, 19>& LaterSections() {
  using namespace report_texts;
  static const std::array<ReportSection, 19> sections = {{
      {&R::intTarabalaRating, "Strength of Star (Tarabala)", -1, kTarabalaBad, kTarabalaGood, std::nullopt,
       kTarabalaGoodInGeneral},
      {&R::intChandrabalaRating, "Strength of Moon (Chandrabala)", -1, kChandrabalaBad, kChandrabalaGood, std::nullopt,
       kChandrabalaGoodInGeneral},
      {&R::intNakshatraRating, "Nakshatra: ", kSlotNakshatra, kNakshatraBad, kNakshatraGood, kNakshatraBadInGeneral},
      {&R::intTithiRating, "Tithi: ", kSlotTithi, kTithiBad, kTithiGood},
      {&R::intWeekdayRating, "Weekday: ", kSlotWeekday, kWeekdayBad, kWeekdayGood},
      {&R::intHinduMonthRating, "Hindu Months", -1, kHinduMonthBad, kHinduMonthGood},
      {&R::intLagnaRating, "Lagna: ", kSlotLagna, kLagnaBad, kLagnaGood},
      {&R::intRashiRating, "Rashi: ", kSlotMoonSign, kRashiBad, kRashiGood},
      {&R::intKaranaRating, "Karana: ", kSlotKarana, kKaranaBad, kKaranaGood},
      {&R::intYogaRating, "Birth Yogas", -1, kYogaBad, kYogaGood},
      {&R::intSiddhiYogaRating, "Siddha Yoga", -1, kSiddhaYogaBad, kSiddhaYogaGood},
      {&R::intSarvarthaSiddhaYogaRating, "Savartha Siddha Yoga", -1, "", kSarvarthaSiddhaYogaGood},
      {&R::intMrityuYogaRating, "Mrityu Yoga", -1, kMrityuYogaBad, ""},
      {&R::intDaghdaYogaRating, "Daghda Yoga", -1, kDaghdaYogaBad, ""},
      {&R::intYamaghataYogaRating, "Yamaghata Yoga", -1, kYamaghataYogaBad, ""},
      {&R::intTripushkarYogaRating, "Tripushkar Yoga", -1, "", kTripushkarYogaGood},
      {&R::intDvipushkarYogaRating, "Dvipushkar Yoga", -1, kDvipushkarYogaBad, ""},
      {&R::intSaraswatiYogaRating, "Saraswati Yoga", -1, kSaraswatiYogaBad, kSaraswatiYogaGood},
      {&R::intAmritaSiddhiYogaRating, "Amrita Siddhi Yoga", -1, "", kAmritaSiddhiYogaGood},
  }};
  return sections;
}

void Insert(RichTextDocument& report, std::string_view text) { report.AppendText(text); }

void InsertLine(RichTextDocument& report, std::string_view text, int lineBreaks) {
  report.AppendText(text);
  for (int i = 0; i < lineBreaks; ++i) report.AppendText(kCrLf);
}

void Style(RichTextDocument& report, bool bold, RgbColor color) {
  report.SetBold(bold);
  report.SetColor(color);
}

// "March 5, 2010"; none when the month is no month name.
std::optional<std::string> DateLine(const MuhurthaContext& context) {
  const int month = MonthIndex(context.strMuhurthaMonth);
  if (month < 0) return std::nullopt;
  std::string line(kMonthNames[static_cast<std::size_t>(month)]);
  line += ' ';
  line += std::to_string(context.intMuhurthaDay);
  line += ", ";
  line += std::to_string(context.intMuhurthaYear);
  return line;
}

void OverallSection(RichTextDocument& report, const MuhurthaState& state, const std::string& makerLine) {
  const std::int16_t rating = state.evaluation.ratings.intOverallRating;
  Style(report, true, kReportDarkRed);
  InsertLine(report, "Chosen Muhurtha Date", 1);
  Style(report, false, kReportBlack);
  if (const std::optional<std::string> date = DateLine(state.context)) InsertLine(report, *date, 2);
  InsertLine(report, makerLine, 2);
  Style(report, true, kReportMagenta);
  InsertLine(report, "Overall Effect of Muhurtha", 1);
  Style(report, false, kReportMagenta);
  std::string_view word = "Average";
  std::string_view paragraph = report_texts::kOverallAverage;
  if (rating == 1) {
    word = "Bad";
    paragraph = report_texts::kOverallBad;
  } else if (rating == 2) {
    word = "Good";
    paragraph = report_texts::kOverallGood;
  }
  Style(report, true, kReportMagenta);
  InsertLine(report, word, 1);
  Style(report, false, kReportMagenta);
  InsertLine(report, paragraph, 2);
  InsertLine(report, makerLine, 2);
}

// The paragraph under the section's word: what the word means, or, over a
// line that found its factor only neutral, what the factor is in general.
std::string_view ParagraphOf(const ReportSection& section, bool bad, std::optional<LineFinding> finding) {
  if (finding == LineFinding::Neutral) {
    const std::optional<std::string_view>& general = bad ? section.badOverNeutral : section.goodOverNeutral;
    if (general) return *general;
  }
  return bad ? section.badParagraph : section.goodParagraph;
}

void LaterSection(RichTextDocument& report, const ReportSection& section, std::int16_t rating,
                  std::optional<LineFinding> finding, const MomentResults& moment, const std::string& makerLine) {
  Style(report, true, kReportDarkRed);
  std::string heading(section.heading);
  if (section.slot >= 0) heading += moment[static_cast<std::size_t>(section.slot)];
  InsertLine(report, heading, 1);
  Style(report, false, kReportBlack);
  const bool bad = rating == 1;
  Style(report, true, kReportGreen);
  InsertLine(report, bad ? "Bad" : "Good", 1);
  Style(report, false, kReportBlack);
  InsertLine(report, ParagraphOf(section, bad, finding), 2);
  InsertLine(report, makerLine, 2);
}

}  // namespace

platform::TextStyle MuhurthaReportBaseStyle() { return platform::TextStyle{}; }

std::string ReportMakerLine() {
  std::string line = "Report Generated By ";
  line += shell::kMainSite;
  return line;
}

RichTextDocument ShowMuhurthaReport(const MuhurthaState& state, std::string_view picturePng) {
  RichTextDocument report(MuhurthaReportBaseStyle());
  if (const std::optional<platform::RichTextPicture> picture = PictureFromPng(std::string(picturePng))) {
    InsertRtfPicture(report, 0, *picture);
  }
  const std::string makerLine = ReportMakerLine();
  report.SetFont(report.CurrentStyle().fontName, kReportFontSize);
  Style(report, true, kReportBrightBlue);
  Insert(report, kCrLf);
  InsertLine(report, kReportTitle, 2);
  report.SetBold(false);
  InsertLine(report, makerLine, 2);
  Style(report, true, kReportNavy);
  InsertLine(report, state.context.strSelectedActivity, 2);
  report.SetBold(false);

  const ReportSectionRatings& ratings = state.evaluation.ratings;
  if (ratings.intOverallRating != 0) OverallSection(report, state, makerLine);
  for (const ReportSection& section : LaterSections()) {
    const std::int16_t rating = ratings.*section.rating;
    if (rating == 0) continue;
    LaterSection(report, section, rating, FindingOf(state.evaluation, section.rating), state.context.strMuhurthaResults,
                 makerLine);
  }
  return report;
}

RichTextDocument ReportBoxContent(const MuhurthaState& state, std::string_view picturePng) {
  switch (state.evaluation.report) {
    case ReportContent::Analysis:
      return ShowMuhurthaReport(state, picturePng);
    case ReportContent::YearGuardMessage: {
      RichTextDocument box(MuhurthaReportBaseStyle());
      box.SetBold(true);
      box.AppendText(kYearGuardMessage);
      box.SetBold(false);
      return box;
    }
    case ReportContent::Cleared:
      break;
  }
  return RichTextDocument(MuhurthaReportBaseStyle());
}

}  // namespace qra::muhurtha
