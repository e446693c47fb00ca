#include "muhurtha/rules/EvaluatorFrame.h"

#include <algorithm>
#include <charconv>

#include "engine/Calendar.h"
#include "muhurtha/rules/HinduMonth.h"
#include "muhurtha/rules/MuhurthaLagna.h"
#include "muhurtha/rules/SpecialYogas.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

constexpr std::string_view kLineBreak = "\r\n";

// A whole decimal number, blanks around it allowed; none for anything else.
std::optional<int> ReadWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
  return value;
}

using engine::CalendarDate;

std::optional<CalendarDate> ReadPageDate(const PageDate& page) {
  const std::optional<int> day = ReadWholeNumber(page.day.text);
  const int month = MonthIndex(page.month.text);
  const std::optional<int> year = ReadWholeNumber(page.year.text);
  if (!day || month < 0 || !year || *day < 1 || *day > 31) return std::nullopt;
  return CalendarDate{*year, month + 1, *day};
}

// Days since 1 March of year 0 in the proleptic Gregorian calendar.
long DayNumber(const CalendarDate& date) {
  const long y = date.month <= 2 ? date.year - 1 : date.year;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long monthFromMarch = (date.month + 9) % 12;
  const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

std::int16_t ToInt16(int value) { return static_cast<std::int16_t>(value); }

void SetVerdict(Evaluation& out, std::string_view verdict, std::int16_t rating) {
  out.strOverallResult = verdict;
  out.ratings.intOverallRating = rating;
}

// Chosen year before the birth year, both read from the year lists' texts.
bool YearGuardHolds(const MuhurthaContext& context) {
  const std::optional<int> chosen = ReadWholeNumber(context.chosenDate.year.text);
  const std::optional<int> birth = ReadWholeNumber(context.birthDate.year.text);
  return chosen && birth && *chosen < *birth;
}

std::string BuildCaption(const Judgement& judgement, const MemberRules& rules, int firstLine, Evaluation& out) {
  std::string caption;
  const int lastLine = static_cast<int>(out.strFactorLines.size()) - 1;  // element N is never listed
  int total = 0;
  for (int i = std::max(firstLine, 0); i < lastLine; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    total += out.intFactorPoints[at];
    // A line that no row judged stays empty and is not listed.
    if (out.strFactorLines[at].empty()) continue;
    caption += out.strFactorLines[at];
    caption += " - ";
    caption += std::to_string(out.intFactorPoints[at]);
    caption += " Point";
    caption += kLineBreak;
    caption += kLineBreak;
  }
  out.intTotalScore = ToInt16(total);
  if (rules.afterLines) rules.afterLines(judgement, caption);
  caption += "Total Score - ";
  caption += std::to_string(out.intTotalScore);
  caption += " Points";
  caption += kLineBreak;
  caption += kLineBreak;
  caption += "Muhurtha: ";
  caption += out.strOverallResult;
  if (rules.afterVerdict) rules.afterVerdict(judgement, caption);
  return caption;
}

}  // namespace

ValueKind KindOf(Value value) {
  switch (value) {
    case Value::TithiNumber:
    case Value::LagnaDistance:
    case Value::ElapsedDays:
    case Value::CompletedMonths:
    case Value::CompletedYears:
      return ValueKind::Number;
    case Value::SiddhiYoga:
    case Value::SarvarthaSiddhaYoga:
    case Value::AmritaSiddhiYoga:
    case Value::DvipushkarYoga:
    case Value::TripushkarYoga:
    case Value::MrityuYoga:
    case Value::DaghdaYoga:
    case Value::YamaghataYoga:
    case Value::JupiterRising:
    case Value::JupiterNinthHouse:
    case Value::LagnaWithBirth:
    case Value::NakshatraIsBirthNakshatra:
    case Value::LagnaIsBirthSign:
      return ValueKind::Flag;
    default:
      return ValueKind::Text;
  }
}

Condition Is(Value value, std::initializer_list<std::string_view> texts) {
  return {value, Comparison::OneOf, texts, {}};
}
Condition IsNumber(Value value, std::initializer_list<int> numbers) {
  return {value, Comparison::NumberOneOf, {}, numbers};
}
Condition IsOdd(Value value) { return {value, Comparison::Odd, {}, {}}; }
Condition AtLeast(Value value, int least) { return {value, Comparison::AtLeast, {}, {least}}; }
Condition Holds(Value flag) { return {flag, Comparison::True, {}, {}}; }
Condition HoldsNot(Value flag) { return {flag, Comparison::False, {}, {}}; }

Outcome Favourable(std::string_view line, RatingMember rating) {
  return {line, 1, true, rating, 2, LineFinding::Favourable};
}
Outcome Unfavourable(std::string_view line, RatingMember rating) {
  return {line, -1, false, rating, 1, LineFinding::Unfavourable};
}
Outcome Neutral(std::string_view line, RatingMember rating) { return {line, 0, true, rating, 2, LineFinding::Neutral}; }

Row Otherwise(Outcome then) { return {{}, then}; }

Step Line(int index, std::vector<Row> rows) { return {index, std::move(rows), nullptr}; }
Step Hook(StepHook hook) { return {-1, {}, hook}; }

std::optional<Age> AgeAtChosenDate(const MuhurthaContext& context) {
  const std::optional<CalendarDate> birth = ReadPageDate(context.birthDate);
  const std::optional<CalendarDate> chosen = ReadPageDate(context.chosenDate);
  if (!birth || !chosen) return std::nullopt;
  const long days = DayNumber(*chosen) - DayNumber(*birth);
  if (days < 0) return std::nullopt;
  // A month is complete once the day of the month has come round again, a
  // year once the month and the day have.
  const int dayNotReached = chosen->day < birth->day ? 1 : 0;
  const int months = (chosen->year - birth->year) * 12 + (chosen->month - birth->month) - dayNotReached;
  const bool birthdayNotReached =
      chosen->month < birth->month || (chosen->month == birth->month && chosen->day < birth->day);
  const int years = chosen->year - birth->year - (birthdayNotReached ? 1 : 0);
  return Age{static_cast<int>(days), months, years};
}

Judgement::Judgement(const MuhurthaContext& context, Evaluation& evaluation)
    : context_(context), evaluation_(evaluation) {}

std::string_view Judgement::Text(Value value) const {
  const MuhurthaContext& c = context_;
  switch (value) {
    case Value::MoonSign:
      return c.strMuhurthaResults[kSlotMoonSign];
    case Value::Nakshatra:
      return c.strMuhurthaResults[kSlotNakshatra];
    case Value::Lagna:
      return c.strMuhurthaResults[kSlotLagna];
    case Value::TithiShown:
      return c.strMuhurthaResults[kSlotTithi];
    case Value::Yoga:
      return c.strMuhurthaResults[kSlotYoga];
    case Value::Karana:
      return c.strMuhurthaResults[kSlotKarana];
    case Value::WeekdayOfDate:
      return c.strMuhurthaResults[kSlotWeekday];
    case Value::BirthMoonSign:
      return c.strBirthResults[kSlotMoonSign];
    case Value::BirthNakshatra:
      return c.strBirthResults[kSlotNakshatra];
    case Value::BirthLagna:
      return c.strBirthResults[kSlotLagna];
    case Value::Weekday:
      return c.cboMuhurthaWeekday;
    case Value::TithiName:
      return c.strTithiName;
    case Value::TithiClass:
      return c.strTithiClass;
    case Value::Paksha:
      return c.strPaksha;
    case Value::HinduMonth:
      return c.strHinduMonth;
    case Value::NativeSex:
      return c.strNativeSex;
    case Value::TarabalaResult:
      return c.strTarabalaResult;
    case Value::ChandrabalaResult:
      return c.strChandrabalaResult;
    default:
      return {};
  }
}

std::optional<int> Judgement::Number(Value value) const {
  switch (value) {
    case Value::TithiNumber:
      return context_.intTithiNumber;
    case Value::LagnaDistance:
      return context_.lagna.intLagnaDistance;
    case Value::ElapsedDays:
    case Value::CompletedMonths:
    case Value::CompletedYears: {
      const std::optional<Age> age = AgeAtChosenDate(context_);
      if (!age) return std::nullopt;
      if (value == Value::ElapsedDays) return age->elapsedDays;
      return value == Value::CompletedMonths ? age->completedMonths : age->completedYears;
    }
    default:
      return std::nullopt;
  }
}

bool Judgement::Flag(Value value) const {
  const MuhurthaContext& c = context_;
  const SpecialYogaFlags& yogas = c.yogas;
  switch (value) {
    case Value::SiddhiYoga:
      return yogas.bSiddhiYoga;
    case Value::SarvarthaSiddhaYoga:
      return yogas.bSarvarthaSiddhaYoga;
    case Value::AmritaSiddhiYoga:
      return yogas.bAmritaSiddhiYoga;
    case Value::DvipushkarYoga:
      return yogas.bDvipushkarYoga;
    case Value::TripushkarYoga:
      return yogas.bTripushkarYoga;
    case Value::MrityuYoga:
      return yogas.bMrityuYoga;
    case Value::DaghdaYoga:
      return yogas.bDaghdaYoga;
    case Value::YamaghataYoga:
      return yogas.bYamaghataYoga;
    case Value::JupiterRising:
      return c.lagna.bJupiterRising;
    case Value::JupiterNinthHouse:
      return c.lagna.bJupiterNinthHouse;
    case Value::LagnaWithBirth: {
      const int tableLagna = SignOfName(c.lagna.strMuhurthaLagnaName);
      return tableLagna >= 0 && tableLagna == SignOfName(c.strBirthResults[kSlotMoonSign]) &&
             tableLagna != SignOfName(c.strBirthResults[kSlotLagna]);
    }
    case Value::NakshatraIsBirthNakshatra: {
      const std::string& chosen = c.strMuhurthaResults[kSlotNakshatra];
      return !chosen.empty() && chosen == c.strBirthResults[kSlotNakshatra];
    }
    case Value::LagnaIsBirthSign: {
      const int lagna = SignOfName(c.strMuhurthaResults[kSlotLagna]);
      return lagna >= 0 && (lagna == SignOfName(c.strBirthResults[kSlotMoonSign]) ||
                            lagna == SignOfName(c.strBirthResults[kSlotLagna]));
    }
    default:
      return false;
  }
}

bool Judgement::Holds(const Condition& condition) const {
  switch (condition.comparison) {
    case Comparison::OneOf: {
      const std::string_view text = Text(condition.value);
      return std::find(condition.texts.begin(), condition.texts.end(), text) != condition.texts.end();
    }
    case Comparison::NumberOneOf: {
      const std::optional<int> number = Number(condition.value);
      return number && std::find(condition.numbers.begin(), condition.numbers.end(), *number) != condition.numbers.end();
    }
    case Comparison::Odd: {
      const std::optional<int> number = Number(condition.value);
      return number && *number % 2 != 0;
    }
    case Comparison::AtLeast: {
      const std::optional<int> number = Number(condition.value);
      return number && !condition.numbers.empty() && *number >= condition.numbers.front();
    }
    case Comparison::True:
      return Flag(condition.value);
    case Comparison::False:
      return !Flag(condition.value);
  }
  return false;
}

bool Judgement::Holds(const Row& row) const {
  return std::all_of(row.when.begin(), row.when.end(), [this](const Condition& c) { return Holds(c); });
}

bool Judgement::Judge(int index, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (Holds(row)) {
      Write(index, row.then);
      return true;
    }
  }
  return false;
}

void Judgement::Write(int index, const Outcome& outcome) {
  if (index < 0 || index >= static_cast<int>(evaluation_.strFactorLines.size())) return;
  const std::size_t at = static_cast<std::size_t>(index);
  evaluation_.strFactorLines[at] = outcome.line;
  evaluation_.intFactorPoints[at] = ToInt16(outcome.points);
  if (outcome.counted) ++evaluation_.intFactorCount;
  if (outcome.rating) {
    evaluation_.ratings.*outcome.rating = outcome.ratingValue;
    std::vector<SectionFinding>& findings = evaluation_.sectionFindings;
    const auto entry = std::find_if(findings.begin(), findings.end(),
                                    [&](const SectionFinding& f) { return f.section == outcome.rating; });
    if (entry != findings.end()) {
      entry->finding = outcome.finding;
    } else {
      findings.push_back({outcome.rating, outcome.finding});
    }
  }
}

std::string_view Judgement::LineText(int index) const {
  if (index < 0 || index >= static_cast<int>(evaluation_.strFactorLines.size())) return {};
  return evaluation_.strFactorLines[static_cast<std::size_t>(index)];
}

int Judgement::Points(int index) const {
  if (index < 0 || index >= static_cast<int>(evaluation_.intFactorPoints.size())) return 0;
  return evaluation_.intFactorPoints[static_cast<std::size_t>(index)];
}

const std::vector<Row>& TaraLineRows() {
  static const std::vector<Row> rows{
      {{Is(Value::TarabalaResult, {"Unfavourable"})},
       {"Tara Stength - Unfavourable", -1, false, &R::intTarabalaRating, 1, LineFinding::Unfavourable}},
      {{Is(Value::TarabalaResult, {"Favourable"})},
       {"Tara Stength - Favourable", 1, true, &R::intTarabalaRating, 2, LineFinding::Favourable}},
      {{Is(Value::TarabalaResult, {"Very Favourable"})},
       {"Tara Stength - Very Favourable", 2, true, &R::intTarabalaRating, 2, LineFinding::Favourable}},
  };
  return rows;
}

const std::vector<Row>& MoonLineRows() {
  static const std::vector<Row> rows{
      {{Is(Value::ChandrabalaResult, {"Unfavourable"})},
       {"Moon Stength - Unfavourable", -1, false, &R::intChandrabalaRating, 1, LineFinding::Unfavourable}},
      Otherwise({"Moon Stength - Favourable", 1, true, &R::intChandrabalaRating, 2, LineFinding::Favourable}),
  };
  return rows;
}

void CalculateMomentTests(MuhurthaContext& context) {
  CalculateHinduMonth(context);
  CalculateLagnaDistance(context);
  CalculateMuhurthaLagna(context);
  CheckJupiterInNinthHouse(context);
  CheckSpecialYogas(context);
}

void Evaluate(MuhurthaState& state, const MemberRules& rules) {
  MuhurthaContext& context = state.context;
  Evaluation& out = state.evaluation;
  out = Evaluation{};
  if (YearGuardHolds(context)) {
    out.status = EvaluationStatus::YearGuard;
    out.report = ReportContent::YearGuardMessage;
    return;
  }
  out.status = EvaluationStatus::Judged;
  CalculateMomentTests(context);
  Judgement judgement(context, out);

  const bool shortcut = std::any_of(rules.shortcut.anyOf.begin(), rules.shortcut.anyOf.end(),
                                    [&](const Condition& window) { return judgement.Holds(window); });
  if (shortcut) {
    // One favourable line stands for every factor, so the verdict is "Good".
    out.strFactorLines.assign(2, std::string());
    out.intFactorPoints.assign(2, 0);
    judgement.Write(0, {"Favourable", rules.shortcut.points, true, nullptr, 0, LineFinding::Favourable});
    SetVerdict(out, "Good", 2);
  } else {
    const std::size_t elements = static_cast<std::size_t>(std::max(rules.bound, 0)) + 1;
    out.strFactorLines.assign(elements, std::string());
    out.intFactorPoints.assign(elements, 0);
    if (rules.strengthLines) {
      judgement.Judge(0, TaraLineRows());
      judgement.Judge(1, MoonLineRows());
    }
    for (const Step& step : rules.steps) {
      if (step.hook) {
        step.hook(judgement);
      } else {
        judgement.Judge(step.index, step.rows);
      }
    }
    if (out.intFactorCount == rules.threshold) {
      SetVerdict(out, "Average", 3);
    } else if (out.intFactorCount < rules.threshold) {
      SetVerdict(out, "Bad", 1);
    } else {
      SetVerdict(out, "Good", 2);
    }
  }
  out.report = ReportContent::Analysis;
  out.lblResult = BuildCaption(judgement, rules, shortcut ? 0 : rules.captionFirstLine, out);
}

void AppendAmritaSiddhiException(const Judgement& judgement, std::string& caption) {
  caption += judgement.Context().yogas.strAmritaSiddhiException;
  caption += kLineBreak;
  caption += kLineBreak;
}

void AppendTenthHousePlanets(const Judgement& judgement, std::string& caption) {
  caption += kLineBreak;
  caption += kLineBreak;
  caption += "Planet in the 10th House from the position of Asc ";
  caption += kLineBreak;
  const std::vector<std::string>& planets = judgement.Context().lagna.strTenthHousePlanets;
  for (std::size_t i = 0; i + 1 < planets.size(); ++i) {
    caption += planets[i];
    caption += kLineBreak;
  }
}

}  // namespace qra::muhurtha
