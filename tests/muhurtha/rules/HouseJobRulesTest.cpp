// Entering a new or a rented house, starting a job or a business, laying a
// foundation and starting to build a house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HouseRulesMoment.h"

namespace qra::muhurtha {
namespace {

using testing::ExpectLines;
using testing::Judged;
using testing::LineCase;
using testing::Lines;
using testing::Moment;
using testing::Points;
using testing::RatingsOf;
using R = ReportSectionRatings;

constexpr const char* kNewHouse = "Entering a New House";
constexpr const char* kRentedHouse = "Entering a Rented House";
constexpr const char* kNewJob = "Start On A New Job";
constexpr const char* kNewBusiness = "Start A New Business";
constexpr const char* kFoundation = "Laying the Foundation";
constexpr const char* kConstruction = "Starting the Construction of a House";

// The default moment counts all nine new-house lines.
TEST(NewHouseEntry, EachLineByItsValue) {
  ExpectLines(
      kNewHouse,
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
          {{.day = 10, .month = "April"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {{.day = 1, .month = "January"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {{.day = 24, .month = "October"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 9},
          {{.day = 5, .month = "March"}, 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 9},
          {{.day = 1, .month = "June"}, 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 9},
      });
}

// Siddhi (Nanda on a chosen Friday), Sarvartha Siddha (Friday and Revati)
// and Amrita Siddhi (Revati on a computed Friday) all hold.
const Moment kThreeGoodYogas{.nakshatra = "Revati", .tithi = 6, .weekday = "Friday"};

struct YogaLines {
  const char* activity;
  int firstLine;
};

TEST(HouseJobAndBusiness, SpecialYogasPresentAndAbsent) {
  for (const YogaLines& member : {YogaLines{kNewHouse, 6}, YogaLines{kNewJob, 5}, YogaLines{kNewBusiness, 5}}) {
    SCOPED_TRACE(member.activity);
    const auto at = [&](int offset) { return static_cast<std::size_t>(member.firstLine + offset); };
    const Evaluation present = Judged(member.activity, kThreeGoodYogas);
    EXPECT_EQ(present.strFactorLines[at(0)], "Siddhi Yoga - Favourable");
    EXPECT_EQ(present.strFactorLines[at(1)], "Sarvartha Siddha Yoga - Favourable");
    EXPECT_EQ(present.strFactorLines[at(2)], "Amrita Siddhi Yoga - Favourable");
    for (int offset = 0; offset < 3; ++offset) EXPECT_EQ(present.intFactorPoints[at(offset)], 1);

    const Evaluation absent = Judged(member.activity, Moment{});
    EXPECT_EQ(absent.strFactorLines[at(0)], "Siddhi Yoga - Neutral");
    EXPECT_EQ(absent.strFactorLines[at(1)], "Sarvartha Siddha Yoga - Neutral");
    EXPECT_EQ(absent.strFactorLines[at(2)], "Amrita Siddhi Yoga - Neutral");
    for (const Evaluation* out : {&present, &absent}) {
      EXPECT_EQ(out->ratings.intSiddhiYogaRating, 2);
      EXPECT_EQ(out->ratings.intSarvarthaSiddhaYogaRating, 2);
      EXPECT_EQ(out->ratings.intAmritaSiddhiYogaRating, 2);
    }
  }
}

// Very favourable Tarabala, favourable Moon, Ashwini, bright Panchami, a
// Tuesday in Vaisakha: Sarvartha Siddha and Amrita Siddhi hold, and the
// latter's exception follows the last line.
TEST(NewHouseEntry, GoodMomentWithTheAmritaSiddhiException) {
  const Evaluation out = Judged(kNewHouse, {.tarabala = "Very Favourable",
                                            .nakshatra = "Ashwini",
                                            .tithi = 5,
                                            .weekday = "Tuesday",
                                            .day = 10,
                                            .month = "April"});
  EXPECT_EQ(
      out.strFactorLines,
      (Lines{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Very Bad Nakshatra - Unfavourable",
             "Tithi - Favourable", "Very Bad Weekday - Unfavourable", "Hindu Lunar Month - Favourable",
             "Siddhi Yoga - Neutral", "Sarvartha Siddha Yoga - Favourable", "Amrita Siddhi Yoga - Favourable", ""}));
  EXPECT_EQ(out.intFactorPoints, (Points{2, 1, -1, 1, -1, 1, 0, 1, 1, 0}));
  EXPECT_EQ(out.intFactorCount, 7);
  EXPECT_EQ(out.intTotalScore, 5);
  EXPECT_EQ(out.strOverallResult, "Good");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 2},
                                    {&R::intTarabalaRating, 2},
                                    {&R::intChandrabalaRating, 2},
                                    {&R::intNakshatraRating, 1},
                                    {&R::intTithiRating, 2},
                                    {&R::intWeekdayRating, 1},
                                    {&R::intHinduMonthRating, 2},
                                    {&R::intSiddhiYogaRating, 2},
                                    {&R::intSarvarthaSiddhaYogaRating, 2},
                                    {&R::intAmritaSiddhiYogaRating, 2}}));
  EXPECT_EQ(out.lblResult,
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
            "Muhurtha: Good");
}

// Everything that can be unfavourable is: the month and the three yoga lines
// still count, so the verdict cannot fall below "Average". The empty
// exception still adds its two line breaks.
TEST(NewHouseEntry, WorstMomentIsAverage) {
  const Evaluation out = Judged(kNewHouse, {.tarabala = "Unfavourable",
                                            .chandrabala = "Unfavourable",
                                            .nakshatra = "Bharani",
                                            .tithi = 19,
                                            .weekday = "Tuesday"});
  EXPECT_EQ(out.intFactorPoints, (Points{-1, -1, -1, -1, -1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(out.intFactorCount, 4);
  EXPECT_EQ(out.intTotalScore, -5);
  EXPECT_EQ(out.strOverallResult, "Average");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 3},
                                    {&R::intTarabalaRating, 1},
                                    {&R::intChandrabalaRating, 1},
                                    {&R::intNakshatraRating, 1},
                                    {&R::intTithiRating, 1},
                                    {&R::intWeekdayRating, 1},
                                    {&R::intHinduMonthRating, 2},
                                    {&R::intSiddhiYogaRating, 2},
                                    {&R::intSarvarthaSiddhaYogaRating, 2},
                                    {&R::intAmritaSiddhiYogaRating, 2}}));
  EXPECT_EQ(out.lblResult,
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
            "Muhurtha: Average");
}

// Its own strength lines: only "Favourable" earns points, and both are
// counted and rated "Good" whatever the strength.
TEST(RentedHouseEntry, EachLineByItsValue) {
  ExpectLines(kRentedHouse,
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
              });
}

TEST(RentedHouseEntry, RiktaSundayIsStillGood) {
  const Evaluation out =
      Judged(kRentedHouse, {.tarabala = "Very Favourable", .chandrabala = "Unfavourable", .tithi = 19});
  EXPECT_EQ(out.strFactorLines, (Lines{"Tara Strength - Neutral", "Moon Strength - Neutral", "Tithi - Unfavourable",
                                       "Weekday - Neutral", ""}));
  EXPECT_EQ(out.intFactorPoints, (Points{0, 0, -1, 0, 0}));
  EXPECT_EQ(out.intFactorCount, 3);
  EXPECT_EQ(out.intTotalScore, -1);
  EXPECT_EQ(out.strOverallResult, "Good");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 2},
                                    {&R::intTarabalaRating, 2},
                                    {&R::intChandrabalaRating, 2},
                                    {&R::intTithiRating, 1},
                                    {&R::intWeekdayRating, 2}}));
  EXPECT_EQ(out.lblResult,
            "Tara Strength - Neutral - 0 Point\r\n\r\n"
            "Moon Strength - Neutral - 0 Point\r\n\r\n"
            "Tithi - Unfavourable - -1 Point\r\n\r\n"
            "Weekday - Neutral - 0 Point\r\n\r\n"
            "Total Score - -1 Points\r\n\r\n"
            "Muhurtha: Good");
}

// The default moment counts all eight job lines.
TEST(NewJob, EachLineByItsValue) {
  ExpectLines(
      kNewJob,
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
      });
}

TEST(NewJob, NeutralLinesAloneAreStillGood) {
  const Evaluation out = Judged(kNewJob, {.tarabala = "Unfavourable",
                                          .chandrabala = "Unfavourable",
                                          .nakshatra = "Magha",
                                          .tithi = 16,
                                          .weekday = "Tuesday"});
  EXPECT_EQ(out.intFactorPoints, (Points{-1, -1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(out.intFactorCount, 6);
  EXPECT_EQ(out.intTotalScore, -2);
  EXPECT_EQ(out.strOverallResult, "Good");
  EXPECT_EQ(out.ratings.intOverallRating, 2);
  EXPECT_EQ(out.lblResult,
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
            "Muhurtha: Good");
}

// Pushya on a Thursday: the exception follows the Amrita Siddhi line, the
// job's last.
TEST(NewJob, AmritaSiddhiExceptionAfterTheLastLine) {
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
  ExpectLines(kNewBusiness, {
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
                            });
}

// The worst a business moment can be still counts five lines, "Good"; the
// exception follows the karana line.
TEST(NewBusiness, WorstTithiYogaAndKaranaStillGood) {
  const Evaluation out = Judged(kNewBusiness, {.tarabala = "Unfavourable",
                                               .chandrabala = "Unfavourable",
                                               .nakshatra = "Ashwini",
                                               .tithi = 17,
                                               .weekday = "Tuesday",
                                               .yoga = "Vajra",
                                               .karana = "Visti"});
  EXPECT_EQ(
      out.strFactorLines,
      (Lines{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable",
             "Tithi - Unfavourable", "Weekday - Neutral", "Siddhi Yoga - Neutral", "Sarvartha Siddha Yoga - Favourable",
             "Amrita Siddhi Yoga - Favourable", "Yoga - Unfavourable", "Karana - Unfavourable", ""}));
  EXPECT_EQ(out.intFactorPoints, (Points{-1, -1, 1, -1, 0, 0, 1, 1, -1, -1, 0}));
  EXPECT_EQ(out.intFactorCount, 5);
  EXPECT_EQ(out.intTotalScore, -2);
  EXPECT_EQ(out.strOverallResult, "Good");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 2},
                                    {&R::intTarabalaRating, 1},
                                    {&R::intChandrabalaRating, 1},
                                    {&R::intNakshatraRating, 2},
                                    {&R::intTithiRating, 1},
                                    {&R::intWeekdayRating, 2},
                                    {&R::intSiddhiYogaRating, 2},
                                    {&R::intSarvarthaSiddhaYogaRating, 2},
                                    {&R::intAmritaSiddhiYogaRating, 2},
                                    {&R::intYogaRating, 1},
                                    {&R::intKaranaRating, 1}}));
  EXPECT_TRUE(
      out.lblResult.ends_with("Karana - Unfavourable - -1 Point\r\n\r\n"
                              "Not Favourable for Griha Pravesha\r\n\r\n"
                              "Total Score - -2 Points\r\n\r\n"
                              "Muhurtha: Good"))
      << out.lblResult;
}

// The default moment's Punarvasu is an unfavourable foundation nakshatra, so
// it counts five of the six lines.
TEST(FoundationLaying, EachLineByItsValue) {
  ExpectLines(
      kFoundation,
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
          {{.day = 5, .month = "March"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 5},
          {{.day = 23, .month = "October"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 5},
          {{.day = 24, .month = "October"}, 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 5},
          {{.day = 1, .month = "May"}, 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 5},
      });
}

TEST(FoundationLaying, UnfavourableMomentIsBad) {
  const Evaluation out = Judged(kFoundation, {.tarabala = "Unfavourable",
                                              .chandrabala = "Unfavourable",
                                              .nakshatra = "Magha",
                                              .tithi = 9,
                                              .day = 1,
                                              .month = "May"});
  EXPECT_EQ(out.intFactorPoints, (Points{-1, -1, -1, -1, 0, 0, 0}));
  EXPECT_EQ(out.intFactorCount, 2);
  EXPECT_EQ(out.intTotalScore, -4);
  EXPECT_EQ(out.strOverallResult, "Bad");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 1},
                                    {&R::intTarabalaRating, 1},
                                    {&R::intChandrabalaRating, 1},
                                    {&R::intNakshatraRating, 1},
                                    {&R::intTithiRating, 1},
                                    {&R::intWeekdayRating, 2},
                                    {&R::intHinduMonthRating, 2}}));
  EXPECT_EQ(out.lblResult,
            "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
            "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
            "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
            "Tithi - Unfavourable - -1 Point\r\n\r\n"
            "Weekday - Neutral - 0 Point\r\n\r\n"
            "Hindu Lunar Month - Neutral - 0 Point\r\n\r\n"
            "Total Score - -4 Points\r\n\r\n"
            "Muhurtha: Bad");
}

// The default moment counts all seven construction lines.
TEST(HouseConstruction, EachLineByItsValue) {
  ExpectLines(
      kConstruction,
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
          {{.day = 25, .month = "January"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 7},
          {{.day = 10, .month = "April"}, 5, "Hindu Lunar Month - Favourable", 1, &R::intHinduMonthRating, 2, 7},
          {{.day = 1, .month = "October"}, 5, "Hindu Lunar Month - Neutral", 0, &R::intHinduMonthRating, 2, 7},
          {{.moonSign = "Dhanush"}, 6, "Rashi - Favourable", 1, &R::intRashiRating, 2, 7},
          {{.moonSign = "Meena"}, 6, "Rashi - Favourable", 1, &R::intRashiRating, 2, 7},
          {{.moonSign = "Vrishcika"}, 6, "Rashi - Neutral", 0, &R::intRashiRating, 2, 7},
      });
}

TEST(HouseConstruction, UnfavourableMomentIsAverage) {
  const Evaluation out = Judged(
      kConstruction, {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .tithi = 4, .weekday = "Tuesday"});
  EXPECT_EQ(out.intFactorPoints, (Points{-1, -1, 0, -1, -1, 0, 0, 0}));
  EXPECT_EQ(out.intFactorCount, 3);
  EXPECT_EQ(out.intTotalScore, -4);
  EXPECT_EQ(out.strOverallResult, "Average");
  EXPECT_EQ(out.ratings, RatingsOf({{&R::intOverallRating, 3},
                                    {&R::intTarabalaRating, 1},
                                    {&R::intChandrabalaRating, 1},
                                    {&R::intNakshatraRating, 2},
                                    {&R::intTithiRating, 1},
                                    {&R::intWeekdayRating, 1},
                                    {&R::intHinduMonthRating, 2},
                                    {&R::intRashiRating, 2}}));
  EXPECT_EQ(out.lblResult,
            "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
            "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Unfavourable - -1 Point\r\n\r\n"
            "Weekday - Unfavourable - -1 Point\r\n\r\n"
            "Hindu Lunar Month - Neutral - 0 Point\r\n\r\n"
            "Rashi - Neutral - 0 Point\r\n\r\n"
            "Total Score - -4 Points\r\n\r\n"
            "Muhurtha: Average");
}

}  // namespace
}  // namespace qra::muhurtha
