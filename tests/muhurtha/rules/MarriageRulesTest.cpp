// "Engagement", "Marriage" and "First Entrance of the Bride", judged through
// the catalogue's dispatch from moments written by hand.
#include <gtest/gtest.h>

#include <string>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::Moment;
using testing::WithActivity;

constexpr const char* kEngagement = "Engagement";
constexpr const char* kMarriage = "Marriage";
constexpr const char* kBrideEntrance = "First Entrance of the Bride";

// 5 March 2010, a Sunday chosen and computed, the first tithi as number,
// text and class (no paksha), the yoga Siddhi and the karana Bava.
const Moment kUsual{.tarabala = "Favourable",
                    .chandrabala = "Favourable",
                    .nakshatra = "Bharani",
                    .tithiShown = "Pratipad",
                    .tithiNumber = 1,
                    .tithiClass = "Nanda",
                    .weekday = "Sunday",
                    .weekdayOfDate = "Sunday",
                    .yoga = "Siddhi",
                    .karana = "Bava",
                    .birth = testing::ListDate(1, "January", 1980),
                    .chosen = testing::ListDate(5, "March", 2010)};

MuhurthaState Judged(std::string_view activity, const Moment& moment) {
  return testing::Judged(moment, WithActivity(kUsual, activity));
}

// Engagement: N 5, T 2. The tithi is judged on its number, favourable only in
// the bright half, and a neutral tithi is not counted.
const Case kEngagementCases[] = {
    {"worst: neutral nakshatra, first tithi, Saturday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Rohini", .tithiNumber = 1,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Unfavourable"},
      {-1, -1, 0, 0, -1},
      1,
      -3,
      "Bad",
      "overall 1, nakshatra 2, tithi 2, weekday 1, chandrabala 1, tarabala 1"}},
    {"second tithi of the dark half is neutral and not counted",
     {.nakshatra = "Krittika", .tithiNumber = 17, .weekday = "Monday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
       "Weekday - Neutral"},
      {1, 1, 1, 0, 0},
      4,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
    {"favourable nakshatra and tenth tithi at the threshold",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Purva Ashadha", .tithiNumber = 10,
      .weekday = "Saturday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Favourable",
       "Weekday - Unfavourable"},
      {-1, -1, 1, 1, -1},
      2,
      -1,
      "Average",
      "overall 3, nakshatra 2, tithi 2, weekday 1, chandrabala 1, tarabala 1"}},
};

// Marriage: N 10, T 5. Lines 2, 4, 7, 8 and 9 always count, so the worst
// moment is still "Average".
const Case kMarriageCases[] = {
    {"every factor at its worst",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiShown = "Dwithiai",
      .tithiClass = "Bhadra", .weekday = "Sunday", .weekdayOfDate = "Sunday", .yoga = "Vaidhruthi", .karana = "Visti"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Neutral", "Yoga - Unfavourable", "Karana - Unfavourable", "Siddha Yoga - Neutral",
       "Sarvartha Yoga - Neutral", "Amrita Yoga - Neutral"},
      {-1, -1, 0, -1, 0, -1, -1, 0, 0, 0},
      5,
      -5,
      "Average",
      "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, karana 1, yoga 1, siddhi 2, sarvartha 2, "
      "amrita 2"}},
    {"Thursday in Pushya at the full moon: all three yogas",
     {.tarabala = "Very Favourable", .nakshatra = "Pushya", .tithiShown = "Poornami", .tithiNumber = 15,
      .tithiClass = "Poorna", .weekday = "Thursday", .weekdayOfDate = "Thursday"},
     {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Favourable", "Yoga - Neutral", "Karana - Neutral", "Siddha Yoga - Favourable",
       "Sarvartha Yoga - Favourable", "Amrita Yoga - Favourable"},
      {2, 1, 0, 0, 1, 0, 0, 1, 1, 1},
      10,
      7,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, karana 2, yoga 2, siddhi 2, sarvartha 2, "
      "amrita 2"}},
    {"Friday in Revati at the new moon, Vyatipata and Visti",
     {.chandrabala = "Unfavourable", .nakshatra = "Revati", .tithiShown = "Ammavasai", .tithiNumber = 30,
      .tithiClass = "Nanda", .weekday = "Friday", .weekdayOfDate = "Friday", .yoga = "Vyatipata", .karana = "Visti"},
     {{"Tara Stength - Favourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Neutral",
       "Weekday - Favourable", "Yoga - Unfavourable", "Karana - Unfavourable", "Siddha Yoga - Favourable",
       "Sarvartha Yoga - Favourable", "Amrita Yoga - Favourable"},
      {1, -1, 1, 0, 1, -1, -1, 1, 1, 1},
      7,
      3,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 2, karana 1, yoga 1, siddhi 2, sarvartha 2, "
      "amrita 2"}},
    // The Siddha and Sarvartha lines follow the weekday chosen in the list,
    // the Amrita line the weekday of the date.
    {"chosen Friday on a Thursday in Pushya",
     {.nakshatra = "Pushya", .tithiShown = "Poornami", .tithiNumber = 15, .tithiClass = "Poorna",
      .weekday = "Friday", .weekdayOfDate = "Thursday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Favourable", "Yoga - Neutral", "Karana - Neutral", "Siddha Yoga - Neutral",
       "Sarvartha Yoga - Neutral", "Amrita Yoga - Favourable"},
      {1, 1, 0, 0, 1, 0, 0, 0, 0, 1},
      10,
      4,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, karana 2, yoga 2, siddhi 2, sarvartha 2, "
      "amrita 2"}},
};

// First Entrance of the Bride: N 5, T 2. Only the bright half's Chaturthi,
// Navami and Chaturdashi are unfavourable.
const Case kBrideEntranceCases[] = {
    {"fourth tithi on a Sunday",
     {.nakshatra = "Uttara Phalguni", .tithiNumber = 4, .weekday = "Sunday"},
     {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
       "Weekday - Unfavourable"},
      {1, 1, 1, -1, -1},
      3,
      1,
      "Good",
      "overall 2, nakshatra 2, tithi 1, weekday 1, chandrabala 2, tarabala 2"}},
    {"fourth tithi of the dark half on a Sunday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Rohini", .tithiNumber = 19,
      .weekday = "Sunday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
       "Weekday - Unfavourable"},
      {-1, -1, 0, 0, -1},
      2,
      -3,
      "Average",
      "overall 3, nakshatra 2, tithi 2, weekday 1, chandrabala 1, tarabala 1"}},
    {"ninth tithi on a Tuesday",
     {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiNumber = 9,
      .weekday = "Tuesday"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
       "Weekday - Unfavourable"},
      {-1, -1, 0, -1, -1},
      1,
      -4,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1"}},
};

TEST(Engagement, CaseTable) { ExpectCases(kEngagementCases, WithActivity(kUsual, kEngagement)); }
TEST(Marriage, CaseTable) { ExpectCases(kMarriageCases, WithActivity(kUsual, kMarriage)); }
TEST(BrideEntrance, CaseTable) { ExpectCases(kBrideEntranceCases, WithActivity(kUsual, kBrideEntrance)); }

// The Amrita Siddhi exception stands on its own line between the last factor
// line and the total; without one, two line breaks stand there.
TEST(Marriage, CaptionCarriesTheAmritaSiddhiException) {
  const Moment thursdayInPushya = kMarriageCases[1].moment;
  EXPECT_EQ(Judged("Marriage", thursdayInPushya).evaluation.lblResult,
            "Tara Stength - Very Favourable - 2 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Neutral - 0 Point\r\n\r\n"
            "Weekday - Favourable - 1 Point\r\n\r\n"
            "Yoga - Neutral - 0 Point\r\n\r\n"
            "Karana - Neutral - 0 Point\r\n\r\n"
            "Siddha Yoga - Favourable - 1 Point\r\n\r\n"
            "Sarvartha Yoga - Favourable - 1 Point\r\n\r\n"
            "Amrita Yoga - Favourable - 1 Point\r\n\r\n"
            "Not Favourable for Marriage\r\n\r\n"
            "Total Score - 7 Points\r\n\r\n"
            "Muhurtha: Good");

  const Moment worst = kMarriageCases[0].moment;
  EXPECT_TRUE(Judged("Marriage", worst)
                  .evaluation.lblResult.ends_with("Amrita Yoga - Neutral - 0 Point\r\n\r\n\r\n\r\n"
                                                  "Total Score - -5 Points\r\n\r\nMuhurtha: Average"));

  // The other two activities of the category have no exception line.
  Moment engagement = thursdayInPushya;
  EXPECT_TRUE(Judged("Engagement", engagement)
                  .evaluation.lblResult.ends_with("Weekday - Neutral - 0 Point\r\n\r\n"
                                                  "Total Score - 3 Points\r\n\r\nMuhurtha: Good"));
}

TEST(MarriageCategory, ChosenYearBeforeTheBirthYearStopsEveryActivity) {
  for (const char* activity : {"Engagement", "Marriage", "First Entrance of the Bride"}) {
    testing::ExpectYearGuardStops(Judged(activity, Moment{}));
  }
}

}  // namespace
}  // namespace qra::muhurtha
