#include "charts/DivisionalCalculation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

namespace qra::charts {
namespace {

// ---- ValidateInput ---------------------------------------------------------------

DivisionalInput ValidInput() {
  DivisionalInput input;
  input.txtName = "RAM";
  input.txtLonD = "77";
  input.txtLonM = "12";
  input.txtLatD = "28";
  input.txtLatM = "36";
  return input;
}

constexpr std::string_view kLonDeg = "Please Enter Value Between 0 And 179 in the Degree of Longitude";
constexpr std::string_view kLonMin = "Please Enter Value Between 0 And 59 in the  Minute of Longitude";
constexpr std::string_view kLatDeg = "Please Enter Value Between 0 And 89 in the Degree of Latitude";
constexpr std::string_view kLatMin = "Please Enter Value Between 0 And 59 in the  Minute of Latitude";
constexpr std::string_view kFebruary = "Please Enter Correct Date Or Month!";
constexpr std::string_view kApril = "Please Enter Correct Date Or Month !";

TEST(DivisionalValidation, CoordinateBoundariesAndMalformedTexts) {
  struct Case {
    std::string DivisionalInput::*field;
    std::string text;
    std::string_view message;  // empty: accepted
    InputField focus;
  };
  using I = DivisionalInput;
  const Case cases[] = {
      {&I::txtName, "", "Please Enter Name", InputField::txtName},
      {&I::txtName, "   ", "Please Enter Name", InputField::txtName},
      {&I::txtLonD, "179", "", {}},
      {&I::txtLonD, "180", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "0", "", {}},
      {&I::txtLonD, "007", "", {}},
      {&I::txtLonD, " 12 ", "", {}},
      {&I::txtLonD, "", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "  ", kLonDeg, InputField::txtLonD},
      // Pasted texts get past the key filter; they must not reach the engine.
      {&I::txtLonD, "-1", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "12a", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "1 2", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "1e2", kLonDeg, InputField::txtLonD},
      {&I::txtLonD, "\xD9\xA3", kLonDeg, InputField::txtLonD},  // Arabic-Indic digit three
      {&I::txtLonM, "59", "", {}},
      {&I::txtLonM, "60", kLonMin, InputField::txtLonM},
      {&I::txtLonM, "", kLonMin, InputField::txtLonM},
      {&I::txtLonM, "5.", kLonMin, InputField::txtLonM},
      {&I::txtLatD, "89", "", {}},
      {&I::txtLatD, "90", kLatDeg, InputField::txtLatD},
      {&I::txtLatD, "+5", kLatDeg, InputField::txtLatD},
      {&I::txtLatM, "59", "", {}},
      {&I::txtLatM, "60", kLatMin, InputField::txtLatM},
      {&I::txtLatM, "x", kLatMin, InputField::txtLatM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DivisionalInput input = ValidInput();
    input.*c.field = c.text;
    const std::optional<InputProblem> problem = CheckDivisionalInput(input);
    if (c.message.empty()) {
      EXPECT_FALSE(problem.has_value()) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, c.message);
    EXPECT_TRUE(problem->critical);
    EXPECT_EQ(problem->focus, c.focus);
  }
}

TEST(DivisionalValidation, FirstBadFieldWinsInTheWindowsOrder) {
  DivisionalInput input = ValidInput();
  input.txtLatM = "75";
  input.txtLonM = "61";
  input.cboMonthIndex = 3;  // April
  input.cboDateIndex = 30;  // 31st
  EXPECT_EQ(CheckDivisionalInput(input)->message, kLonMin);
  input.txtLonM = "1";
  EXPECT_EQ(CheckDivisionalInput(input)->message, kLatMin);
  input.txtLatM = "1";
  EXPECT_EQ(CheckDivisionalInput(input)->message, kApril);
  input.txtName = "";
  EXPECT_EQ(CheckDivisionalInput(input)->message, "Please Enter Name");
}

TEST(DivisionalValidation, ImpossibleDatesAreRefused) {
  struct Case {
    int month;  // 1 = January
    int day;
    const char* year;
    std::string_view message;  // empty: accepted
  };
  const Case cases[] = {
      {2, 28, "1901", ""},        {2, 29, "1901", kFebruary}, {2, 29, "1904", ""},
      {2, 29, "2000", ""},        {2, 30, "2000", kFebruary}, {2, 31, "1904", kFebruary},
      {2, 29, "1900", kFebruary},  // no leap day in 1900: the planets' date would not exist
      {4, 31, "1980", kApril},    {6, 31, "1980", kApril},    {9, 31, "1980", kApril},
      {11, 31, "1980", kApril},   {11, 30, "1980", ""},       {3, 31, "1980", ""},
      {12, 31, "2050", ""},       {1, 1, "1900", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + c.year);
    DivisionalInput input = ValidInput();
    input.cboMonthIndex = c.month - 1;
    input.cboDateIndex = c.day - 1;
    input.cboYearText = c.year;
    const std::optional<InputProblem> problem = CheckDivisionalInput(input);
    if (c.message.empty()) {
      EXPECT_FALSE(problem.has_value());
      continue;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, c.message);
    EXPECT_FALSE(problem->critical);
    EXPECT_FALSE(problem->focus.has_value());
  }
}

// ---- engine inputs ---------------------------------------------------------------

TEST(DivisionalEngineInputs, WrittenFromTheInputWithZoneMagnitudes) {
  DivisionalInput input = ValidInput();
  input.cboMonthIndex = 2;
  input.cboDateIndex = 4;
  input.cboYearText = "1980";
  input.cboHHText = "7";
  input.cboMMText = "5";
  input.txtLonD = "007";
  input.txtLatM = " 6";
  input.optLongEast = false;
  input.optLatSouth = true;
  input.chkDST = true;
  engine::Engine engine(engine::EngineKind::Divisional);
  engine.varZoneHoursWest = -10;  // ACDT
  engine.varZoneMinutesWest = -30;
  WriteDivisionalEngineInputs(input, engine);
  EXPECT_EQ(engine.intMonth, 3);
  EXPECT_EQ(engine.intDay, 5);
  EXPECT_EQ(engine.intYear, 1980);
  EXPECT_EQ(engine.intHour, 7);
  EXPECT_EQ(engine.intMinute, 5);
  EXPECT_EQ(engine.intZoneHours, 10);
  EXPECT_EQ(engine.intZoneMinutes, 30);
  EXPECT_EQ(engine.varZoneHoursWest, -10);  // the signed values stay
  EXPECT_EQ(engine.varZoneMinutesWest, -30);
  EXPECT_EQ(engine.intLonDeg, 7);
  EXPECT_EQ(engine.intLonMin, 12);
  EXPECT_EQ(engine.intLatDeg, 28);
  EXPECT_EQ(engine.intLatMin, 6);
  EXPECT_EQ(engine.bEastLongitude, 0);
  EXPECT_NE(engine.bSouthLatitude, 0);
  EXPECT_NE(engine.bDaylightSaving, 0);
}

// ---- texts of the chart window -------------------------------------------------------

TEST(DivisionalTexts, LagnaFromTheAscendantsAbbreviation) {
  const std::pair<const char*, const char*> cases[] = {
      {"12\xC2\xB0 5' 33\" Ari", "Aries (Mesha)"},     {"0\xC2\xB0 0' 0\" Tau", "Taurus (Vrishabha)"},
      {"1\xC2\xB0 1' 1\" Gem", "Gemini (Mithuna)"},     {"1\xC2\xB0 1' 1\" Can", "Cancer (Kataka)"},
      {"1\xC2\xB0 1' 1\" Leo", "Leo (Simha)"},          {"1\xC2\xB0 1' 1\" Vir", "Virgo (Kanya)"},
      {"1\xC2\xB0 1' 1\" Lib", "Libra (Thula)"},        {"1\xC2\xB0 1' 1\" Sco", "Scorpio (Vrishcika)"},
      {"1\xC2\xB0 1' 1\" Sag", "Sagittarius (Dhanush)"}, {"1\xC2\xB0 1' 1\" Cap", "Capricorn (Makara)"},
      {"1\xC2\xB0 1' 1\" Aqu", "Aquarius (Kumbha)"},    {"29\xC2\xB0 59' 59\" Pis", "Pisces (Meena)"},
  };
  for (const auto& [text, lagna] : cases) EXPECT_EQ(LagnaText(text), lagna) << text;
  EXPECT_EQ(LagnaText("x Leo "), std::nullopt);  // the last three characters are "eo "
  EXPECT_EQ(LagnaText(" Leo"), "Leo (Simha)");
  EXPECT_EQ(LagnaText("1 ari"), std::nullopt);
  EXPECT_EQ(LagnaText(""), std::nullopt);
}

TEST(DivisionalTexts, RashiBoxesPutKetuOppositeRahuAndBeginWithALineBreak) {
  Divisional_chart::PlanetPositions p = {"05 Aqu 23", "12 Tau 00", "29 Aqu 59", "00 Pis 00", "15 Xyz 10",
                                         "01 Sag 01", "10 Vir 10", "03 Aqu 33", "03 Ari 33"};
  const auto boxes = RashiChartBoxes(p);
  EXPECT_EQ(boxes[10], "\r\nSurya\r\nBudha\r\nRahu");
  EXPECT_EQ(boxes[4], "\r\nKetu");  // Leo faces Aquarius; Ketu's own text (Aries) is not read
  EXPECT_EQ(boxes[0], "");
  EXPECT_EQ(boxes[1], "\r\nChandra");
  EXPECT_EQ(boxes[11], "\r\nShukra");
  EXPECT_EQ(boxes[8], "\r\nGuru");
  EXPECT_EQ(boxes[5], "\r\nShani");
  // Mars has no known sign and is left out.
  std::string all;
  for (const std::string& box : boxes) all += box;
  EXPECT_EQ(all.find("Mangala"), std::string::npos);

  const std::pair<const char*, int> nodes[] = {{"00 Ari 00", 6}, {"00 Tau 00", 7},  {"00 Gem 00", 8},
                                               {"00 Can 00", 9}, {"00 Vir 00", 11}, {"00 Pis 00", 5}};
  for (const auto& [rahu, ketuSign] : nodes) {
    Divisional_chart::PlanetPositions only{};
    only[7] = rahu;
    const auto nodeBoxes = RashiChartBoxes(only);
    EXPECT_EQ(nodeBoxes[static_cast<std::size_t>(ketuSign)], "\r\nKetu") << rahu;
  }
  Divisional_chart::PlanetPositions unknownRahu{};
  unknownRahu[7] = "00 ??? 00";
  for (const std::string& box : RashiChartBoxes(unknownRahu)) EXPECT_EQ(box, "");
}

// A divisional engine instance with results as a calculation leaves them.
engine::Engine EngineWithResults() {
  engine::Engine e(engine::EngineKind::Divisional);
  e.strBirthName = "RAM KUMAR";
  e.intMonth = 3;
  e.intDay = 5;
  e.intYear = 1980;
  e.intHour = 7;
  e.intMinute = 5;
  e.intLatDeg = 28;
  e.intLatMin = 6;
  e.intLonDeg = 77;
  e.intLonMin = 0;
  e.varAscendantText = "3\xC2\xB0 4' 5\" Sco";
  e.varAyanamshaText = "-23\xC2\xB0 34' 10\"";
  e.varNakshatraName = "Krittika";
  e.varMoonSignName = "Vrishabha";
  e.varPlanetPositions = {"20 Aqu 40", "28 Tau 10", "01 Pis 00", "15 Ari 00", "10 Leo 00",
                          "05 Leo 30", "03 Vir 03", "07 Leo 20", "07 Aqu 20"};
  return e;
}

TEST(DivisionalTexts, DetailTextsWithoutLeadingZeros) {
  DivisionalInput input = ValidInput();
  input.txtMCity = " New Delhi";
  input.txtMState = "Delhi";
  input.txtMCountry = "India ";
  const DivisionalResult r = MakeDivisionalResult(input, EngineWithResults());
  EXPECT_EQ(r.lblName, "RAM KUMAR");
  EXPECT_EQ(r.lblDOB, "March/5/1980");
  EXPECT_EQ(r.lblTOB, "7:5");
  EXPECT_EQ(r.lblLatitude, "28\xC2\xB0 6'");
  EXPECT_EQ(r.lblLongitude, "77\xC2\xB0 0'");
  EXPECT_EQ(r.lblCity, " New Delhi");  // as typed
  EXPECT_EQ(r.lblCountry, "India ");
  EXPECT_EQ(r.lblAyanamsha, "-23\xC2\xB0 34' 10\"");
  EXPECT_EQ(r.Planet[8], "07 Aqu 20");
  EXPECT_EQ(r.lblLagna, "Scorpio (Vrishcika)");
  EXPECT_EQ(r.lblLagnaPosition, "03 Sco 04");
  EXPECT_EQ(r.lblNakshatra, "Krittika");
  EXPECT_EQ(r.lblRashi, "Vrishabha");
  // The Moon in the Taurus part of Krittika still gets the first segment's count.
  EXPECT_EQ(r.lblLord, "Sun");
  EXPECT_EQ(r.lblPada, "1");
  EXPECT_EQ(r.rashiBoxes[4], "\r\nMangala\r\nGuru\r\nRahu");
  EXPECT_EQ(r.rashiBoxes[10], "\r\nSurya\r\nKetu");
  EXPECT_EQ(r.lblPlanet, Divisional_chart::DrawAllCharts(EngineWithResults().varPlanetPositions));
}

TEST(DivisionalTexts, LordAndPadaOfTheMoonsNakshatra) {
  struct Case {
    const char* nakshatra;
    const char* moonSign;
    std::optional<std::string> lord, pada;
  };
  const Case cases[] = {
      {"Magha", "Simha", "Ketu", "4"},
      {"Dhanishtha", "Kumbha", "Mars", "2"},
      {"U.Shadya", "Makara", "Sun", "1"},
      {"Purbha Phadra", "Meena", "Jupiter", "3"},
      {"Revati", "Meena", "Mercury", "4"},
      {"Magha", "Simha ", std::nullopt, std::nullopt},    // not a rashi name of this calculator
      {"Uttara Ashadha", "Makara", std::nullopt, std::nullopt},  // the birth chart's spelling
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nakshatra);
    engine::Engine e = EngineWithResults();
    e.varNakshatraName = c.nakshatra;
    e.varMoonSignName = c.moonSign;
    const DivisionalResult r = MakeDivisionalResult(ValidInput(), e);
    EXPECT_EQ(r.lblLord, c.lord);
    EXPECT_EQ(r.lblPada, c.pada);
  }
}

TEST(DivisionalTexts, AscendantWithoutAbbreviationLeavesTheLagnaCaption) {
  engine::Engine e = EngineWithResults();
  e.varAscendantText = "";
  EXPECT_FALSE(MakeDivisionalResult(ValidInput(), e).lblLagna.has_value());
}

}  // namespace
}  // namespace qra::charts
