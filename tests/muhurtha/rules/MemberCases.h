#pragma once
// What the case tables of the activities check after one evaluation: the
// factor lines and points, the count, the total, the verdict and the report
// sections rated, all written out by hand.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha::testing {

inline PageDate ListDate(int day, const char* month, int year) {
  return {{std::to_string(day), day - 1}, {month, MonthIndex(month)}, {std::to_string(year), year - 1900}};
}

// The rated report sections as text, in declaration order, e.g.
// "overall 2, tithi 1, moon 2, tara 2"; sections left out are not named.
inline std::string RatingsText(const ReportSectionRatings& r) {
  using R = ReportSectionRatings;
  const std::pair<const char*, RatingMember> sections[] = {
      {"overall", &R::intOverallRating},
      {"hindu month", &R::intHinduMonthRating},
      {"nakshatra", &R::intNakshatraRating},
      {"tithi", &R::intTithiRating},
      {"weekday", &R::intWeekdayRating},
      {"moon", &R::intChandrabalaRating},
      {"tara", &R::intTarabalaRating},
      {"lagna", &R::intLagnaRating},
      {"rashi", &R::intRashiRating},
      {"karana", &R::intKaranaRating},
      {"yoga", &R::intYogaRating},
      {"siddha", &R::intSiddhiYogaRating},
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

struct Expected {
  std::vector<std::string> lines;  // lines 0..N-1; element N must stay empty
  std::vector<int> points;         // parallel to the lines
  int count = 0;
  int total = 0;
  std::string verdict;
  std::string ratings;  // as RatingsText writes them
};

inline void ExpectJudged(const Evaluation& out, const Expected& expected) {
  EXPECT_EQ(out.status, EvaluationStatus::Judged);
  std::vector<std::string> lines = expected.lines;
  lines.emplace_back();
  EXPECT_EQ(out.strFactorLines, lines);
  std::vector<std::int16_t> points(expected.points.begin(), expected.points.end());
  points.push_back(0);
  EXPECT_EQ(out.intFactorPoints, points);
  EXPECT_EQ(out.intFactorCount, expected.count);
  EXPECT_EQ(out.intTotalScore, expected.total);
  EXPECT_EQ(out.strOverallResult, expected.verdict);
  EXPECT_EQ(RatingsText(out.ratings), expected.ratings);
  EXPECT_EQ(out.report, ReportContent::Analysis);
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

// One row of an activity's case table: a moment of the test's own shape and
// what its evaluation must leave.
template <class Moment>
struct Case {
  const char* name;
  const char* activity;
  Moment moment;
  Expected expected;
};

// Judges each case's moment for its activity and checks the outcome.
template <class Moment, std::size_t n>
void RunCases(const Case<Moment> (&cases)[n], MuhurthaState (*judged)(const char* activity, const Moment&)) {
  for (const Case<Moment>& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + ": " + c.name);
    ExpectJudged(judged(c.activity, c.moment).evaluation, c.expected);
  }
}

}  // namespace qra::muhurtha::testing
