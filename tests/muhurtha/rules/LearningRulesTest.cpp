// The six learning activities, judged through the catalogue's dispatch from
// moments written by hand.
#include <gtest/gtest.h>

#include <string>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::Moment;
using testing::WithActivity;

constexpr const char* kTrade = "Learning of a Trade";
constexpr const char* kScience = "Learning of any Science";
constexpr const char* kDanceMusic = "Learning Dance Or Music";
constexpr const char* kAstrology = "Learning Astrology Or Astronomy";
constexpr const char* kMedicine = "Learning Medicine";
constexpr const char* kGrammar = "Learning Grammar, Logic Or Philosophy";

// 5 January 2010, a Sunday chosen and computed, the first tithi: no tithi
// text, paksha, yoga, karana or sign is written.
const Moment kUsual{.tarabala = "Favourable",
                    .chandrabala = "Favourable",
                    .nakshatra = "Magha",
                    .tithiNumber = 1,
                    .weekday = "Sunday",
                    .weekdayOfDate = "Sunday",
                    .birth = testing::ListDate(1, "January", 1980),
                    .chosen = testing::ListDate(5, "January", 2010)};

MuhurthaState Judged(std::string_view activity, const Moment& moment) {
  return testing::Judged(moment, WithActivity(kUsual, activity));
}

const Case kTradeCases[] = {
    // No neutral weekday: a Monday is "favourable" with no point.
    {"Monday",
     {.tithiNumber = 1, .weekday = "Monday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Neutral", "Weekday - Favourable",
       "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0},
      5,
      2,
      "Good",
      "overall 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    {"eighth tithi on a Tuesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .tithiNumber = 8, .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral"},
      {-1, -1, -1, -1, 0},
      1,
      -4,
      "Bad",
      "overall 1, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Wednesday in Hasta at the full moon",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 15,
      .weekday = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Favourable",
       "Saraswati Yoga - Favourable"},
      {-1, -1, -1, 0, 1},
      2,
      -2,
      "Average",
      "overall 3, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
};

// No nakshatra line; line 5 repeats the Saraswati Yoga test and rates nothing.
const Case kScienceCases[] = {
    {"Wednesday in Hasta: two favourable lines",
     {.nakshatra = "Hasta", .tithiNumber = 2, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Favourable", "Learning of any Science - Favourable"},
      {1, 1, 1, 0, 1, 1},
      6,
      5,
      "Good",
      "overall 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    // The Saraswati lines follow the weekday chosen, not the date's.
    {"Hasta on a chosen Thursday that is a Wednesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 14,
      .weekday = "Thursday", .weekdayOfDate = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Learning of any Science - Neutral"},
      {-1, -1, -1, 0, 0, 0},
      3,
      -3,
      "Average",
      "overall 3, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
    {"ninth tithi on a Saturday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .tithiNumber = 9, .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Learning of any Science - Neutral"},
      {-1, -1, -1, -1, 0, 0},
      2,
      -4,
      "Bad",
      "overall 1, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
};

const Case kDanceMusicCases[] = {
    {"Sunday is neutral",
     {.nakshatra = "Chitra", .tithiNumber = 13, .weekday = "Sunday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0, 0},
      6,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    {"Friday is favourable",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Revati", .tithiNumber = 4,
      .weekday = "Friday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Favourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 1, 0},
      3,
      -1,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
    {"eighth tithi on a Tuesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Ashwini", .tithiNumber = 8,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, -1, 0},
      2,
      -4,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Wednesday in Hasta on the sixth tithi",
     {.nakshatra = "Hasta", .tithiNumber = 6, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
       "Weekday - Favourable", "Saraswati Yoga - Favourable"},
      {1, 1, 1, 1, 1, 1},
      6,
      6,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
};

const Case kAstrologyCases[] = {
    {"Wednesday in Hasta",
     {.chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 7, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Favourable"},
      {1, -1, 1, 0, 0, 1},
      5,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 2, saraswati 2"}},
    {"Hasta on a chosen Monday that is a Wednesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 15,
      .weekday = "Monday", .weekdayOfDate = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 0, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
    {"new moon on a Saturday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiNumber = 30,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, -1, 0},
      2,
      -4,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
};

// The Dhanistha step: Dhanistha counts twice; under a neutral nakshatra the
// weekday is judged again, Sunday to Tuesday favourable, without a second
// count.
const Case kMedicineCases[] = {
    {"Dhanistha on a Saturday counts twice",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Dhanistha", .tithiNumber = 4,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, -1, 0},
      3,
      -3,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Hasta on a Saturday counts once",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 4,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, -1, 0},
      2,
      -3,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Magha on a Saturday: the weekday becomes neutral, still uncounted",
     {.nakshatra = "Magha", .tithiNumber = 16, .weekday = "Saturday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0, 0},
      5,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    {"Magha on a Monday: the weekday becomes favourable, counted once",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Magha", .tithiNumber = 8,
      .weekday = "Monday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Favourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, 1, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Chitra on a Monday: the weekday stays neutral",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Chitra", .tithiNumber = 8,
      .weekday = "Monday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 0, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, saraswati 2"}},
    {"Wednesday in Hasta on the second tithi",
     {.nakshatra = "Hasta", .tithiNumber = 2, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
       "Weekday - Neutral", "Saraswati Yoga - Favourable"},
      {1, 1, 1, 1, 0, 1},
      6,
      5,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
};

// Lines 7 and 8 stay unjudged; the total leaves out line 0.
const Case kGrammarCases[] = {
    {"Rohini, a nakshatra of grammar only, on a Friday",
     {.nakshatra = "Rohini", .tithiNumber = 1, .weekday = "Friday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Neutral", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar - Favourable", "Nakshatra of Logic And and Philosophy - Neutral",
       "", ""},
      {1, 1, 0, 0, 0, 1, 0, 0, 0},
      7,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    {"Wednesday in Hasta: three favourable lines, the Tara points left out",
     {.tarabala = "Very Favourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 3,
      .weekday = "Wednesday"},
     {{"Tara Stength - Very Favourable", "Moon Stength - Unfavourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Favourable", "Nakshatra of Grammar - Favourable",
       "Nakshatra of Logic And and Philosophy - Favourable", "", ""},
      {2, -1, 1, 0, 1, 1, 1, 0, 0},
      6,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 2, saraswati 2"}},
    {"Shravana, a nakshatra of logic only, on a Thursday",
     {.nakshatra = "Shravana", .tithiNumber = 12, .weekday = "Thursday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar- Neutral", "Nakshatra of Logic And and Philosophy - Favourable",
       "", ""},
      {1, 1, 1, 0, 0, 0, 1, 0, 0},
      7,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, saraswati 2"}},
    {"Revati on a Tuesday at the threshold",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Revati", .tithiNumber = 1,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Neutral", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar - Favourable",
       "Nakshatra of Logic And and Philosophy - Favourable", "", ""},
      {-1, -1, 0, -1, 0, 1, 1, 0, 0},
      4,
      0,
      "Average",
      "overall 3, nakshatra 2, tithi 2, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
    {"new moon on a Tuesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiNumber = 30,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar- Neutral", "Nakshatra of Logic And and Philosophy - Neutral",
       "", ""},
      {-1, -1, -1, -1, 0, 0, 0, 0, 0},
      3,
      -3,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, saraswati 2"}},
};

TEST(LearningTrade, CaseTable) { ExpectCases(kTradeCases, WithActivity(kUsual, kTrade)); }
TEST(LearningScience, CaseTable) { ExpectCases(kScienceCases, WithActivity(kUsual, kScience)); }
TEST(LearningDanceMusic, CaseTable) { ExpectCases(kDanceMusicCases, WithActivity(kUsual, kDanceMusic)); }
TEST(LearningAstrology, CaseTable) { ExpectCases(kAstrologyCases, WithActivity(kUsual, kAstrology)); }
TEST(LearningMedicine, CaseTable) { ExpectCases(kMedicineCases, WithActivity(kUsual, kMedicine)); }
TEST(LearningGrammar, CaseTable) { ExpectCases(kGrammarCases, WithActivity(kUsual, kGrammar)); }

// After the verdict the caption lists the planets in the tenth sign from the
// table lagna, one per line, and one empty line.
TEST(LearningTrade, CaptionListsThePlanetsInTheTenthSign) {
  MuhurthaState state = testing::StateFor(kTradeCases[0].moment, WithActivity(kUsual, kTrade));
  MuhurthaContext& c = state.context;
  c.strMuhurthaPlanetPositions[0] = "10 Gem 00";  // Sun
  c.strMuhurthaPlanetPositions[1] = "15 Vir 30";  // Moon
  c.strMuhurthaPlanetPositions[4] = "20 Pis 00";  // Mars
  c.strMuhurthaPlanetPositions[5] = "05 Vir 10";  // Jupiter
  c.strMuhurthaPlanetPositions[6] = "01 Gem 59";  // Saturn
  // January at 00:00: minute count 726, lagna Virgo, tenth sign Gemini.
  EvaluateSelectedActivity(state);
  EXPECT_EQ(state.evaluation.lblResult,
            "Tara Stength - Favourable - 1 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Tithi - Neutral - 0 Point\r\n\r\n"
            "Weekday - Favourable - 0 Point\r\n\r\n"
            "Saraswati Yoga - Neutral - 0 Point\r\n\r\n"
            "Total Score - 2 Points\r\n\r\n"
            "Muhurtha: Good\r\n\r\n"
            "Planet in the 10th House from the position of Asc \r\n"
            "Sun\r\n"
            "Saturn\r\n"
            "\r\n");

  // July at 06:00: minute count 390, lagna Gemini, tenth sign Pisces.
  c.strMuhurthaMonth = "July";
  c.intMuhurthaHour = 6;
  EvaluateSelectedActivity(state);
  EXPECT_TRUE(state.evaluation.lblResult.ends_with(
      "Muhurtha: Good\r\n\r\nPlanet in the 10th House from the position of Asc \r\nMars\r\n\r\n"))
      << state.evaluation.lblResult;

  // No planet there: the heading line and one empty line.
  c.strMuhurthaPlanetPositions[4] = "20 Ari 00";
  EvaluateSelectedActivity(state);
  EXPECT_TRUE(state.evaluation.lblResult.ends_with(
      "Muhurtha: Good\r\n\r\nPlanet in the 10th House from the position of Asc \r\n\r\n"))
      << state.evaluation.lblResult;

  // The other learning activities end with the verdict.
  for (const char* activity : {kScience, kDanceMusic, kAstrology, kMedicine, kGrammar}) {
    state.context.strSelectedActivity = activity;
    EvaluateSelectedActivity(state);
    EXPECT_TRUE(state.evaluation.lblResult.ends_with("Muhurtha: Good")) << activity;
  }
}

// Medicine lists its six lines, the Saraswati Yoga line included.
TEST(LearningMedicine, CaptionListsSixLines) {
  EXPECT_EQ(Judged(kMedicine, kMedicineCases[2].moment).evaluation.lblResult,
            "Tara Stength - Favourable - 1 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Neutral - 0 Point\r\n\r\n"
            "Weekday - Neutral - 0 Point\r\n\r\n"
            "Saraswati Yoga - Neutral - 0 Point\r\n\r\n"
            "Total Score - 2 Points\r\n\r\n"
            "Muhurtha: Good");
}

// Grammar's caption starts at the Moon line and lists no unjudged line.
TEST(LearningGrammar, CaptionStartsAtTheMoonLine) {
  EXPECT_EQ(Judged(kGrammar, kGrammarCases[0].moment).evaluation.lblResult,
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Tithi - Neutral - 0 Point\r\n\r\n"
            "Weekday - Neutral - 0 Point\r\n\r\n"
            "Saraswati Yoga - Neutral - 0 Point\r\n\r\n"
            "Nakshatra of Grammar - Favourable - 1 Point\r\n\r\n"
            "Nakshatra of Logic And and Philosophy - Neutral - 0 Point\r\n\r\n"
            "Total Score - 2 Points\r\n\r\n"
            "Muhurtha: Good");
}

TEST(LearningCategory, ChosenYearBeforeTheBirthYearStopsEveryActivity) {
  for (const char* activity : {kTrade, kScience, kDanceMusic, kAstrology, kMedicine, kGrammar}) {
    testing::ExpectYearGuardStops(Judged(activity, Moment{}));
  }
}

}  // namespace
}  // namespace qra::muhurtha
