#include "signstar/SignStarReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/RtfWriter.h"

namespace qra::signstar {
namespace {

using platform::RichTextElement;
using platform::RichTextKind;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Compares a report's RTF with its stored fixture. With QRA_UPDATE_GOLDEN set
// the fixture is written instead (then look at it and commit it).
void ExpectGolden(const platform::RichTextDocument& report, const char* name) {
  const std::filesystem::path path = std::filesystem::path(QRA_SIGNSTAR_TEST_DATA) / name;
  const std::string rtf = platform::WriteRtf(report);
  if (std::getenv("QRA_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << rtf;
  }
  EXPECT_EQ(rtf, ReadFile(path)) << name;
}

SignInformation Sign(const char* englishName) {
  for (const SignInformation& row : SignInformationTable()) {
    if (row.EnglishName == englishName) return row;
  }
  return {};
}

NakshatraInformation Nakshatra(const char* name) {
  return NakshatraInformationTable()[static_cast<std::size_t>(FindNakshatraRow(name))];
}

TEST(SignStarReport, SignReportOfLeoAsStored) { ExpectGolden(BuildSignReport(Sign("Leo")), "report_leo.rtf"); }

// Vishakha: a field with an empty line inside, and degree signs.
TEST(SignStarReport, NakshatraReportOfVishakhaAsStored) {
  ExpectGolden(BuildNakshatraReport(Nakshatra("Vishakha")), "report_vishakha.rtf");
}

// The runs of the first section: heading bold purple with its line end,
// label teal, value black, each field's line ended in the value style.
TEST(SignStarReport, RunsOfASectionTakeTheirStyles) {
  const platform::RichTextDocument report = BuildNakshatraReport(Nakshatra("Ashwini"));
  const std::vector<RichTextElement>& runs = report.Elements();
  ASSERT_GE(runs.size(), 6u);
  EXPECT_EQ(runs[0].kind, RichTextKind::Text);
  EXPECT_EQ(runs[0].text, "Common: ");
  EXPECT_TRUE(runs[0].style.bold);
  EXPECT_EQ(runs[0].style.color, kReportHeadingColor);
  EXPECT_EQ(runs[0].style.fontName, "Verdana");
  EXPECT_EQ(runs[0].style.fontSize, 9.75);
  EXPECT_EQ(runs[1].kind, RichTextKind::ParagraphEnd);
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_EQ(runs[2].text, "Nakshatra: ");
  EXPECT_FALSE(runs[2].style.bold);
  EXPECT_EQ(runs[2].style.color, kReportLabelColor);
  EXPECT_EQ(runs[3].text, "Ashwini");
  EXPECT_FALSE(runs[3].style.bold);
  EXPECT_EQ(runs[3].style.color, kReportValueColor);
  EXPECT_EQ(runs[4].kind, RichTextKind::ParagraphEnd);
  EXPECT_EQ(runs[4].style.color, kReportValueColor);
  EXPECT_EQ(runs[5].text, "Ruling Planet: ");
}

// An empty record still gives every heading and label, each label followed
// directly by its line end; the sign report ends with its last field's line,
// the nakshatra report with two empty lines more.
TEST(SignStarReport, EmptyRecordsKeepEveryHeadingAndLabel) {
  const std::string sign = BuildSignReport(SignInformation{}).PlainText();
  EXPECT_EQ(sign,
            "Common: \nRevoz Name: \nEnglish Name: \nRulling Planet / Lord: \nSymbol: \nElement / Inborn Nature: \n"
            "Sign Color: \n\n\n"
            "Sign Characteristics: \nType Of Sign: \nGender: \nFruitful / Barren: \nSign Caste: \nSign Position: \n"
            "Constituent Characters: \nPart of the Body: \n\n\n"
            "Physique And Looks: \nPhysique: \nLooks: \n\n\n"
            "Human Nature: \nNature: \n\n\n"
            "Career And Finance: \nCareer And Finance: \n\n\n"
            "Love And Compatibility: \nLove And Domestic Life: \nCompatible with: \nNot Compatible with: \n\n\n"
            "Health: \nHealth: \n\n\n"
            "Lucky For....Rashi: \nLucky Days: \nLucky Numbers: \nBest Direction: \nLucky Colors: \n"
            "Lucky Gemstone: \nBest Period of Activity: \n");
  const std::string nakshatra = BuildNakshatraReport(NakshatraInformation{}).PlainText();
  EXPECT_EQ(nakshatra,
            "Common: \nNakshatra: \nRuling Planet: \nAnimal Symbol: \nSymbol: \nAstronomical Name: \n\n\n"
            "More about Nakshatra Name: \nNature of Nakshatra: \nName of Ruling Deva /Demi God: \n"
            "Purpose of the Deva: \nElement / Tatthwa: \nPart of Body: \nDosha: \nGender: \nPurpose in Life: \n"
            "Temperaments: \nBest Direction: \nLucky Gemstone: \n\n\n"
            "General & Physical Features: \nGeneral & Physical Features: \n\n\n"
            "Positive Human Traits: \nPositive Human Traits: \n\n\n"
            "Negative Human Traits: \nNegative Human Traits: \n\n\n"
            "Career And Health And Domestic: \nBest Career Options: \nDomestic Life: \nHealth: \n\n\n");
}

// Every field of a full record appears in the report, each once.
TEST(SignStarReport, EveryFieldIsReportedOnce) {
  for (const SignInformation& sign : SignInformationTable()) {
    const std::string text = BuildSignReport(sign).PlainText();
    for (const std::string* field : {&sign.Looks, &sign.Nature, &sign.CareerAndFinance, &sign.LoveAndDomesticLife,
                                     &sign.Health, &sign.CompatibleWith, &sign.NotCompatibleWith}) {
      const std::size_t at = text.find(*field);
      ASSERT_NE(at, std::string::npos) << sign.EnglishName;
      EXPECT_EQ(text.find(*field, at + 1), std::string::npos) << sign.EnglishName;
    }
  }
  const NakshatraInformation vishakha = Nakshatra("Vishakha");
  const std::string text = BuildNakshatraReport(vishakha).PlainText();
  for (const auto& field : NakshatraInformationFields()) {
    EXPECT_NE(text.find(vishakha.*field.member), std::string::npos) << field.name;
  }
}

}  // namespace
}  // namespace qra::signstar
