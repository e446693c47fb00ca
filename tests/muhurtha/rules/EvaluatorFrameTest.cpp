/*
 * Checks the evaluation frame that judges a chosen moment for an activity and fills
 * MuhurthaState::evaluation with factor lines, points, counted lines, total, verdict, section
 * ratings, findings and the result caption. The tonsuring tests run a member through
 * EvaluateSelectedActivity on states built by testing::StateFor. The frame tests hand Evaluate
 * small MemberRules written here to exercise rows with several conditions, hooks that read earlier
 * lines, shortcuts, caption hooks, member-written strength lines and line bounds. Judging a state
 * again replaces the earlier results, as the year-guard and section-finding tests show. The last
 * tests check AgeAtChosenDate's elapsed days, completed months and completed years.
 */
#include "muhurtha/rules/EvaluatorFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgedMoment.h"
#include "muhurtha/rules/Catalogue.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;
using testing::ListDate;
using testing::Moment;
using testing::RatingsText;

// A tonsuring on 5 March 2010 for a native born on 1 January 1980; each
// moment gives its strengths, nakshatra, tithi, weekday, yoga and karana.
const Moment kTonsuring{.activity = "Tonsuring of Head",
                        .birth = ListDate(1, "January", 1980),
                        .chosen = ListDate(5, "March", 2010)};

// Combines the given moment with kTonsuring's activity and dates, so each state built here is
// judged for Tonsuring of Head with a birth year before the chosen year.
MuhurthaState Tonsuring(const Moment& moment) { return testing::StateFor(moment, kTonsuring); }

// Takes the state by value, lets EvaluateSelectedActivity fill its evaluation in place and returns
// that copy, so a judged state can be built in one expression from a temporary.
MuhurthaState Evaluated(MuhurthaState state) {
  EvaluateSelectedActivity(state);
  return state;
}

// Every factor at a value the tonsuring rules score 0 or better: the lines score 2, 1, 1, 0, 1, 0,
// 0 for a total of 5, and all seven are counted.
const Moment kBestMoment{.tarabala = "Very Favourable",
                         .chandrabala = "Favourable",
                         .nakshatra = "Hasta",
                         .tithiShown = "Navami",
                         .weekday = "Monday",
                         .yoga = "Siddhi",
                         .karana = "Bava"};
// Bharani and Sunday still come out neutral for tonsuring, so two lines stay counted although
// every other factor scores -1.
const Moment kWorstMoment{.tarabala = "Unfavourable",
                          .chandrabala = "Unfavourable",
                          .nakshatra = "Bharani",
                          .tithiShown = "Dwithiai",
                          .weekday = "Sunday",
                          .yoga = "Vajra",
                          .karana = "Visti"};

TEST(TonsuringOfHead, FavourableMomentIsGood) {
  const MuhurthaState state = Evaluated(Tonsuring(kBestMoment));
  const Evaluation& out = state.evaluation;
  EXPECT_EQ(out.status, EvaluationStatus::Judged);
  // Eight entries for seven judged lines: the arrays run from 0 to the member's bound, and the
  // last slot, which no row wrote, stays empty.
  EXPECT_EQ(out.strFactorLines,
            (std::vector<std::string>{"Tara Stength - Very Favourable", "Moon Stength - Favourable",
                                      "Nakshatra - Favourable", "Tithi - Neutral", "Day of Week - Favourable",
                                      "Yoga - Neutral", "Karana - Neutral", ""}));
  // The eighth point stays 0 for the unwritten slot.
  EXPECT_EQ(out.intFactorPoints, (std::vector<std::int16_t>{2, 1, 1, 0, 1, 0, 0, 0}));
  // None of the seven lines is unfavourable and all seven are counted; the verdict follows this
  // count, not the total.
  EXPECT_EQ(out.intFactorCount, 7);
  // 2 + 1 + 1 + 0 + 1 + 0 + 0 = 5.
  EXPECT_EQ(out.intTotalScore, 5);
  EXPECT_EQ(out.strOverallResult, "Good");
  // Favourable and neutral sections are rated 2, and overall 2 stands for "Good".
  EXPECT_EQ(RatingsText(out.ratings),
            "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, karana 2, yoga 2");
  EXPECT_EQ(out.report, ReportContent::Analysis);
  // Each written line becomes "text - points Point" plus a blank line, with the singular "Point"
  // even for 2. The total, with "Points", and the verdict close the caption, and the empty eighth
  // slot adds nothing.
  EXPECT_EQ(out.lblResult,
            "Tara Stength - Very Favourable - 2 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Nakshatra - Favourable - 1 Point\r\n\r\n"
            "Tithi - Neutral - 0 Point\r\n\r\n"
            "Day of Week - Favourable - 1 Point\r\n\r\n"
            "Yoga - Neutral - 0 Point\r\n\r\n"
            "Karana - Neutral - 0 Point\r\n\r\n"
            "Total Score - 5 Points\r\n\r\n"
            "Muhurtha: Good");
}

TEST(TonsuringOfHead, UnfavourableMomentIsBadWithNegativeTotal) {
  const MuhurthaState state = Evaluated(Tonsuring(kWorstMoment));
  const Evaluation& out = state.evaluation;
  // Only the nakshatra and weekday lines escape -1, and the last slot is again 0.
  EXPECT_EQ(out.intFactorPoints, (std::vector<std::int16_t>{-1, -1, 0, -1, 0, -1, -1, 0}));
  EXPECT_EQ(out.intFactorCount, 2);  // the neutral nakshatra and weekday
  // -1 - 1 + 0 - 1 + 0 - 1 - 1 = -5.
  EXPECT_EQ(out.intTotalScore, -5);
  EXPECT_EQ(out.strOverallResult, "Bad");
  // Unfavourable sections are rated 1 and neutral ones 2; overall 1 stands for "Bad".
  EXPECT_EQ(RatingsText(out.ratings),
            "overall 1, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, karana 1, yoga 1");
  // A negative point value prints after the dash as " - -1 Point", and the total prints as "-5
  // Points".
  EXPECT_EQ(out.lblResult,
            "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
            "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Unavourable - -1 Point\r\n\r\n"
            "Day of Week - Neutral - 0 Point\r\n\r\n"
            "Yoga - Unavourable - -1 Point\r\n\r\n"
            "Karana - Unfavourable - -1 Point\r\n\r\n"
            "Total Score - -5 Points\r\n\r\n"
            "Muhurtha: Bad");
}

// Three counted factors (the neutral nakshatra, tithi and weekday) equal the
// threshold; one more counted factor gives "Good", one fewer "Bad".
TEST(TonsuringOfHead, CountAtTheThresholdIsAverage) {
  // Magha and Sunday are neutral as in the worst moment and Navami is neutral as in the best, so
  // three lines count and the points are -1, -1, 0, 0, 0, -1, -1.
  const Moment average{.tarabala = "Unfavourable",
                       .chandrabala = "Unfavourable",
                       .nakshatra = "Magha",
                       .tithiShown = "Navami",
                       .weekday = "Sunday",
                       .yoga = "Vajra",
                       .karana = "Visti"};
  MuhurthaState state = Evaluated(Tonsuring(average));
  EXPECT_EQ(state.evaluation.intFactorCount, 3);
  EXPECT_EQ(state.evaluation.strOverallResult, "Average");
  // Overall rating 3 stands for "Average", beside 2 for "Good" and 1 for "Bad".
  EXPECT_EQ(state.evaluation.ratings.intOverallRating, 3);
  // -1 - 1 + 0 + 0 + 0 - 1 - 1 = -4; the negative total does not pull the verdict below "Average".
  EXPECT_EQ(state.evaluation.intTotalScore, -4);
  EXPECT_TRUE(state.evaluation.lblResult.ends_with("Total Score - -4 Points\r\n\r\nMuhurtha: Average"));

  // Bava turns the karana line neutral, and four counted lines give "Good".
  Moment more = average;
  more.karana = "Bava";
  EXPECT_EQ(Evaluated(Tonsuring(more)).evaluation.strOverallResult, "Good");
  // Ekadasi turns the tithi line unfavourable, and two counted lines give "Bad".
  Moment fewer = average;
  fewer.tithiShown = "Ekadasi";
  EXPECT_EQ(Evaluated(Tonsuring(fewer)).evaluation.strOverallResult, "Bad");
}

// A chosen year before the birth year stops the evaluation: no lines, no
// verdict, no ratings, the previous caption and report are gone and the
// report box shows the message.
TEST(EvaluatorFrame, YearGuardClearsEverything) {
  // Judging first leaves a caption, a report and ratings behind, so the checks below prove the
  // guard clears them rather than never setting them.
  MuhurthaState state = Evaluated(Tonsuring(kBestMoment));
  ASSERT_FALSE(state.evaluation.lblResult.empty());
  // The chosen year 2009 falls before the birth year 2010 and trips the guard.
  state.context.chosenDate = ListDate(5, "March", 2009);
  state.context.birthDate = ListDate(1, "January", 2010);
  // The same state is judged again in place, without building a fresh one.
  EvaluateSelectedActivity(state);
  const Evaluation& out = state.evaluation;
  EXPECT_EQ(out.status, EvaluationStatus::YearGuard);
  EXPECT_EQ(out.report, ReportContent::YearGuardMessage);
  EXPECT_EQ(out.lblResult, "");
  EXPECT_EQ(out.strOverallResult, "");
  // Every rating returns to its default, overall included.
  EXPECT_EQ(out.ratings, R{});
  EXPECT_EQ(out.intFactorCount, 0);
  EXPECT_TRUE(out.strFactorLines.empty());
  // The message's wording is pinned here, so any change to it shows up in this test.
  EXPECT_EQ(kYearGuardMessage, "Your Muhurtha Date is more than Your Birth Date. Please check.");
}

// Only the years are compared: the same year passes whatever the day.
TEST(EvaluatorFrame, SameYearWithAnEarlierDayIsJudged) {
  // The chosen day comes 364 days before the birth day, yet both years are 2010, so the guard lets
  // the moment through.
  MuhurthaState state = Tonsuring(kBestMoment);
  state.context.chosenDate = ListDate(1, "January", 2010);
  state.context.birthDate = ListDate(31, "December", 2010);
  EvaluateSelectedActivity(state);
  EXPECT_EQ(state.evaluation.status, EvaluationStatus::Judged);
  EXPECT_EQ(state.evaluation.strOverallResult, "Good");
}

// A line that no row judged (here a Tarabala text the frame does not know)
// is left out of the caption; it is not counted and sets no rating.
TEST(EvaluatorFrame, UnjudgedLineIsLeftOutOfTheCaption) {
  // An empty Tarabala text matches none of the frame's Tara rows.
  Moment moment = kBestMoment;
  moment.tarabala = "";
  const MuhurthaState state = Evaluated(Tonsuring(moment));
  const Evaluation& out = state.evaluation;
  // The Tara slot stays empty instead of taking a 0-point line.
  EXPECT_EQ(out.strFactorLines[0], "");
  // The six remaining lines, all favourable or neutral, are counted; the unjudged one is not.
  EXPECT_EQ(out.intFactorCount, 6);
  EXPECT_EQ(out.ratings.intTarabalaRating, 0);
  // 1 + 1 + 0 + 1 + 0 + 0 = 3, with nothing added by the unjudged line.
  EXPECT_EQ(out.intTotalScore, 3);
  EXPECT_TRUE(out.lblResult.starts_with("Moon Stength - Favourable - 1 Point\r\n\r\n")) << out.lblResult;
  // No 0-point entry for the empty line sits before the Moon line.
  EXPECT_EQ(out.lblResult.find(" - 0 Point\r\n\r\nMoon"), std::string::npos);
}

// Members written here exercise what the frame offers the rule tables.
void WriteLineTwoAgainWhenNeutral(Judgement& j) {
  // Rows are tried in order: a Monday gives "Again - Favourable" and any other day falls to the
  // Otherwise row, and both rate the weekday section 2. The table is static, so it is built once
  // across calls.
  static const std::vector<Row> again{
      {{Is(Value::Weekday, {"Monday"})},
       {"Again - Favourable", 1, false, &R::intWeekdayRating, 2, LineFinding::Favourable}},
      Otherwise({"Again - Neutral", 0, false, &R::intWeekdayRating, 2, LineFinding::Neutral}),
  };
  if (j.Points(2) == 0) j.Judge(3, again);
}

MemberRules ExampleMember() {
  return MemberRules{
      .bound = 5,
      .threshold = 2,
      .steps = {Line(2, {{{Is(Value::Nakshatra, {"Hasta"})}, Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                         Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
                Hook(WriteLineTwoAgainWhenNeutral),
                // Judged only on a Friday: otherwise the line stays unjudged.
                Line(4, {{{Is(Value::Weekday, {"Friday"}), Is(Value::Paksha, {"Krishna Paksha"})},
                          Unfavourable("Friday - Unfavourable", &R::intLagnaRating)}})}};
}

// A moment of the dark half with favourable strengths, for the members
// written here.
MuhurthaState PlainMoment(const char* nakshatra, const char* weekday) {
  // Tara and Moon strengths favourable, the dark half, and dates whose years pass the year guard;
  // only the nakshatra and the weekday vary between tests.
  return testing::StateFor({.tarabala = "Favourable",
                            .chandrabala = "Favourable",
                            .nakshatra = nakshatra,
                            .paksha = "Krishna Paksha",
                            .weekday = weekday,
                            .birth = ListDate(1, "January", 1980),
                            .chosen = ListDate(5, "March", 2010)});
}

TEST(EvaluatorFrame, HookRunsAmongTheStepsAndReadsEarlierLines) {
  MuhurthaState neutral = PlainMoment("Magha", "Monday");
  Evaluate(neutral, ExampleMember());
  EXPECT_EQ(neutral.evaluation.strFactorLines[3], "Again - Favourable");
  EXPECT_EQ(neutral.evaluation.intFactorCount, 3);  // the hook's line is not counted

  MuhurthaState favourable = PlainMoment("Hasta", "Monday");
  Evaluate(favourable, ExampleMember());
  EXPECT_EQ(favourable.evaluation.strFactorLines[3], "");
  EXPECT_EQ(favourable.evaluation.ratings.intWeekdayRating, 0);
}

// A section written by two lines keeps the finding of the later one, as it
// keeps its rating; the frame's Tara and Moon lines leave theirs; a section
// no line rated has none.
TEST(EvaluatorFrame, EachSectionKeepsTheFindingOfTheLineThatRatedItLast) {
  const auto twoLines = [](const Outcome& first, const Outcome& second) {
    return MemberRules{.bound = 4,
                       .threshold = 1,
                       .steps = {Line(2, {Otherwise(first)}), Line(3, {Otherwise(second)}),
                                 Line(3, {{{Is(Value::Weekday, {"Friday"})}, Favourable("Unrated", nullptr)}})}};
  };
  const Outcome favourable = Favourable("Nakshatra - Favourable", &R::intNakshatraRating);
  // A neutral finding carried with rating 1, so the checks can tell the rating value apart from
  // the finding.
  const Outcome neutral{"Nakshatra - Neutral", 0, true, &R::intNakshatraRating, 1, LineFinding::Neutral};
  MuhurthaState state = PlainMoment("Magha", "Friday");
  // The frame's Tara line follows this result, giving the tarabala section an unfavourable finding
  // while the Moon keeps the favourable one that PlainMoment sets.
  state.context.strTarabalaResult = "Unfavourable";

  Evaluate(state, twoLines(favourable, neutral));
  // The later neutral outcome wins: its rating 1 and its finding replace the favourable ones.
  EXPECT_EQ(state.evaluation.ratings.intNakshatraRating, 1);
  EXPECT_EQ(FindingOf(state.evaluation, &R::intNakshatraRating), LineFinding::Neutral);
  EXPECT_EQ(FindingOf(state.evaluation, &R::intTarabalaRating), LineFinding::Unfavourable);
  EXPECT_EQ(FindingOf(state.evaluation, &R::intChandrabalaRating), LineFinding::Favourable);
  EXPECT_EQ(FindingOf(state.evaluation, &R::intTithiRating), std::nullopt);
  // Three findings, for nakshatra, tarabala and chandrabala; the nullptr outcome and the unrated
  // tithi add none.
  EXPECT_EQ(state.evaluation.sectionFindings.size(), 3u);

  // The same state is judged again with the order reversed. The favourable outcome now comes last
  // and sets rating 2, and the findings stay at three, so a rewritten section is replaced rather
  // than listed twice.
  Evaluate(state, twoLines(neutral, favourable));
  EXPECT_EQ(state.evaluation.ratings.intNakshatraRating, 2);
  EXPECT_EQ(FindingOf(state.evaluation, &R::intNakshatraRating), LineFinding::Favourable);
  EXPECT_EQ(state.evaluation.sectionFindings.size(), 3u);
}

TEST(EvaluatorFrame, RowWithSeveralConditionsNeedsThemAll) {
  MuhurthaState friday = PlainMoment("Hasta", "Friday");
  Evaluate(friday, ExampleMember());
  EXPECT_EQ(friday.evaluation.strFactorLines[4], "Friday - Unfavourable");
  EXPECT_EQ(friday.evaluation.ratings.intLagnaRating, 1);

  MuhurthaState brightFriday = PlainMoment("Hasta", "Friday");
  brightFriday.context.strPaksha = "Shukla Paksha";
  Evaluate(brightFriday, ExampleMember());
  EXPECT_EQ(brightFriday.evaluation.strFactorLines[4], "");
  EXPECT_EQ(brightFriday.evaluation.ratings.intLagnaRating, 0);
  EXPECT_EQ(brightFriday.evaluation.lblResult,
            "Tara Stength - Favourable - 1 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Nakshatra - Favourable - 1 Point\r\n\r\n"
            "Total Score - 3 Points\r\n\r\n"
            "Muhurtha: Good");
}

// A shortcut replaces every line by one "Favourable" line and gives "Good".
TEST(EvaluatorFrame, ShortcutGivesOneFavourableLineAndGood) {
  // The shortcut fires when either listed condition holds, as the 12-day case (0 years) and the
  // 21-year case (far more than 12 days) below show. It then writes one line worth 4 points in
  // place of every step.
  const MemberRules rules{.bound = 5,
                          .threshold = 3,
                          .shortcut = {{IsNumber(Value::ElapsedDays, {10, 12}), AtLeast(Value::CompletedYears, 21)}, 4},
                          .steps = {Line(2, {Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))})}};
  MuhurthaState state = PlainMoment("Hasta", "Monday");
  state.context.birthDate = ListDate(25, "December", 2009);
  // 25 December 2009 to 6 January 2010 is 6 days to the year's end plus 6 more, so 12, one of the
  // listed values.
  state.context.chosenDate = ListDate(6, "January", 2010);  // 12 days
  Evaluate(state, rules);
  const Evaluation& out = state.evaluation;
  EXPECT_EQ(out.strFactorLines, (std::vector<std::string>{"Favourable", ""}));
  EXPECT_EQ(out.intFactorCount, 1);
  EXPECT_EQ(out.strOverallResult, "Good");
  // Only the overall section is rated.
  EXPECT_EQ(RatingsText(out.ratings), "overall 2");
  EXPECT_EQ(out.lblResult, "Favourable - 4 Point\r\n\r\nTotal Score - 4 Points\r\n\r\nMuhurtha: Good");

  // 13 days matches neither condition, so the strength lines and the step run and the arrays take
  // their full size, the bound 5 plus one.
  state.context.chosenDate = ListDate(7, "January", 2010);  // 13 days: the lines are judged
  Evaluate(state, rules);
  EXPECT_EQ(state.evaluation.strFactorLines.size(), 6u);
  EXPECT_EQ(state.evaluation.strFactorLines[2], "Nakshatra - Neutral");

  // The birth day and month come round on 7 January 2010, completing 21 years, which meets AtLeast
  // 21.
  state.context.birthDate = ListDate(7, "January", 1989);  // 21 years
  Evaluate(state, rules);
  EXPECT_EQ(state.evaluation.strFactorLines.size(), 2u);
}

// A member may write its own strength lines, list from line 1 on, and add
// to the caption after the lines and after the verdict.
TEST(EvaluatorFrame, OwnStrengthLinesCaptionStartAndCaptionHooks) {
  const MemberRules rules{
      .bound = 3,
      .threshold = 1,
      .strengthLines = false,
      .steps = {Line(0,
                     {{{Is(Value::TarabalaResult, {"Favourable"})},
                       {"Tara Strength - Favourable", 2, true, &R::intTarabalaRating, 2, LineFinding::Favourable}},
                      Otherwise({"Tara Strength - Neutral", 0, true, &R::intTarabalaRating, 2, LineFinding::Neutral})}),
                Line(2, {{{Is(Value::Weekday, {"Tuesday"})},
                          Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)}})},
      .captionFirstLine = 1,
      .afterLines = AppendAmritaSiddhiException,
      .afterVerdict = AppendTenthHousePlanets};
  MuhurthaState state = PlainMoment("Pushya", "Tuesday");
  MuhurthaContext& c = state.context;
  c.strMuhurthaResults[kSlotWeekday] = "Thursday";  // Amrita Siddhi with Pushya
  c.strMuhurthaMonth = "January";                   // 00:00 in January: lagna Kanya, tenth sign Gemini
  // The two Gemini positions, at indices 0 and 6, give the two planets the tenth-house list shows;
  // the Cancer position at index 2 is left out.
  c.strMuhurthaPlanetPositions[0] = "10 Gem 00";
  c.strMuhurthaPlanetPositions[2] = "10 Can 00";
  c.strMuhurthaPlanetPositions[6] = "01 Gem 59";
  Evaluate(state, rules);
  const Evaluation& out = state.evaluation;
  EXPECT_EQ(out.strFactorLines[0], "Tara Strength - Favourable");
  // No Moon line is written, so the chandrabala section stays unrated.
  EXPECT_EQ(out.ratings.intChandrabalaRating, 0);
  // Only the Tara line counts, not the unfavourable weekday line, and one equals the threshold,
  // giving "Average".
  EXPECT_EQ(out.intFactorCount, 1);
  EXPECT_EQ(out.strOverallResult, "Average");
  EXPECT_EQ(out.intTotalScore, -1);  // line 0 is left out of the total
  EXPECT_EQ(out.lblResult,
            "Weekday - Unfavourable - -1 Point\r\n\r\n"
            "Not Favourable for Marriage\r\n\r\n"
            "Total Score - -1 Points\r\n\r\n"
            "Muhurtha: Average\r\n\r\n"
            "Planet in the 10th House from the position of Asc \r\n"
            "Sun\r\n"
            "Saturn\r\n"
            "\r\n");
}

// The tests of the chosen moment are computed by the evaluation itself, so a
// flag left by an earlier moment is never read.
TEST(EvaluatorFrame, MomentTestsAreComputedForEachEvaluation) {
  // One line, judged by whether Siddhi Yoga holds at the moment.
  const MemberRules rules{
      .bound = 3,
      .threshold = 2,
      .steps = {Line(2, {{{Holds(Value::SiddhiYoga)}, Favourable("Siddhi Yoga - Favourable", &R::intSiddhiYogaRating)},
                         Otherwise(Neutral("Siddhi Yoga - Neutral", &R::intSiddhiYogaRating))})}};
  MuhurthaState state = PlainMoment("Hasta", "Friday");
  // The stored flag claims Siddhi Yoga, but a Jaya tithi on a Friday does not make one, and the
  // evaluation goes by its own test.
  state.context.yogas.bSiddhiYoga = true;
  state.context.strTithiClass = "Jaya";
  Evaluate(state, rules);
  EXPECT_EQ(state.evaluation.strFactorLines[2], "Siddhi Yoga - Neutral");
  // A Nanda tithi on a Friday does make Siddhi Yoga, so the same stored flag now agrees with the
  // computed result.
  state.context.strTithiClass = "Nanda";
  Evaluate(state, rules);
  EXPECT_EQ(state.evaluation.strFactorLines[2], "Siddhi Yoga - Favourable");
}

// A line past the arrays (0..N) is refused: not written, counted or rated.
TEST(EvaluatorFrame, LinesOutsideTheArraysAreRefused) {
  const MemberRules rules{.bound = 3,
                          .threshold = 2,
                          .steps = {Line(4, {Otherwise(Neutral("Past the end", &R::intLagnaRating))}),
                                    Line(-1, {Otherwise(Neutral("Before the start", &R::intLagnaRating))}),
                                    Line(2, {Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))})}};
  MuhurthaState state = PlainMoment("Hasta", "Friday");
  Evaluate(state, rules);
  // Three counted lines: the frame's Tara and Moon lines and the neutral nakshatra line.
  EXPECT_EQ(state.evaluation.intFactorCount, 3);
  EXPECT_EQ(state.evaluation.ratings.intLagnaRating, 0);
  EXPECT_EQ(state.evaluation.lblResult.find("Past"), std::string::npos);
}

// One expected result of AgeAtChosenDate for a pair of birth and chosen dates.
struct AgeCase {
  PageDate birth;
  PageDate chosen;
  int days;
  int months;
  int years;
};

// Elapsed days, and months and years complete once the day (and the month)
// of the birth has come round again.
TEST(AgeAtChosenDate, ElapsedTimeBetweenTheTwoDates) {
  // 31 January to 30 June 2020 spans 29 + 31 + 30 + 31 + 30 = 151 days but only 4 months, since
  // day 30 falls short of 31; on 1 July the fifth month completes. 1900 was no leap year, so 1
  // March 1900 to 1 March 1901 is 365 days and one year. A 29 February birth has not completed a
  // year on 28 February 2001.
  const AgeCase cases[] = {
      {ListDate(25, "January", 2020), ListDate(5, "February", 2020), 11, 0, 0},
      {ListDate(31, "January", 2020), ListDate(30, "June", 2020), 151, 4, 0},
      {ListDate(31, "January", 2020), ListDate(1, "July", 2020), 152, 5, 0},
      {ListDate(20, "December", 2019), ListDate(5, "January", 2020), 16, 0, 0},
      {ListDate(5, "January", 2019), ListDate(5, "January", 2020), 365, 12, 1},
      {ListDate(6, "January", 2019), ListDate(5, "January", 2020), 364, 11, 0},
      {ListDate(29, "February", 2000), ListDate(28, "February", 2001), 365, 11, 0},
      {ListDate(1, "March", 1900), ListDate(1, "March", 1901), 365, 12, 1},
      {ListDate(14, "July", 1990), ListDate(14, "July", 1990), 0, 0, 0},
  };
  // A fresh context for each case, so no dates carry over from the case before.
  for (const AgeCase& c : cases) {
    MuhurthaContext context;
    context.birthDate = c.birth;
    context.chosenDate = c.chosen;
    const std::optional<Age> age = AgeAtChosenDate(context);
    // ASSERT ends the test at the first missing age, so the field checks never read an empty
    // optional.
    ASSERT_TRUE(age) << c.birth.day.text << " " << c.birth.month.text << " " << c.birth.year.text;
    EXPECT_EQ(age->elapsedDays, c.days) << c.chosen.day.text << " " << c.chosen.month.text;
    EXPECT_EQ(age->completedMonths, c.months) << c.chosen.day.text << " " << c.chosen.month.text;
    EXPECT_EQ(age->completedYears, c.years) << c.chosen.day.text << " " << c.chosen.month.text;
  }
}

TEST(AgeAtChosenDate, NoAgeBeforeBirthOrWithoutADate) {
  MuhurthaContext context;
  // A chosen date before the birth date gives no age.
  context.birthDate = ListDate(5, "February", 2020);
  context.chosenDate = ListDate(25, "January", 2020);
  EXPECT_FALSE(AgeAtChosenDate(context));
  context.chosenDate = ListDate(25, "January", 2021);
  EXPECT_TRUE(AgeAtChosenDate(context));
  // A month text not in the full-name form is not read as a date.
  context.chosenDate.month.text = "Jan";
  EXPECT_FALSE(AgeAtChosenDate(context));
  context.chosenDate = ListDate(25, "January", 2021);
  // An empty birth day likewise gives no age.
  context.birthDate.day.text = "";
  EXPECT_FALSE(AgeAtChosenDate(context));
}

}  // namespace
}  // namespace qra::muhurtha
