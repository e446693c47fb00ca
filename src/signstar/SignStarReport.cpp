/*
 * Builds the rich-text reports of the sign and nakshatra records from tables of sections. Each
 * section is a heading plus label and member-pointer pairs; BuildReport walks one table in order
 * and reads each value straight out of the record through its pointer, so order and labels live in
 * the tables alone. The two builders differ only in their table and in whether the last section
 * also gets trailing blank lines.
 */
#include "signstar/SignStarReport.h"

#include <string>
#include <string_view>
#include <vector>

namespace qra::signstar {
namespace {

// A label and a pointer to a string member of Record; record.*member reads that member from
// whichever record is passed.
template <class Record>
struct ReportField {
  std::string_view label;
  std::string Record::*member;
};

template <class Record>
struct ReportSection {
  std::string_view heading;
  std::vector<ReportField<Record>> fields;
};

enum class TrailingBreaks { BetweenSections, AfterEverySection };

// Writes the sections as the report box took them, piece by piece: each
// piece in the style set just before it, the empty lines between sections
// in the value style that is then in force.
template <class Record>
platform::RichTextDocument BuildReport(const Record& record, const std::vector<ReportSection<Record>>& sections,
                                       TrailingBreaks trailing) {
  platform::RichTextDocument report(ReportBaseStyle());
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const ReportSection<Record>& section = sections[i];
    // Bold is set for the heading and cleared after its paragraph end, so every label and value is
    // plain; each section sets it again.
    report.SetBold(true);
    report.SetColor(kReportHeadingColor);
    report.AppendText(section.heading);
    report.AppendParagraphEnd();
    report.SetBold(false);
    for (const ReportField<Record>& field : section.fields) {
      report.SetColor(kReportLabelColor);
      report.AppendText(field.label);
      report.SetColor(kReportValueColor);
      report.AppendText(record.*field.member);
      report.AppendParagraphEnd();
    }
    // Worked case: the eight sign sections get seven pairs of paragraph ends, one between each
    // two; the six nakshatra sections get six, the last after Health.
    const bool last = i + 1 == sections.size();
    if (!last || trailing == TrailingBreaks::AfterEverySection) {
      report.AppendParagraphEnd();
      report.AppendParagraphEnd();
    }
  }
  return report;
}

const std::vector<ReportSection<SignInformation>>& SignSections() {
  using S = SignInformation;
  // Built once on first call and shared by every later report. The entries set the printed order,
  // which differs from the struct's; each of the 27 SignInformation members appears once, and a
  // new member prints only once listed here.
  static const std::vector<ReportSection<S>> sections{
      {"Common: ",
       {{"Revoz Name: ", &S::RevozName},
        {"English Name: ", &S::EnglishName},
        {"Rulling Planet / Lord: ", &S::RulingPlanet},
        {"Symbol: ", &S::Symbol},
        {"Element / Inborn Nature: ", &S::InbornNature},
        {"Sign Color: ", &S::SignColor}}},
      {"Sign Characteristics: ",
       {{"Type Of Sign: ", &S::TypeOfSign},
        {"Gender: ", &S::Gender},
        {"Fruitful / Barren: ", &S::Barren},
        {"Sign Caste: ", &S::SignCaste},
        {"Sign Position: ", &S::SignPosition},
        {"Constituent Characters: ", &S::ConstituentCharacter},
        {"Part of the Body: ", &S::PartOfTheBody}}},
      {"Physique And Looks: ", {{"Physique: ", &S::Physique}, {"Looks: ", &S::Looks}}},
      {"Human Nature: ", {{"Nature: ", &S::Nature}}},
      {"Career And Finance: ", {{"Career And Finance: ", &S::CareerAndFinance}}},
      {"Love And Compatibility: ",
       {{"Love And Domestic Life: ", &S::LoveAndDomesticLife},
        {"Compatible with: ", &S::CompatibleWith},
        {"Not Compatible with: ", &S::NotCompatibleWith}}},
      {"Health: ", {{"Health: ", &S::Health}}},
      // The Lagna report keeps this heading too.
      {"Lucky For....Rashi: ",
       {{"Lucky Days: ", &S::LuckyDays},
        {"Lucky Numbers: ", &S::LuckyNumbers},
        {"Best Direction: ", &S::BestDirection},
        {"Lucky Colors: ", &S::LuckyColors},
        {"Lucky Gemstone: ", &S::LuckyGemstone},
        {"Best Period of Activity: ", &S::BestPeriodOfActivity}}},
  };
  return sections;
}

const std::vector<ReportSection<NakshatraInformation>>& NakshatraSections() {
  using N = NakshatraInformation;
  static const std::vector<ReportSection<N>> sections{
      {"Common: ",
       {{"Nakshatra: ", &N::Name},
        {"Ruling Planet: ", &N::RulingPlanet},
        {"Animal Symbol: ", &N::AnimalSymbol},
        {"Symbol: ", &N::Symbol},
        {"Astronomical Name: ", &N::AstronomicalName}}},
      // The heading is written as it stands, without the nakshatra's name.
      {"More about Nakshatra Name: ",
       {{"Nature of Nakshatra: ", &N::Nature},
        {"Name of Ruling Deva /Demi God: ", &N::RulingDeva},
        {"Purpose of the Deva: ", &N::PurposeOfTheDeva},
        {"Element / Tatthwa: ", &N::Element},
        {"Part of Body: ", &N::PartOfBody},
        {"Dosha: ", &N::Dosha},
        {"Gender: ", &N::Gender},
        {"Purpose in Life: ", &N::PurposeInLife},
        {"Temperaments: ", &N::Temperaments},
        {"Best Direction: ", &N::BestDirection},
        {"Lucky Gemstone: ", &N::LuckyGemstone}}},
      {"General & Physical Features: ", {{"General & Physical Features: ", &N::GeneralAndPhysicalFeatures}}},
      {"Positive Human Traits: ", {{"Positive Human Traits: ", &N::PositiveHumanTraits}}},
      {"Negative Human Traits: ", {{"Negative Human Traits: ", &N::NegativeHumanTraits}}},
      {"Career And Health And Domestic: ",
       {{"Best Career Options: ", &N::BestCareerOptions},
        {"Domestic Life: ", &N::DomesticLife},
        {"Health: ", &N::Health}}},
  };
  return sections;
}

}  // namespace

platform::TextStyle ReportBaseStyle() {
  platform::TextStyle style;
  style.fontName = "Verdana";
  // BuildReport starts every report from this style; its color is the value color.
  style.fontSize = 9.75;
  style.bold = false;
  style.color = kReportValueColor;
  return style;
}

platform::RichTextDocument BuildSignReport(const SignInformation& sign) {
  return BuildReport(sign, SignSections(), TrailingBreaks::BetweenSections);
}

platform::RichTextDocument BuildNakshatraReport(const NakshatraInformation& nakshatra) {
  // Sign reports end at their last value; nakshatra reports end with two more paragraph ends.
  return BuildReport(nakshatra, NakshatraSections(), TrailingBreaks::AfterEverySection);
}

}  // namespace qra::signstar
