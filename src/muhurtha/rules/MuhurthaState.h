#pragma once
// The Muhurtha calculator's shared values (the module modMuhurtha): what the
// window's driver writes before a judgement, what the judgement computes from
// it, and what an evaluation leaves for the result label and the report.
//
// Use, in the order of one judgement:
//   MuhurthaState& state = modMuhurtha();
//   state.context.strBirthResults = ...;   // everything in "written by the window";
//   state.context.strMuhurthaPlanetPositions 0..6 from PlanetPositionsAt
//   (MuhurthaLagna.h) for the chosen moment
//   CalculateTarabala(state.context);       // Strength.h
//   CalculateChandrabala(state.context);
//   EvaluateSelectedActivity(state);        // Catalogue.h
//   ... state.evaluation.lblResult, state.evaluation.ratings, and the report
//   box from ReportBoxContent(state, png) (muhurtha/MuhurthaReport.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CivilDate.h"

namespace qra::muhurtha {

// One moment as the calculator describes it: slots 0..8 are used, slot 9
// stays empty. Each slot holds the exact text its producer wrote.
using MomentResults = std::array<std::string, 10>;

inline constexpr int kSlotMoonSign = 0;       // "Mesha" .. "Meena" ("Vrishcika", "Dhanush")
inline constexpr int kSlotMoonSignLord = 1;
inline constexpr int kSlotNakshatra = 2;      // "Ashwini" .. "Revati"
inline constexpr int kSlotNakshatraLord = 3;
inline constexpr int kSlotLagna = 4;          // "Mesha" .. "Meena" ("Vrischika", "Dhanus")
inline constexpr int kSlotTithi = 5;          // the tithi as displayed ("Pratipad" .. "Ammavasai")
inline constexpr int kSlotYoga = 6;
inline constexpr int kSlotKarana = 7;
inline constexpr int kSlotWeekday = 8;        // the weekday of the date, as computed

// One rating per section of the analysis report: 0 leaves the section out,
// 1 prints "Bad", 2 "Good"; the overall rating also takes 3, "Average".
// Declared in the order in which an evaluation clears them.
struct ReportSectionRatings {
  std::int16_t intOverallRating = 0;
  std::int16_t intHinduMonthRating = 0;
  std::int16_t intNakshatraRating = 0;
  std::int16_t intTithiRating = 0;
  std::int16_t intWeekdayRating = 0;
  std::int16_t intChandrabalaRating = 0;
  std::int16_t intTarabalaRating = 0;
  std::int16_t intLagnaRating = 0;
  std::int16_t intRashiRating = 0;
  std::int16_t intKaranaRating = 0;
  std::int16_t intYogaRating = 0;
  std::int16_t intSiddhiYogaRating = 0;
  std::int16_t intSarvarthaSiddhaYogaRating = 0;
  std::int16_t intMrityuYogaRating = 0;
  std::int16_t intDaghdaYogaRating = 0;
  std::int16_t intYamaghataYogaRating = 0;
  std::int16_t intTripushkarYogaRating = 0;
  std::int16_t intDvipushkarYogaRating = 0;
  std::int16_t intSaraswatiYogaRating = 0;
  std::int16_t intAmritaSiddhiYogaRating = 0;
  friend bool operator==(const ReportSectionRatings&, const ReportSectionRatings&) = default;
};

using RatingMember = std::int16_t ReportSectionRatings::*;

// What a factor line found, as its text says: the factor favourable (also
// "Very Favourable" and "Least Favourable"), neutral, or unfavourable.
enum class LineFinding { Favourable, Neutral, Unfavourable };

// The finding of the line that gave a report section its rating.
struct SectionFinding {
  RatingMember section = nullptr;
  LineFinding finding = LineFinding::Neutral;
};

// A list of the window as the rules read it: its text and its list index
// (-1 when nothing is selected).
struct ListChoice {
  std::string text;
  int position = -1;
};

// The three date lists of a page: day ("1".."31"), month ("January"..
// "December"), year ("1900".."2050").
struct PageDate {
  ListChoice day;
  ListChoice month;
  ListChoice year;
};

// Results of the lagna tests of the chosen moment (MuhurthaLagna.h).
struct MuhurthaLagnaResults {
  std::array<std::string, 8> strMuhurthaPlanetTexts{};  // copies of the positions Sun..Saturn
  std::string strMuhurthaLagnaAbbrev;    // the table lagna's sign, "Ari".."Pis"
  std::int16_t intMuhurthaLagnaNumber = 0;  // 1 (Aries) .. 12 (Pisces)
  std::string strTenthSignAbbrev;        // the tenth sign from the table lagna
  std::vector<std::string> strTenthHousePlanets;  // planet names, then two empty entries
  std::string strMuhurthaLagnaName;      // "Mesha" .. "Meena" ("Vrischika", "Dhanus")
  bool bJupiterRising = false;
  std::int16_t intLagnaDistance = 0;     // 1..12, from the birth lagna to the chosen lagna
  bool bJupiterNinthHouse = false;
};

// The special yogas of the chosen moment (SpecialYogas.h).
struct SpecialYogaFlags {
  bool bSiddhiYoga = false;
  bool bSarvarthaSiddhaYoga = false;
  bool bAmritaSiddhiYoga = false;
  std::string strAmritaSiddhiException;
  bool bDvipushkarYoga = false;
  bool bTripushkarYoga = false;
  bool bMrityuYoga = false;
  bool bDaghdaYoga = false;
  bool bYamaghataYoga = false;
};

// Everything an evaluator reads.
struct MuhurthaContext {
  // --- written by the window before a judgement ---
  MomentResults strBirthResults{};
  MomentResults strMuhurthaResults{};
  // The chosen moment's date and clock time.
  std::string strMuhurthaMonth;  // "January" .. "December"
  std::int16_t intMuhurthaDay = 0;
  std::int16_t intMuhurthaYear = 0;
  std::int16_t intMuhurthaHour = 0;
  std::int16_t intMuhurthaMinute = 0;
  // Positions of the chosen moment as compact texts ("12 Tau 05"): slots 0..6
  // hold Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn.
  std::array<std::string, 17> strMuhurthaPlanetPositions{};
  // The panchanga of the chosen moment.
  std::int16_t intTithiNumber = 0;  // 1..15 bright half, 16..29 dark half, 30 Amavashya
  std::string strTithiName;         // list spelling ("Pratipada" .. "Amavashya")
  std::string strTithiClass;        // "Nanda", "Bhadra", "Jaya", "Rikta", "Poorna"
  std::string strPaksha;            // "Shukla Paksha" or "Krishna Paksha"
  // The window's controls and choices.
  std::string strSelectedActivity;
  std::string strNativeSex;         // "Male" or "Female"
  std::string cboMuhurthaWeekday;   // the weekday the user chose, "Sunday" .. "Saturday"
  PageDate chosenDate;              // cboMuhurthaDate, cboMuhurthaMonth, cboMuhurthaYear
  PageDate birthDate;               // cboDate, cboMonth, cboYear

  // --- Tarabala and Chandrabala (Strength.h), before the evaluator ---
  std::int16_t intTaraNumber = 0;
  std::string strTarabalaResult;
  std::int16_t intChandrabalaNumber = 0;
  std::string strChandrabalaResult;

  // --- tests of the chosen moment, computed once per evaluation ---
  MuhurthaLagnaResults lagna;
  SpecialYogaFlags yogas;
  std::string strHinduMonth;
};

// How an evaluation ended.
enum class EvaluationStatus {
  NoEvaluator,  // the activity text is none of the catalogue's
  YearGuard,    // the chosen year lies before the birth year
  Judged,
};

// What the report box holds after an evaluation.
enum class ReportContent { Cleared, YearGuardMessage, Analysis };

inline constexpr std::string_view kYearGuardMessage =
    "Your Muhurtha Date is more than Your Birth Date. Please check.";

// What an evaluation leaves.
struct Evaluation {
  EvaluationStatus status = EvaluationStatus::NoEvaluator;
  std::vector<std::string> strFactorLines;   // elements 0..N; element N stays empty
  std::vector<std::int16_t> intFactorPoints;  // parallel to strFactorLines
  std::int16_t intTotalScore = 0;
  std::int16_t intFactorCount = 0;
  std::string strOverallResult;  // "Good", "Average", "Bad" or empty
  ReportSectionRatings ratings;
  // One entry per rated section: the finding of the line that set its rating
  // last. The report reads it to say no more than that line found.
  std::vector<SectionFinding> sectionFindings;
  std::string lblResult;  // the caption of the result label; lines end in CR LF
  ReportContent report = ReportContent::Cleared;
};

struct MuhurthaState {
  MuhurthaContext context;
  Evaluation evaluation;
};

// The finding of the line that rated `section` last; none when no line
// rated it.
std::optional<LineFinding> FindingOf(const Evaluation& evaluation, RatingMember section);

// The process's one set of these values.
MuhurthaState& modMuhurtha();

// Weekday names as the weekday lists and the panchanga write them, and
// English month names as the month lists hold them.
using engine::kMonthNames;
using engine::kWeekdayNames;

// Month index 0..11 of an English month name, -1 for any other text.
int MonthIndex(std::string_view monthName);

// Characters 4 to 6 (counted from 1) of a position text, where its sign's
// abbreviation stands; a shorter text gives the characters it has.
std::string_view SignPartOfPosition(std::string_view positionText);

}  // namespace qra::muhurtha
