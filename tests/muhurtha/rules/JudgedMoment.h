#pragma once
// A chosen moment written out by hand for the rule-table tests, run through
// the catalogue's dispatch, and what its evaluation must leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "muhurtha/rules/Catalogue.h"

namespace qra::muhurtha {

namespace testing {

// The report sections an evaluation rates, in declaration order, each with
// its rating: "overall 2, nakshatra 1, ..."; a section rated 0 is left out.
inline std::string RatedSections(const ReportSectionRatings& r) {
  const std::pair<const char*, std::int16_t> sections[] = {
      {"overall", r.intOverallRating},
      {"month", r.intHinduMonthRating},
      {"nakshatra", r.intNakshatraRating},
      {"tithi", r.intTithiRating},
      {"weekday", r.intWeekdayRating},
      {"chandrabala", r.intChandrabalaRating},
      {"tarabala", r.intTarabalaRating},
      {"lagna", r.intLagnaRating},
      {"rashi", r.intRashiRating},
      {"karana", r.intKaranaRating},
      {"yoga", r.intYogaRating},
      {"siddhi", r.intSiddhiYogaRating},
      {"sarvartha", r.intSarvarthaSiddhaYogaRating},
      {"mrityu", r.intMrityuYogaRating},
      {"daghda", r.intDaghdaYogaRating},
      {"yamaghata", r.intYamaghataYogaRating},
      {"tripushkar", r.intTripushkarYogaRating},
      {"dvipushkar", r.intDvipushkarYogaRating},
      {"saraswati", r.intSaraswatiYogaRating},
      {"amrita", r.intAmritaSiddhiYogaRating},
  };
  std::string text;
  for (const auto& [name, rating] : sections) {
    if (rating == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
    text += ' ';
    text += std::to_string(rating);
  }
  return text;
}

struct Moment {
  std::string_view tarabala = "Favourable";
  std::string_view chandrabala = "Favourable";
  std::string_view nakshatra = "Bharani";
  std::string_view birthNakshatra = "Magha";
  std::string_view tithi = "Shashti";  // as displayed
  int tithiNumber = 6;
  std::string_view paksha = "Shukla Paksha";
  std::string_view weekday = "Sunday";  // the user's choice
  std::string_view weekdayOfDate = "";  // the computed one; empty: the same as the choice
  std::string_view lagna = "Mesha";
  std::string_view birthMoonSign = "Vrishabha";
  std::string_view birthLagna = "Mithuna";
};

// A moment at tithi `number` (1..30), in the half of the month it lies in.
inline Moment AtTithi(int number, std::string_view shown = "") {
  return {.tithi = shown, .tithiNumber = number, .paksha = number <= 15 ? "Shukla Paksha" : "Krishna Paksha"};
}

struct Expected {
  std::vector<std::string> lines;  // 0..N, element N empty
  std::vector<std::int16_t> points;
  int count = 0;
  int total = 0;
  std::string_view verdict;
  std::string_view ratings;  // as RatedSections writes them
  std::string_view caption;  // checked when given
};

struct Case {
  const char* name;
  Moment moment;
  Expected expected;
};

inline MuhurthaState Judged(std::string_view activity, const Moment& m) {
  MuhurthaState state;
  MuhurthaContext& c = state.context;
  c.strSelectedActivity = activity;
  c.strTarabalaResult = m.tarabala;
  c.strChandrabalaResult = m.chandrabala;
  c.strMuhurthaResults[kSlotNakshatra] = m.nakshatra;
  c.strMuhurthaResults[kSlotLagna] = m.lagna;
  c.strMuhurthaResults[kSlotTithi] = m.tithi;
  c.strMuhurthaResults[kSlotWeekday] = m.weekdayOfDate.empty() ? m.weekday : m.weekdayOfDate;
  c.strBirthResults[kSlotMoonSign] = m.birthMoonSign;
  c.strBirthResults[kSlotNakshatra] = m.birthNakshatra;
  c.strBirthResults[kSlotLagna] = m.birthLagna;
  c.intTithiNumber = static_cast<std::int16_t>(m.tithiNumber);
  c.strPaksha = m.paksha;
  c.cboMuhurthaWeekday = m.weekday;
  c.strMuhurthaMonth = "March";
  c.intMuhurthaDay = 5;
  c.intMuhurthaYear = 2010;
  c.chosenDate = {{"5", 4}, {"March", 2}, {"2010", 110}};
  c.birthDate = {{"1", 0}, {"January", 0}, {"1980", 80}};
  EvaluateSelectedActivity(state);
  return state;
}

inline void ExpectJudgement(std::string_view activity, const Case& c) {
  SCOPED_TRACE(c.name);
  const MuhurthaState state = Judged(activity, c.moment);
  const Evaluation& out = state.evaluation;
  const Expected& e = c.expected;
  ASSERT_EQ(out.status, EvaluationStatus::Judged);
  EXPECT_EQ(out.strFactorLines, e.lines);
  EXPECT_EQ(out.intFactorPoints, e.points);
  EXPECT_EQ(out.intFactorCount, e.count);
  EXPECT_EQ(out.intTotalScore, e.total);
  EXPECT_EQ(out.strOverallResult, e.verdict);
  EXPECT_EQ(RatedSections(out.ratings), e.ratings);
  EXPECT_EQ(out.report, ReportContent::Analysis);
  if (!e.caption.empty()) {
    EXPECT_EQ(out.lblResult, e.caption);
  }
}

// One line of one activity for a moment.
struct LineCase {
  std::string_view activity;
  Moment moment;
  int index;
  std::string_view line;
  int points;
  RatingMember rating;
  int ratingValue;
};

inline void ExpectLine(const LineCase& c) {
  const MuhurthaState state = Judged(c.activity, c.moment);
  const Evaluation& out = state.evaluation;
  const std::string where = std::string(c.activity) + ", line " + std::to_string(c.index) + ": " +
                            std::string(c.moment.nakshatra) + ", " + std::string(c.moment.tithi) + " " +
                            std::to_string(c.moment.tithiNumber) + ", " + std::string(c.moment.weekday);
  ASSERT_GT(out.strFactorLines.size(), static_cast<std::size_t>(c.index)) << where;
  const std::size_t at = static_cast<std::size_t>(c.index);
  EXPECT_EQ(out.strFactorLines[at], c.line) << where;
  EXPECT_EQ(out.intFactorPoints[at], c.points) << where;
  EXPECT_EQ(out.ratings.*c.rating, c.ratingValue) << where;
}

// Line 3 as the usual tithi line: "Tithi - Unfavourable", -1, rated 1, or
// "Tithi - Neutral", 0, rated 2.
inline void ExpectTithiLine(std::string_view activity, const Moment& moment, bool unfavourable) {
  if (unfavourable) {
    ExpectLine({activity, moment, 3, "Tithi - Unfavourable", -1, &ReportSectionRatings::intTithiRating, 1});
  } else {
    ExpectLine({activity, moment, 3, "Tithi - Neutral", 0, &ReportSectionRatings::intTithiRating, 2});
  }
}

}  // namespace testing
}  // namespace qra::muhurtha
