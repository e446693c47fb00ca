#pragma once
// The one way the rule-table tests build and judge a moment: a chosen moment
// and a native written out by hand as the window and the producers would
// leave them, run through the catalogue's dispatch; and what its evaluation
// must leave, checked line by line or as a whole, with the rated report
// sections printed as text.
//
// Each test file has its usual moment; a case writes only what it changes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha::testing {

inline PageDate ListDate(int day, std::string_view month, int year) {
  return {{std::to_string(day), day - 1}, {std::string(month), MonthIndex(month)}, {std::to_string(year), year - 1900}};
}

// The panchanga's spellings of tithi n (1..30), typed out from its lists.
inline std::string_view ShownTithi(int n) {
  static constexpr std::array<std::string_view, 15> kShown = {
      "Pratipad", "Dwithiai", "Trithiai", "Chathurthi", "Panchami", "Shashti",    "Saptami", "Ashtami",
      "Navami",   "Dasami",   "Ekadasi",  "Dwadasi",    "Triodasi", "Chaturdasi", "Poornami"};
  return n == 30 ? "Ammavasai" : kShown[static_cast<std::size_t>((n - 1) % 15)];
}
inline std::string_view TithiListName(int n) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "Pratipada", "Dwitiya", "Tritiya",  "Chaturthi", "Panchami",   "Shasthi",     "Saptami", "Ashtami",
      "Navami",    "Dashami", "Ekadashi", "Dwadashi",  "Triyodashi", "Chaturdashi", "Purnima"};
  return n == 30 ? "Amavashya" : kNames[static_cast<std::size_t>((n - 1) % 15)];
}
inline std::string_view TithiClassOf(int n) {
  static constexpr std::array<std::string_view, 5> kClasses = {"Nanda", "Bhadra", "Jaya", "Rikta", "Poorna"};
  return kClasses[static_cast<std::size_t>((n - 1) % 5)];
}

// A moment and its native. A value left unset stays as a fresh context has
// it (empty, 0), unless the file's usual moment sets it.
struct Moment {
  std::optional<std::string_view> activity;
  std::optional<std::string_view> tarabala;
  std::optional<std::string_view> chandrabala;
  std::optional<std::string_view> nakshatra;
  std::optional<std::string_view> birthNakshatra;
  // The whole tithi n (1..30): its number, displayed text, list name, class
  // and paksha together. The parts below, where set, stand instead.
  std::optional<int> tithi;
  std::optional<std::string_view> tithiShown;  // slot 5, as displayed
  std::optional<int> tithiNumber;
  std::optional<std::string_view> tithiClass;
  std::optional<std::string_view> paksha;
  std::optional<std::string_view> weekday;        // the user's choice
  std::optional<std::string_view> weekdayOfDate;  // slot 8; unset: the chosen weekday
  std::optional<std::string_view> yoga;
  std::optional<std::string_view> karana;
  std::optional<std::string_view> moonSign;
  std::optional<std::string_view> sex;
  std::optional<std::string_view> lagna;
  std::optional<std::string_view> birthLagna;
  std::optional<std::string_view> birthMoonSign;
  std::optional<PageDate> birth;
  std::optional<PageDate> chosen;  // also the chosen month, day and year
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<std::string_view> jupiter;  // Jupiter's position text
};

// The usual moment of the house, work, building and journey tests: every
// value the rules read is written; 5 March 2010 at 00:00 (Hindu month
// Chaitra, table lagna Vrischika); no special yoga holds.
inline const Moment kHouseJourneyMoment{.tarabala = "Favourable",
                                        .chandrabala = "Favourable",
                                        .nakshatra = "Punarvasu",
                                        .birthNakshatra = "Ashwini",
                                        .tithi = 18,
                                        .weekday = "Sunday",
                                        .yoga = "Siddhi",
                                        .karana = "Bava",
                                        .moonSign = "Makara",
                                        .sex = "Male",
                                        .lagna = "Mesha",
                                        .birthLagna = "Mesha",
                                        .birthMoonSign = "Makara",
                                        .birth = ListDate(1, "January", 1980),
                                        .chosen = ListDate(5, "March", 2010),
                                        .hour = 0,
                                        .minute = 0,
                                        .jupiter = ""};

// The usual moment of the money, legal, medical and buying-and-selling
// tests: no yoga, karana, Moon sign, tithi list name or class, nor sex.
inline const Moment kMoneyTradeMoment{.tarabala = "Favourable",
                                      .chandrabala = "Favourable",
                                      .nakshatra = "Bharani",
                                      .birthNakshatra = "Magha",
                                      .tithiShown = "Shashti",
                                      .tithiNumber = 6,
                                      .paksha = "Shukla Paksha",
                                      .weekday = "Sunday",
                                      .lagna = "Mesha",
                                      .birthLagna = "Mithuna",
                                      .birthMoonSign = "Vrishabha",
                                      .birth = ListDate(1, "January", 1980),
                                      .chosen = ListDate(5, "March", 2010)};

// `changes` written over `usual`: every value `changes` sets replaces the
// usual one.
inline Moment Over(const Moment& usual, const Moment& changes) {
  Moment m = changes;
  const auto keep = [](auto& value, const auto& fallback) {
    if (!value) value = fallback;
  };
  keep(m.activity, usual.activity);
  keep(m.tarabala, usual.tarabala);
  keep(m.chandrabala, usual.chandrabala);
  keep(m.nakshatra, usual.nakshatra);
  keep(m.birthNakshatra, usual.birthNakshatra);
  keep(m.tithi, usual.tithi);
  keep(m.tithiShown, usual.tithiShown);
  keep(m.tithiNumber, usual.tithiNumber);
  keep(m.tithiClass, usual.tithiClass);
  keep(m.paksha, usual.paksha);
  keep(m.weekday, usual.weekday);
  keep(m.weekdayOfDate, usual.weekdayOfDate);
  keep(m.yoga, usual.yoga);
  keep(m.karana, usual.karana);
  keep(m.moonSign, usual.moonSign);
  keep(m.sex, usual.sex);
  keep(m.lagna, usual.lagna);
  keep(m.birthLagna, usual.birthLagna);
  keep(m.birthMoonSign, usual.birthMoonSign);
  keep(m.birth, usual.birth);
  keep(m.chosen, usual.chosen);
  keep(m.hour, usual.hour);
  keep(m.minute, usual.minute);
  keep(m.jupiter, usual.jupiter);
  return m;
}

// A state before the judgement: `changes` over `usual` written into a fresh
// context.
inline MuhurthaState StateFor(const Moment& changes, const Moment& usual = {}) {
  const Moment m = Over(usual, changes);
  MuhurthaState state;
  MuhurthaContext& c = state.context;
  const auto write = [](std::string& to, const std::optional<std::string_view>& value) {
    if (value) to = *value;
  };
  write(c.strSelectedActivity, m.activity);
  write(c.strTarabalaResult, m.tarabala);
  write(c.strChandrabalaResult, m.chandrabala);
  write(c.strMuhurthaResults[kSlotNakshatra], m.nakshatra);
  write(c.strBirthResults[kSlotNakshatra], m.birthNakshatra);
  if (m.tithi) {
    const int n = *m.tithi;
    c.intTithiNumber = static_cast<std::int16_t>(n);
    c.strMuhurthaResults[kSlotTithi] = ShownTithi(n);
    c.strTithiName = TithiListName(n);
    c.strTithiClass = TithiClassOf(n);
    c.strPaksha = n <= 15 ? "Shukla Paksha" : "Krishna Paksha";
  }
  write(c.strMuhurthaResults[kSlotTithi], m.tithiShown);
  if (m.tithiNumber) c.intTithiNumber = static_cast<std::int16_t>(*m.tithiNumber);
  write(c.strTithiClass, m.tithiClass);
  write(c.strPaksha, m.paksha);
  write(c.cboMuhurthaWeekday, m.weekday);
  write(c.strMuhurthaResults[kSlotWeekday], m.weekdayOfDate ? m.weekdayOfDate : m.weekday);
  write(c.strMuhurthaResults[kSlotYoga], m.yoga);
  write(c.strMuhurthaResults[kSlotKarana], m.karana);
  write(c.strMuhurthaResults[kSlotMoonSign], m.moonSign);
  write(c.strNativeSex, m.sex);
  write(c.strMuhurthaResults[kSlotLagna], m.lagna);
  write(c.strBirthResults[kSlotLagna], m.birthLagna);
  write(c.strBirthResults[kSlotMoonSign], m.birthMoonSign);
  if (m.birth) c.birthDate = *m.birth;
  if (m.chosen) {
    c.chosenDate = *m.chosen;
    c.strMuhurthaMonth = m.chosen->month.text;
    c.intMuhurthaDay = static_cast<std::int16_t>(m.chosen->day.position + 1);
    c.intMuhurthaYear = static_cast<std::int16_t>(m.chosen->year.position + 1900);
  }
  if (m.hour) c.intMuhurthaHour = static_cast<std::int16_t>(*m.hour);
  if (m.minute) c.intMuhurthaMinute = static_cast<std::int16_t>(*m.minute);
  write(c.strMuhurthaPlanetPositions[5], m.jupiter);
  return state;
}

// The state after the catalogue's dispatch has judged it.
inline MuhurthaState Judged(const Moment& changes, const Moment& usual = {}) {
  MuhurthaState state = StateFor(changes, usual);
  EvaluateSelectedActivity(state);
  return state;
}

// The usual moment with another activity.
inline Moment WithActivity(Moment usual, std::string_view activity) {
  usual.activity = activity;
  return usual;
}

// The rated report sections as text, in declaration order, each with its
// rating: "overall 2, nakshatra 1, ..."; a section rated 0 is left out.
inline std::string RatingsText(const ReportSectionRatings& r) {
  using R = ReportSectionRatings;
  const std::pair<const char*, RatingMember> sections[] = {
      {"overall", &R::intOverallRating},
      {"month", &R::intHinduMonthRating},
      {"nakshatra", &R::intNakshatraRating},
      {"tithi", &R::intTithiRating},
      {"weekday", &R::intWeekdayRating},
      {"chandrabala", &R::intChandrabalaRating},
      {"tarabala", &R::intTarabalaRating},
      {"lagna", &R::intLagnaRating},
      {"rashi", &R::intRashiRating},
      {"karana", &R::intKaranaRating},
      {"yoga", &R::intYogaRating},
      {"siddhi", &R::intSiddhiYogaRating},
      {"sarvartha", &R::intSarvarthaSiddhaYogaRating},
      {"mrityu", &R::intMrityuYogaRating},
      {"daghda", &R::intDaghdaYogaRating},
      {"yamaghata", &R::intYamaghataYogaRating},
      {"tripushkar", &R::intTripushkarYogaRating},
      {"dvipushkar", &R::intDvipushkarYogaRating},
      {"saraswati", &R::intSaraswatiYogaRating},
      {"amrita", &R::intAmritaSiddhiYogaRating},
  };
  std::string text;
  for (const auto& [name, member] : sections) {
    if (r.*member == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
    text += ' ';
    text += std::to_string(r.*member);
  }
  return text;
}

// What a whole judgement must leave.
struct Expected {
  std::vector<std::string> lines;  // lines 0..N-1, element N stays empty; none given: not checked
  std::vector<int> points;         // parallel to the lines; none given: not checked
  int count = 0;
  int total = 0;
  std::string verdict;
  std::string ratings;     // as RatingsText writes them; empty: not checked
  std::string caption;     // checked when given
  std::string captionEnd;  // the caption's last part, checked when given
};

inline void ExpectJudged(const Evaluation& out, const Expected& expected) {
  ASSERT_EQ(out.status, EvaluationStatus::Judged);
  if (!expected.lines.empty()) {
    std::vector<std::string> lines = expected.lines;
    lines.emplace_back();
    EXPECT_EQ(out.strFactorLines, lines);
  }
  if (!expected.points.empty()) {
    std::vector<std::int16_t> points(expected.points.begin(), expected.points.end());
    points.push_back(0);
    EXPECT_EQ(out.intFactorPoints, points);
  }
  EXPECT_EQ(out.intFactorCount, expected.count);
  EXPECT_EQ(out.intTotalScore, expected.total);
  EXPECT_EQ(out.strOverallResult, expected.verdict);
  if (!expected.ratings.empty()) {
    EXPECT_EQ(RatingsText(out.ratings), expected.ratings);
  }
  EXPECT_EQ(out.report, ReportContent::Analysis);
  if (!expected.caption.empty()) {
    EXPECT_EQ(out.lblResult, expected.caption);
  }
  if (!expected.captionEnd.empty()) {
    EXPECT_TRUE(out.lblResult.ends_with(expected.captionEnd)) << out.lblResult;
  }
}

// One row of a case table: a moment and what its judgement must leave.
struct Case {
  const char* name;
  Moment moment;
  Expected expected;
};

inline void ExpectCases(std::span<const Case> cases, const Moment& usual) {
  for (const Case& c : cases) {
    const Moment m = Over(usual, c.moment);
    SCOPED_TRACE(std::string(m.activity.value_or("")) + ": " + c.name);
    ExpectJudged(Judged(m).evaluation, c.expected);
  }
}

// One factor line of one moment: its text, points and rating, and, where
// given, the number of counted lines of the whole moment.
struct LineCase {
  Moment moment;
  int line = 0;
  std::string_view text;
  int points = 0;
  RatingMember rating = nullptr;  // nullptr: the line rates no section
  int ratingValue = 0;
  std::optional<int> count;
};

inline void ExpectLines(std::span<const LineCase> cases, const Moment& usual) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const LineCase& c = cases[i];
    const Moment m = Over(usual, c.moment);
    SCOPED_TRACE(std::string(m.activity.value_or("")) + ", case " + std::to_string(i) + ": " + std::string(c.text));
    const Evaluation out = Judged(m).evaluation;
    ASSERT_EQ(out.status, EvaluationStatus::Judged);
    ASSERT_LT(static_cast<std::size_t>(c.line), out.strFactorLines.size());
    EXPECT_EQ(out.strFactorLines[static_cast<std::size_t>(c.line)], c.text);
    EXPECT_EQ(out.intFactorPoints[static_cast<std::size_t>(c.line)], c.points);
    if (c.rating) {
      EXPECT_EQ(out.ratings.*c.rating, c.ratingValue);
    }
    if (c.count) {
      EXPECT_EQ(out.intFactorCount, *c.count);
    }
  }
}

inline void ExpectLines(std::initializer_list<LineCase> cases, const Moment& usual) {
  ExpectLines(std::span<const LineCase>(cases.begin(), cases.size()), usual);
}

// A moment at tithi `number` (1..30) in the half of the month it lies in,
// displayed as `shown`.
inline Moment AtTithi(int number, std::string_view shown = "") {
  return {.tithiShown = shown, .tithiNumber = number, .paksha = number <= 15 ? "Shukla Paksha" : "Krishna Paksha"};
}

// Line 3 of `activity` as the usual tithi line: "Tithi - Unfavourable", -1,
// rated 1, or "Tithi - Neutral", 0, rated 2.
inline void ExpectTithiLine(std::string_view activity, Moment moment, bool unfavourable, const Moment& usual) {
  moment.activity = activity;
  SCOPED_TRACE("tithi " + std::to_string(moment.tithiNumber.value_or(0)) + " " +
               std::string(moment.tithiShown.value_or("")) + ", " + std::string(moment.weekday.value_or("")));
  if (unfavourable) {
    ExpectLines({{moment, 3, "Tithi - Unfavourable", -1, &ReportSectionRatings::intTithiRating, 1}}, usual);
  } else {
    ExpectLines({{moment, 3, "Tithi - Neutral", 0, &ReportSectionRatings::intTithiRating, 2}}, usual);
  }
}

// A judged state asked again with the chosen year one before the birth year:
// the year guard stops the evaluation before any line or rating.
inline void ExpectYearGuardStops(MuhurthaState state) {
  const std::string activity = state.context.strSelectedActivity;
  ASSERT_EQ(state.evaluation.status, EvaluationStatus::Judged) << activity;
  const int birthYear = std::stoi(state.context.birthDate.year.text);
  state.context.chosenDate.year = {std::to_string(birthYear - 1), birthYear - 1 - 1900};
  EvaluateSelectedActivity(state);
  EXPECT_EQ(state.evaluation.status, EvaluationStatus::YearGuard) << activity;
  EXPECT_TRUE(state.evaluation.strFactorLines.empty()) << activity;
  EXPECT_EQ(state.evaluation.ratings, ReportSectionRatings{}) << activity;
}

}  // namespace qra::muhurtha::testing
