#pragma once
// The activity evaluators: one frame that every activity shares, driven by the
// activity's rule table (MemberRules).
//
// The frame, in order: clear the evaluation; stop with the year guard's
// message when the chosen year lies before the birth year; compute the tests
// of the chosen moment (Hindu month, lagna tests, special yogas); take the
// member's shortcut when one of its windows holds (a single line
// "Favourable", verdict "Good"); otherwise write the Tara line 0 and the Moon
// line 1, run the member's steps, and compare the number of counted lines
// with the threshold (equal "Average", below "Bad", above "Good"); last, the
// result caption.
//
// Writing a member
// ----------------
// A member is a function returning a static MemberRules (see
// TonsuringRules.cpp), declared in Members.h and named in the catalogue
// (Catalogue.cpp) beside its activity text:
//
//   const MemberRules& ExampleRules() {
//     using R = ReportSectionRatings;
//     static const MemberRules rules{
//         .bound = 5,        // lines 0..4; element 5 stays empty
//         .threshold = 2,
//         .steps = {
//             Line(2, {{{Is(Value::Nakshatra, {"Hasta", "Revati"})},
//                       Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
//                      Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
//             Line(3, {{{Is(Value::TithiShown, {"Ashtami"}), Is(Value::Paksha, {"Krishna Paksha"})},
//                       Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
//                      Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
//             Line(4, {...}),
//         }};
//     return rules;
//   }
//
// - A step Line(index, rows) writes line `index` from the first row whose
//   conditions all hold; a row without conditions (Otherwise) always holds.
//   When no row holds the line stays unjudged: empty text, 0 points, not
//   counted, no rating; the caption leaves it out.
// - Several rows with the same outcome make an "either ... or" condition.
// - RuleLines.h builds the lines that several members write alike (the
//   nakshatra line, the usual tithi, weekday, yoga, karana and rashi lines,
//   a favourable-or-neutral and an unfavourable-or-neutral line); a member
//   uses them wherever its line matches in every text, point and rating.
// - Outcome{text, points, counted, rating, ratingValue, finding} writes any
//   line; the helpers Favourable (1, counted, 2), Unfavourable (-1, not
//   counted, 1) and Neutral (0, counted, 2) cover the usual ones. A rating of
//   nullptr sets no report section. The finding is the word the text ends in
//   (LineFinding::Neutral for "... - Neutral"), whatever the points and
//   rating.
// - Lines may be written in any order and at any index 0..bound-1; a later
//   step may write a line again.
// - .shortcut = {{conditions...}, points}: when any one condition holds, the
//   single line "Favourable" with these points replaces all lines.
// - .strengthLines = false: the member writes lines 0 and 1 itself (on
//   Value::TarabalaResult and Value::ChandrabalaResult).
// - .captionFirstLine: the caption and the total start at this line.
// - .afterLines / .afterVerdict: caption hooks, appended after the listed
//   lines (before "Total Score - ") or after the verdict; the ready ones are
//   AppendAmritaSiddhiException and AppendTenthHousePlanets.
//
// Writing a hook
// --------------
// Where a member departs from plain rows, a step may be Hook(function): the
// function receives the Judgement (the context's values, the lines written so
// far, and Judge/Write to write lines) and runs in its place among the steps:
//
//   void AgainOnTuesday(Judgement& j) {
//     if (j.Points(2) == 0) j.Judge(4, kWeekdayAgainRows);
//   }
//   ... .steps = {Line(2, ...), Line(4, ...), Hook(AgainOnTuesday), ...}
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

// The values a rule can test.
enum class Value {
  // Texts of the chosen moment's record.
  MoonSign,        // slot 0
  Nakshatra,       // slot 2
  Lagna,           // slot 4, the engine's lagna
  TithiShown,      // slot 5, the tithi as displayed
  Yoga,            // slot 6
  Karana,          // slot 7
  WeekdayOfDate,   // slot 8, the computed weekday
  // Texts of the birth record.
  BirthMoonSign,   // slot 0
  BirthNakshatra,  // slot 2
  BirthLagna,      // slot 4
  // Other texts.
  Weekday,         // the weekday the user chose (cboMuhurthaWeekday)
  TithiName,       // the panchanga's list spelling
  TithiClass,
  Paksha,
  HinduMonth,
  NativeSex,
  TarabalaResult,
  ChandrabalaResult,
  // Numbers.
  TithiNumber,
  LagnaDistance,    // from the birth lagna to the chosen lagna, 1..12
  ElapsedDays,      // from the birth date to the chosen date; none when the
  CompletedMonths,  // chosen date lies before the birth date or a date list
  CompletedYears,   // does not read as a date
  // Yes or no.
  SiddhiYoga,
  SarvarthaSiddhaYoga,
  AmritaSiddhiYoga,
  DvipushkarYoga,
  TripushkarYoga,
  MrityuYoga,
  DaghdaYoga,
  YamaghataYoga,
  JupiterRising,
  JupiterNinthHouse,
  LagnaWithBirth,             // the table lagna is the birth Moon sign's sign, not the birth lagna's
  NakshatraIsBirthNakshatra,  // the chosen nakshatra is the native's
  LagnaIsBirthSign,           // the chosen lagna (slot 4) is the sign of the birth Moon or the birth lagna
};

enum class ValueKind { Text, Number, Flag };
ValueKind KindOf(Value value);

enum class Comparison { OneOf, NumberOneOf, Odd, AtLeast, True, False };

// One test of one value.
struct Condition {
  Value value = Value::Nakshatra;
  Comparison comparison = Comparison::OneOf;
  std::vector<std::string_view> texts;
  std::vector<int> numbers;
};

// The text equals one of the texts (exact, case-sensitive, whole text).
Condition Is(Value value, std::initializer_list<std::string_view> texts);
// The number is known and one of the numbers.
Condition IsNumber(Value value, std::initializer_list<int> numbers);
// The number is known and odd.
Condition IsOdd(Value value);
// The number is known and at least `least`.
Condition AtLeast(Value value, int least);
// The flag is set, or clear.
Condition Holds(Value flag);
Condition HoldsNot(Value flag);

// What a row writes into its line. Each outcome names its finding, the word
// its line ends in, apart from its points and rating (a neutral line may be
// rated "Bad", a "Least Favourable" one costs a point), so that the report
// says no more of a section than its line found.
struct Outcome {
  Outcome(std::string_view line, int points, bool counted, RatingMember rating, std::int16_t ratingValue,
          LineFinding finding)
      : line(line), points(points), counted(counted), rating(rating), ratingValue(ratingValue), finding(finding) {}

  std::string_view line;
  int points = 0;
  bool counted = false;
  RatingMember rating = nullptr;  // nullptr: no report section
  std::int16_t ratingValue = 0;
  LineFinding finding = LineFinding::Neutral;
};

Outcome Favourable(std::string_view line, RatingMember rating);    // 1 point, counted, rating 2
Outcome Unfavourable(std::string_view line, RatingMember rating);  // -1 point, not counted, rating 1
Outcome Neutral(std::string_view line, RatingMember rating);       // 0 points, counted, rating 2

struct Row {
  std::vector<Condition> when;  // all must hold; none: the row always holds
  Outcome then;
};

Row Otherwise(Outcome then);

class Judgement;
using StepHook = void (*)(Judgement&);
using CaptionHook = void (*)(const Judgement&, std::string& caption);

// One step of a member: a factor line judged from rows, or a hook.
struct Step {
  int index = -1;
  std::vector<Row> rows;
  StepHook hook = nullptr;
};

Step Line(int index, std::vector<Row> rows);
Step Hook(StepHook hook);

struct Shortcut {
  std::vector<Condition> anyOf;  // empty: the member has no shortcut
  int points = 0;
};

struct MemberRules {
  int bound = 0;      // N: the member's lines are 0..N-1
  int threshold = 0;  // T: this many counted lines give "Average"
  Shortcut shortcut;
  bool strengthLines = true;  // the frame writes the Tara and Moon lines 0 and 1
  std::vector<Step> steps;
  int captionFirstLine = 0;
  CaptionHook afterLines = nullptr;
  CaptionHook afterVerdict = nullptr;
};

// The view of one evaluation that rows and hooks work on.
class Judgement {
 public:
  Judgement(const MuhurthaContext& context, Evaluation& evaluation);

  const MuhurthaContext& Context() const { return context_; }
  const Evaluation& Result() const { return evaluation_; }

  // A value of the context: the text of a text value (empty for others), the
  // number of a number value (none when unknown or not a number), the flag of
  // a yes-or-no value (false for others).
  std::string_view Text(Value value) const;
  std::optional<int> Number(Value value) const;
  bool Flag(Value value) const;
  bool Holds(const Condition& condition) const;
  bool Holds(const Row& row) const;

  // Writes line `index` from the first row that holds; false when none holds.
  bool Judge(int index, const std::vector<Row>& rows);
  // Writes a line: its text and points, one more counted factor when counted,
  // and the rating. An index outside the arrays (0..bound) is refused:
  // nothing changes.
  void Write(int index, const Outcome& outcome);

  // Line `index` as written so far (empty and 0 outside the lines).
  std::string_view LineText(int index) const;
  int Points(int index) const;

 private:
  const MuhurthaContext& context_;
  Evaluation& evaluation_;
};

// The Tara and Moon lines the frame writes.
const std::vector<Row>& TaraLineRows();
const std::vector<Row>& MoonLineRows();

// Computes the tests of the chosen moment that the rules read: the Hindu
// month, the lagna distance, the table lagna, Jupiter in the ninth, and the
// eight special yogas.
void CalculateMomentTests(MuhurthaContext& context);

// Runs the frame for one member on the state's context.
void Evaluate(MuhurthaState& state, const MemberRules& rules);

// Caption hooks.
// The text of strAmritaSiddhiException and two line breaks.
void AppendAmritaSiddhiException(const Judgement& judgement, std::string& caption);
// Two line breaks, "Planet in the 10th House from the position of Asc ", a
// line break, then every entry of strTenthHousePlanets but the last, each
// followed by a line break.
void AppendTenthHousePlanets(const Judgement& judgement, std::string& caption);

// Age of the native at the chosen date, from the two pages' date lists.
struct Age {
  int elapsedDays = 0;
  int completedMonths = 0;
  int completedYears = 0;
};
std::optional<Age> AgeAtChosenDate(const MuhurthaContext& context);

}  // namespace qra::muhurtha
