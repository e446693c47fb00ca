// The six learning activities, judged through the catalogue's dispatch from
// moments written by hand.
#include <gtest/gtest.h>

#include <string>

#include "MemberCases.h"
#include "muhurtha/rules/Catalogue.h"

namespace qra::muhurtha {
namespace {

using testing::Expected;

constexpr const char* kTrade = "Learning of a Trade";
constexpr const char* kScience = "Learning of any Science";
constexpr const char* kDanceMusic = "Learning Dance Or Music";
constexpr const char* kAstrology = "Learning Astrology Or Astronomy";
constexpr const char* kMedicine = "Learning Medicine";
constexpr const char* kGrammar = "Learning Grammar, Logic Or Philosophy";

struct Moment {
  const char* tarabala = "Favourable";
  const char* chandrabala = "Favourable";
  const char* nakshatra = "Magha";
  int tithiNumber = 1;
  const char* weekday = "Sunday";      // as chosen in the list
  const char* dateWeekday = "Sunday";  // as computed for the date
};

MuhurthaState Prepared(const char* activity, const Moment& m) {
  MuhurthaState state;
  MuhurthaContext& c = state.context;
  c.strSelectedActivity = activity;
  c.strTarabalaResult = m.tarabala;
  c.strChandrabalaResult = m.chandrabala;
  c.strMuhurthaResults[kSlotNakshatra] = m.nakshatra;
  c.strMuhurthaResults[kSlotWeekday] = m.dateWeekday;
  c.intTithiNumber = static_cast<std::int16_t>(m.tithiNumber);
  c.cboMuhurthaWeekday = m.weekday;
  c.chosenDate = testing::ListDate(5, "January", 2010);
  c.birthDate = testing::ListDate(1, "January", 1980);
  c.strMuhurthaMonth = "January";
  c.intMuhurthaDay = 5;
  c.intMuhurthaYear = 2010;
  return state;
}

MuhurthaState Judged(const char* activity, const Moment& m) {
  MuhurthaState state = Prepared(activity, m);
  EvaluateSelectedActivity(state);
  return state;
}

using Case = testing::Case<Moment>;

const Case kTradeCases[] = {
    // No neutral weekday: a Monday is "favourable" with no point.
    {"Monday",
     kTrade,
     {.tithiNumber = 1, .weekday = "Monday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Neutral", "Weekday - Favourable",
       "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0},
      5,
      2,
      "Good",
      "overall 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    {"eighth tithi on a Tuesday",
     kTrade,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .tithiNumber = 8, .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral"},
      {-1, -1, -1, -1, 0},
      1,
      -4,
      "Bad",
      "overall 1, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
    {"Wednesday in Hasta at the full moon",
     kTrade,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 15,
      .weekday = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Favourable",
       "Saraswati Yoga - Favourable"},
      {-1, -1, -1, 0, 1},
      2,
      -2,
      "Average",
      "overall 3, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
};

// No nakshatra line; line 5 repeats the Saraswati Yoga test and rates nothing.
const Case kScienceCases[] = {
    {"Wednesday in Hasta: two favourable lines",
     kScience,
     {.nakshatra = "Hasta", .tithiNumber = 2, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Favourable", "Learning of any Science - Favourable"},
      {1, 1, 1, 0, 1, 1},
      6,
      5,
      "Good",
      "overall 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    // The Saraswati lines follow the weekday chosen, not the date's.
    {"Hasta on a chosen Thursday that is a Wednesday",
     kScience,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 14,
      .weekday = "Thursday", .dateWeekday = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Learning of any Science - Neutral"},
      {-1, -1, -1, 0, 0, 0},
      3,
      -3,
      "Average",
      "overall 3, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
    {"ninth tithi on a Saturday",
     kScience,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .tithiNumber = 9, .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Learning of any Science - Neutral"},
      {-1, -1, -1, -1, 0, 0},
      2,
      -4,
      "Bad",
      "overall 1, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
};

const Case kDanceMusicCases[] = {
    {"Sunday is neutral",
     kDanceMusic,
     {.nakshatra = "Chitra", .tithiNumber = 13, .weekday = "Sunday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0, 0},
      6,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    {"Friday is favourable",
     kDanceMusic,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Revati", .tithiNumber = 4,
      .weekday = "Friday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Favourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 1, 0},
      3,
      -1,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
    {"eighth tithi on a Tuesday",
     kDanceMusic,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Ashwini", .tithiNumber = 8,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, -1, 0},
      2,
      -4,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
    {"Wednesday in Hasta on the sixth tithi",
     kDanceMusic,
     {.nakshatra = "Hasta", .tithiNumber = 6, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
       "Weekday - Favourable", "Saraswati Yoga - Favourable"},
      {1, 1, 1, 1, 1, 1},
      6,
      6,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
};

const Case kAstrologyCases[] = {
    {"Wednesday in Hasta",
     kAstrology,
     {.chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 7, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Favourable"},
      {1, -1, 1, 0, 0, 1},
      5,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 1, tara 2, saraswati 2"}},
    {"Hasta on a chosen Monday that is a Wednesday",
     kAstrology,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 15,
      .weekday = "Monday", .dateWeekday = "Wednesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 0, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
    {"new moon on a Saturday",
     kAstrology,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiNumber = 30,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, -1, 0},
      2,
      -4,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
};

// The Dhanistha step: Dhanistha counts twice; under a neutral nakshatra the
// weekday is judged again, Sunday to Tuesday favourable, without a second
// count.
const Case kMedicineCases[] = {
    {"Dhanistha on a Saturday counts twice",
     kMedicine,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Dhanistha", .tithiNumber = 4,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, -1, 0},
      3,
      -3,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
    {"Hasta on a Saturday counts once",
     kMedicine,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 4,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Unfavourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, -1, 0},
      2,
      -3,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
    {"Magha on a Saturday: the weekday becomes neutral, still uncounted",
     kMedicine,
     {.nakshatra = "Magha", .tithiNumber = 16, .weekday = "Saturday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {1, 1, 0, 0, 0, 0},
      5,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    {"Magha on a Monday: the weekday becomes favourable, counted once",
     kMedicine,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Magha", .tithiNumber = 8,
      .weekday = "Monday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Favourable", "Saraswati Yoga - Neutral"},
      {-1, -1, 0, -1, 1, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
    {"Chitra on a Monday: the weekday stays neutral",
     kMedicine,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Chitra", .tithiNumber = 8,
      .weekday = "Monday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Neutral", "Saraswati Yoga - Neutral"},
      {-1, -1, 1, -1, 0, 0},
      3,
      -2,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, moon 1, tara 1, saraswati 2"}},
    {"Wednesday in Hasta on the second tithi",
     kMedicine,
     {.nakshatra = "Hasta", .tithiNumber = 2, .weekday = "Wednesday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
       "Weekday - Neutral", "Saraswati Yoga - Favourable"},
      {1, 1, 1, 1, 0, 1},
      6,
      5,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
};

// Lines 7 and 8 stay unjudged; the total leaves out line 0.
const Case kGrammarCases[] = {
    {"Rohini, a nakshatra of grammar only, on a Friday",
     kGrammar,
     {.nakshatra = "Rohini", .tithiNumber = 1, .weekday = "Friday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Neutral", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar - Favourable", "Nakshatra of Logic And and Philosophy - Neutral",
       "", ""},
      {1, 1, 0, 0, 0, 1, 0, 0, 0},
      7,
      2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    {"Wednesday in Hasta: three favourable lines, the Tara points left out",
     kGrammar,
     {.tarabala = "Very Favourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .tithiNumber = 3,
      .weekday = "Wednesday"},
     {{"Tara Stength - Very Favourable", "Moon Stength - Unfavourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Favourable", "Nakshatra of Grammar - Favourable",
       "Nakshatra of Logic And and Philosophy - Favourable", "", ""},
      {2, -1, 1, 0, 1, 1, 1, 0, 0},
      6,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 1, tara 2, saraswati 2"}},
    {"Shravana, a nakshatra of logic only, on a Thursday",
     kGrammar,
     {.nakshatra = "Shravana", .tithiNumber = 12, .weekday = "Thursday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Tithi - Favourable", "Weekday - Neutral",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar- Neutral", "Nakshatra of Logic And and Philosophy - Favourable",
       "", ""},
      {1, 1, 1, 0, 0, 0, 1, 0, 0},
      7,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, moon 2, tara 2, saraswati 2"}},
    {"Revati on a Tuesday at the threshold",
     kGrammar,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Revati", .tithiNumber = 1,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Neutral", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar - Favourable",
       "Nakshatra of Logic And and Philosophy - Favourable", "", ""},
      {-1, -1, 0, -1, 0, 1, 1, 0, 0},
      4,
      0,
      "Average",
      "overall 3, nakshatra 2, tithi 2, weekday 1, moon 1, tara 1, saraswati 2"}},
    {"new moon on a Tuesday",
     kGrammar,
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiNumber = 30,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Tithi - Unfavourable", "Weekday - Unfavourable",
       "Saraswati Yoga - Neutral", "Nakshatra of Grammar- Neutral", "Nakshatra of Logic And and Philosophy - Neutral",
       "", ""},
      {-1, -1, -1, -1, 0, 0, 0, 0, 0},
      3,
      -3,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, moon 1, tara 1, saraswati 2"}},
};

TEST(LearningTrade, CaseTable) { testing::RunCases(kTradeCases, Judged); }
TEST(LearningScience, CaseTable) { testing::RunCases(kScienceCases, Judged); }
TEST(LearningDanceMusic, CaseTable) { testing::RunCases(kDanceMusicCases, Judged); }
TEST(LearningAstrology, CaseTable) { testing::RunCases(kAstrologyCases, Judged); }
TEST(LearningMedicine, CaseTable) { testing::RunCases(kMedicineCases, Judged); }
TEST(LearningGrammar, CaseTable) { testing::RunCases(kGrammarCases, Judged); }

// After the verdict the caption lists the planets in the tenth sign from the
// table lagna, one per line, and one empty line.
TEST(LearningTrade, CaptionListsThePlanetsInTheTenthSign) {
  MuhurthaState state = Prepared(kTrade, kTradeCases[0].moment);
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
