// Entering a new or a rented house, starting a job or a business, laying a
// foundation and starting to build a house.
#include <gtest/gtest.h>

#include <string>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::ExpectLines;
using testing::ListDate;
using testing::Moment;
using testing::WithActivity;
using R = ReportSectionRatings;

// Activity names passed to WithActivity and Judged to choose which member's rules judge the
// moment.
constexpr const char* kNewHouse = "Entering a New House";
constexpr const char* kRentedHouse = "Entering a Rented House";
constexpr const char* kNewJob = "Start On A New Job";
constexpr const char* kNewBusiness = "Start A New Business";
constexpr const char* kFoundation = "Laying the Foundation";
constexpr const char* kConstruction = "Starting the Construction of a House";

// The shared default moment; each test changes only the fields it names and takes the rest from
// here.
const Moment& kUsual = testing::kHouseJourneyMoment;

// Judges the moment with its remaining fields from kUsual and the given activity, and keeps only
// the Evaluation.
Evaluation Judged(std::string_view activity, const Moment& moment) {
  return testing::Judged(moment, WithActivity(kUsual, activity)).evaluation;
}

// The usual moment on another day of 2010.
Moment ChosenOn(int day, const char* month) { return {.chosen = ListDate(day, month, 2010)}; }

// The default moment counts all nine new-house lines.
TEST(NewHouseEntry, EachLineByItsValue) {
  ExpectLines(
      {
          {{.nakshatra = "Ashwini"}, 2, "Very Bad Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 8},
          {{.nakshatra = "Bharani"}, 2, "Bad Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 8},
          {{.nakshatra = "Poorva Bhadrapada"}, 2, "Bad Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 8},
          {{.nakshatra = "Mrigasira"}, 2, "Good Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 9},
          {{.nakshatra = "Rohini"}, 2, "Good Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 9},
          {{.nakshatra = "Magha"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 9},
          {{.nakshatra = "Punarvasu"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 9},
          // Bright-half tithis outside the number list are favourable by their paksha.
          {{.tithi = 1}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 6}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 8}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 12}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 15}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 16}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 9},
          {{.tithi = 17}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 9},
          {{.tithi = 28}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 9},
          {{.tithi = 9}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 8},
          {{.tithi = 19}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 8},
          {{.tithi = 30}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 8},
          {{.weekday = "Tuesday"}, 4, "Very Bad Weekday - Unfavourable", -1, &R::intWeekdayRating, 1, 8},
          {{.weekday = "Monday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 9},
          {{.weekday = "Friday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 9},
          {{.weekday = "Sunday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 9},
          {{.weekday = "Saturday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 9},
          {ChosenOn(10, "April"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {ChosenOn(1, "January"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {ChosenOn(24, "October"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {ChosenOn(5, "March"), 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 9},
          {ChosenOn(1, "June"), 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 9},
      },
      WithActivity(kUsual, kNewHouse));
}

// Siddhi (Nanda on a chosen Friday), Sarvartha Siddha (Friday and Revati)
// and Amrita Siddhi (Revati on a computed Friday) all hold.
const Moment kThreeGoodYogas{.nakshatra = "Revati", .tithi = 6, .weekday = "Friday"};

// An activity and the index of its Siddhi Yoga line; the Sarvartha Siddha and Amrita Siddhi lines
// follow at the next two indices.
struct YogaLines {
  const char* activity;
  int firstLine;
};

TEST(HouseJobAndBusiness, SpecialYogasPresentAndAbsent) {
  // The new house puts its three yoga lines at 6 to 8, after its lunar-month line; the job and the
  // business put theirs at 5 to 7.
  for (const YogaLines& member : {YogaLines{kNewHouse, 6}, YogaLines{kNewJob, 5}, YogaLines{kNewBusiness, 5}}) {
    SCOPED_TRACE(member.activity);
    // Turns an offset from the member's first yoga line into an index of the line arrays.
    const auto at = [&](int offset) { return static_cast<std::size_t>(member.firstLine + offset); };
    const Evaluation present = Judged(member.activity, kThreeGoodYogas);
    EXPECT_EQ(present.strFactorLines[at(0)], "Siddhi Yoga - Favourable");
    EXPECT_EQ(present.strFactorLines[at(1)], "Sarvartha Siddha Yoga - Favourable");
    EXPECT_EQ(present.strFactorLines[at(2)], "Amrita Siddhi Yoga - Favourable");
    // Each yoga that holds earns one point.
    for (int offset = 0; offset < 3; ++offset) EXPECT_EQ(present.intFactorPoints[at(offset)], 1);

    // An empty Moment takes every field from kUsual, where none of the three yogas holds.
    const Evaluation absent = Judged(member.activity, Moment{});
    EXPECT_EQ(absent.strFactorLines[at(0)], "Siddhi Yoga - Neutral");
    EXPECT_EQ(absent.strFactorLines[at(1)], "Sarvartha Siddha Yoga - Neutral");
    EXPECT_EQ(absent.strFactorLines[at(2)], "Amrita Siddhi Yoga - Neutral");
    // A yoga line rates its section 2 whether it comes out favourable or neutral.
    for (const Evaluation* out : {&present, &absent}) {
      EXPECT_EQ(out->ratings.intSiddhiYogaRating, 2);
      EXPECT_EQ(out->ratings.intSarvarthaSiddhaYogaRating, 2);
      EXPECT_EQ(out->ratings.intAmritaSiddhiYogaRating, 2);
    }
  }
}

// Its own strength lines: only "Favourable" earns points, and both are
// counted and rated "Good" whatever the strength.
TEST(RentedHouseEntry, EachLineByItsValue) {
  // Four lines are counted from the usual moment, and only an unfavourable tithi drops that to
  // three. "Very Favourable" Tarabala falls to the neutral row because the favourable row matches
  // only the text "Favourable", which earns 2 points, while a favourable Moon earns 1. Tithis 4
  // and 19 score -1, and tithi 30 is neutral.
  ExpectLines(
      {
          {{.tarabala = "Favourable"}, 0, "Tara Strength - Favourable", 2, &R::intTarabalaRating, 2, 4},
          {{.tarabala = "Very Favourable"}, 0, "Tara Strength - Neutral", 0, &R::intTarabalaRating, 2, 4},
          {{.tarabala = "Unfavourable"}, 0, "Tara Strength - Neutral", 0, &R::intTarabalaRating, 2, 4},
          {{.chandrabala = "Favourable"}, 1, "Moon Strength - Favourable", 1, &R::intChandrabalaRating, 2, 4},
          {{.chandrabala = "Unfavourable"}, 1, "Moon Strength - Neutral", 0, &R::intChandrabalaRating, 2, 4},
          {{.tithi = 19}, 2, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 3},
          {{.tithi = 4}, 2, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 3},
          {{.tithi = 30}, 2, "Tithi - Neutral", 0, &R::intTithiRating, 2, 4},
          {{.weekday = "Thursday"}, 3, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 4},
          {{.weekday = "Tuesday"}, 3, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 4},
          {{.weekday = "Saturday"}, 3, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 4},
      },
      WithActivity(kUsual, kRentedHouse));
}

// The default moment counts all eight job lines.
TEST(NewJob, EachLineByItsValue) {
  // Tarabala lines score 2, 1 or -1 for very favourable, favourable or unfavourable, and only the
  // unfavourable one drops the count from eight to seven. Tithis 2 and 15 are favourable, while 1,
  // 17 and 30 are neutral; Sunday and Wednesday are the favourable weekdays here.
  ExpectLines(
      {
          {{.tarabala = "Very Favourable"}, 0, "Tara Stength - Very Favourable", 2, &R::intTarabalaRating, 2, 8},
          {{.tarabala = "Favourable"}, 0, "Tara Stength - Favourable", 1, &R::intTarabalaRating, 2, 8},
          {{.tarabala = "Unfavourable"}, 0, "Tara Stength - Unfavourable", -1, &R::intTarabalaRating, 1, 7},
          {{.nakshatra = "Hasta"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 8},
          {{.nakshatra = "Rohini"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 8},
          {{.nakshatra = "Magha"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 8},
          {{.tithi = 2}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 8},
          {{.tithi = 15}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 8},
          {{.tithi = 1}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 8},
          {{.tithi = 17}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 8},
          {{.tithi = 30}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 8},
          {{.weekday = "Sunday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 8},
          {{.weekday = "Wednesday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 8},
          {{.weekday = "Tuesday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 8},
          {{.weekday = "Saturday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 8},
      },
      WithActivity(kUsual, kNewJob));
}

// Pushya on a Thursday: the exception follows the Amrita Siddhi line, the
// job's last.
TEST(NewJob, AmritaSiddhiExceptionAfterTheLastLine) {
  // The caption's tail shows the exception text placed after the last yoga line and before a total
  // of 6, with the verdict still "Good".
  const Evaluation out = Judged(kNewJob, {.nakshatra = "Pushya", .weekday = "Thursday"});
  EXPECT_TRUE(
      out.lblResult.ends_with("Amrita Siddhi Yoga - Favourable - 1 Point\r\n\r\n"
                              "Not Favourable for Marriage\r\n\r\n"
                              "Total Score - 6 Points\r\n\r\n"
                              "Muhurtha: Good"))
      << out.lblResult;
}

// The default moment counts nine business lines: its displayed tithi
// "Trithiai" is unfavourable.
TEST(NewBusiness, EachLineByItsValue) {
  ExpectLines(
      {
          {{.nakshatra = "Hasta"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 9},
          {{.nakshatra = "Rohini"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 9},
          {{.tithi = 18}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 9},
          {{.tithi = 17}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 9},
          {{.tithi = 15}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 9},
          {{.tithi = 28}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 9},
          {{.tithi = 30}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 10},
          {{.tithi = 16}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 10},
          {{.tithi = 14}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 10},
          {{.weekday = "Monday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 9},
          {{.weekday = "Saturday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 9},
          {{.yoga = "Vaidhruthi"}, 8, "Yoga - Unfavourable", -1, &R::intYogaRating, 1, 8},
          {{.yoga = "Vishkambha"}, 8, "Yoga - Unfavourable", -1, &R::intYogaRating, 1, 8},
          {{.yoga = "Sukla"}, 8, "Yoga - Neutral", 0, &R::intYogaRating, 2, 9},
          {{.karana = "Visti"}, 9, "Karana - Unfavourable", -1, &R::intKaranaRating, 1, 8},
          {{.karana = "Kimstughna"}, 9, "Karana - Neutral", 0, &R::intKaranaRating, 2, 9},
      },
      WithActivity(kUsual, kNewBusiness));
}

// The default moment's Punarvasu is an unfavourable foundation nakshatra, so
// it counts five of the six lines.
TEST(FoundationLaying, EachLineByItsValue) {
  // From five counted lines, an unfavourable nakshatra keeps five, since the default Punarvasu
  // already is one, and a favourable or neutral one raises the count to six; an unfavourable tithi
  // drops it to four. 23 October 2010 still falls in a favourable lunar month and 24 October does
  // not, so the month line changes between those two days.
  ExpectLines(
      {
          {{.nakshatra = "Shravana"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 5},
          {{.nakshatra = "Uttara Bhadrapada"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 5},
          {{.nakshatra = "Jyeshtha"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 6},
          {{.nakshatra = "Uttara Ashadha"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 6},
          {{.nakshatra = "Revati"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 6},
          {{.nakshatra = "Ashwini"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 6},
          {{.tithi = 9}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 4},
          {{.tithi = 6}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 5},
          {{.tithi = 10}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 5},
          {{.tithi = 24}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 5},
          {{.tithi = 17}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 5},
          {{.tithi = 30}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 5},
          {{.weekday = "Tuesday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 5},
          {{.weekday = "Saturday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 5},
          {{.weekday = "Thursday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 5},
          {ChosenOn(5, "March"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 5},
          {ChosenOn(23, "October"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 5},
          {ChosenOn(24, "October"), 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 5},
          {ChosenOn(1, "May"), 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 5},
      },
      WithActivity(kUsual, kFoundation));
}

// The default moment counts all seven construction lines.
TEST(HouseConstruction, EachLineByItsValue) {
  ExpectLines(
      {
          {{.nakshatra = "Uttara Phalguni"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 7},
          {{.nakshatra = "Dhanistha"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 7},
          {{.nakshatra = "Jyeshtha"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 7},
          {{.tithi = 15}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 6},
          {{.tithi = 4}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 6},
          {{.tithi = 8}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 6},
          {{.tithi = 24}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 7},
          {{.tithi = 29}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 7},
          {{.tithi = 30}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 7},
          {{.weekday = "Tuesday"}, 4, "Weekday - Unfavourable", -1, &R::intWeekdayRating, 1, 6},
          {{.weekday = "Saturday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 7},
          {ChosenOn(25, "January"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 7},
          {ChosenOn(10, "April"), 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 7},
          {ChosenOn(1, "October"), 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 7},
          {{.moonSign = "Dhanush"}, 6, "Rashi - Favourable", 1, &R::intRashiRating, 2, 7},
          {{.moonSign = "Meena"}, 6, "Rashi - Favourable", 1, &R::intRashiRating, 2, 7},
          {{.moonSign = "Vrishcika"}, 6, "Rashi - Neutral", 0, &R::intRashiRating, 2, 7},
      },
      WithActivity(kUsual, kConstruction));
}

// Whole judgements of moments chosen to show how the counted lines meet
// the threshold, with the captions.
const Case kWholeJudgements[] = {
    // Very favourable Tarabala, favourable Moon, Ashwini, bright Panchami, a
    // Tuesday in Vaisakha: Sarvartha Siddha and Amrita Siddhi hold, and the
    // latter's exception follows the last line.
    {"new house: good moment with the Amrita Siddhi exception",
     {.activity = kNewHouse,
      .tarabala = "Very Favourable",
      .nakshatra = "Ashwini",
      .tithi = 5,
      .weekday = "Tuesday",
      .chosen = ListDate(10, "April", 2010)},
     {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Very Bad Nakshatra - Unfavourable",
       "Tithi - Favourable", "Very Bad Weekday - Unfavourable", "Hindu Lunar Month - Favourable",
       "Siddhi Yoga - Neutral", "Sarvartha Siddha Yoga - Favourable", "Amrita Siddhi Yoga - Favourable"},
      {2, 1, -1, 1, -1, 1, 0, 1, 1},
      7,
      5,
      "Good",
      "overall 2, month 2, nakshatra 1, tithi 2, weekday 1, chandrabala 2, tarabala 2, siddhi 2, sarvartha 2, amrita 2",
      "Tara Stength - Very Favourable - 2 Point\r\n\r\n"
      "Moon Stength - Favourable - 1 Point\r\n\r\n"
      "Very Bad Nakshatra - Unfavourable - -1 Point\r\n\r\n"
      "Tithi - Favourable - 1 Point\r\n\r\n"
      "Very Bad Weekday - Unfavourable - -1 Point\r\n\r\n"
      "Hindu Lunar Month - Favourable - 1 Point\r\n\r\n"
      "Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "Sarvartha Siddha Yoga - Favourable - 1 Point\r\n\r\n"
      "Amrita Siddhi Yoga - Favourable - 1 Point\r\n\r\n"
      "Not Favourable for Griha Pravesha\r\n\r\n"
      "Total Score - 5 Points\r\n\r\n"
      "Muhurtha: Good"}},
    // Everything that can be unfavourable is: the month and the three yoga
    // lines still count, so the verdict cannot fall below "Average". The
    // empty exception still adds its two line breaks.
    {"new house: worst moment is average",
     {.activity = kNewHouse,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Bharani",
      .tithi = 19,
      .weekday = "Tuesday"},
     {{},
      {-1, -1, -1, -1, -1, 0, 0, 0, 0},
      4,
      -5,
      "Average",
      "overall 3, month 2, nakshatra 1, tithi 1, weekday 1, chandrabala 1, tarabala 1, siddhi 2, sarvartha 2, amrita 2",
      "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
      "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
      "Bad Nakshatra - Unfavourable - -1 Point\r\n\r\n"
      "Tithi - Unfavourable - -1 Point\r\n\r\n"
      "Very Bad Weekday - Unfavourable - -1 Point\r\n\r\n"
      "Hindu Lunar Month - Neutral - 0 Point\r\n\r\n"
      "Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "Sarvartha Siddha Yoga - Neutral - 0 Point\r\n\r\n"
      "Amrita Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "\r\n\r\n"
      "Total Score - -5 Points\r\n\r\n"
      "Muhurtha: Average"}},
    {"rented house: a Rikta Sunday is still good",
     {.activity = kRentedHouse, .tarabala = "Very Favourable", .chandrabala = "Unfavourable", .tithi = 19},
     {{"Tara Strength - Neutral", "Moon Strength - Neutral", "Tithi - Unfavourable", "Weekday - Neutral"},
      {0, 0, -1, 0},
      3,
      -1,
      "Good",
      "overall 2, tithi 1, weekday 2, chandrabala 2, tarabala 2",
      "Tara Strength - Neutral - 0 Point\r\n\r\n"
      "Moon Strength - Neutral - 0 Point\r\n\r\n"
      "Tithi - Unfavourable - -1 Point\r\n\r\n"
      "Weekday - Neutral - 0 Point\r\n\r\n"
      "Total Score - -1 Points\r\n\r\n"
      "Muhurtha: Good"}},
    {"new job: neutral lines alone are still good",
     {.activity = kNewJob,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Magha",
      .tithi = 16,
      .weekday = "Tuesday"},
     {{},
      {-1, -1, 0, 0, 0, 0, 0, 0},
      6,
      -2,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1, siddhi 2, sarvartha 2, amrita 2",
      "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
      "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
      "Nakshatra - Neutral - 0 Point\r\n\r\n"
      "Tithi - Neutral - 0 Point\r\n\r\n"
      "Weekday - Neutral - 0 Point\r\n\r\n"
      "Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "Sarvartha Siddha Yoga - Neutral - 0 Point\r\n\r\n"
      "Amrita Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "\r\n\r\n"
      "Total Score - -2 Points\r\n\r\n"
      "Muhurtha: Good"}},
    // The worst a business moment can be still counts five lines, "Good"; the
    // exception follows the karana line.
    {"new business: worst tithi, yoga and karana still good",
     {.activity = kNewBusiness,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Ashwini",
      .tithi = 17,
      .weekday = "Tuesday",
      .yoga = "Vajra",
      .karana = "Visti"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Neutral", "Siddhi Yoga - Neutral", "Sarvartha Siddha Yoga - Favourable",
       "Amrita Siddhi Yoga - Favourable", "Yoga - Unfavourable", "Karana - Unfavourable"},
      {-1, -1, 1, -1, 0, 0, 1, 1, -1, -1},
      5,
      -2,
      "Good",
      "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, karana 1, yoga 1, siddhi 2, sarvartha 2, "
      "amrita 2",
      "",
      "Karana - Unfavourable - -1 Point\r\n\r\n"
      "Not Favourable for Griha Pravesha\r\n\r\n"
      "Total Score - -2 Points\r\n\r\n"
      "Muhurtha: Good"}},
    {"foundation: unfavourable moment is bad",
     {.activity = kFoundation,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Magha",
      .tithi = 9,
      .chosen = ListDate(1, "May", 2010)},
     {{},
      {-1, -1, -1, -1, 0, 0},
      2,
      -4,
      "Bad",
      "overall 1, month 2, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1",
      "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
      "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
      "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
      "Tithi - Unfavourable - -1 Point\r\n\r\n"
      "Weekday - Neutral - 0 Point\r\n\r\n"
      "Hindu Lunar Month - Neutral - 0 Point\r\n\r\n"
      "Total Score - -4 Points\r\n\r\n"
      "Muhurtha: Bad"}},
    {"construction: unfavourable moment is average",
     {.activity = kConstruction,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .tithi = 4,
      .weekday = "Tuesday"},
     {{},
      {-1, -1, 0, -1, -1, 0, 0},
      3,
      -4,
      "Average",
      "overall 3, month 2, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, rashi 2",
      "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
      "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
      "Nakshatra - Neutral - 0 Point\r\n\r\n"
      "Tithi - Unfavourable - -1 Point\r\n\r\n"
      "Weekday - Unfavourable - -1 Point\r\n\r\n"
      "Hindu Lunar Month - Neutral - 0 Point\r\n\r\n"
      "Rashi - Neutral - 0 Point\r\n\r\n"
      "Total Score - -4 Points\r\n\r\n"
      "Muhurtha: Average"}},
};

// Each case judges a whole moment over kUsual. The good new-house moment scores 2 + 1 - 1 + 1 - 1
// + 1 + 0 + 1 + 1 = 5 and counts seven of nine lines, giving "Good". The worst one counts only the
// four neutral month and yoga lines and is "Average" at -5. The verdict follows the count, not the
// total: the rented house is "Good" at -1 with three lines and the job "Good" at -2 with six,
// while the foundation falls to "Bad" with two and the construction is "Average" with three.
TEST(HouseJobRules, WholeJudgements) { ExpectCases(kWholeJudgements, kUsual); }

}  // namespace
}  // namespace qra::muhurtha
