// The domestic, religious and foreign journeys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgedMoment.h"
#include "muhurtha/MuhurthaReport.h"

namespace qra::muhurtha {
namespace {

using testing::Case;
using testing::ExpectCases;
using testing::ExpectLines;
using testing::LineCase;
using testing::Moment;
using testing::WithActivity;
using R = ReportSectionRatings;

constexpr const char* kDomestic = "Domestic Journey";
constexpr const char* kReligious = "Religious Journey";
constexpr const char* kForeign = "Foreign Journey";

const Moment& kUsual = testing::kHouseJourneyMoment;

Evaluation Judged(std::string_view activity, const Moment& moment) {
  return testing::Judged(moment, WithActivity(kUsual, activity)).evaluation;
}

// Lines 3 to 7, which the domestic journey shares with the foreign one. The
// default moment counts lines 0 to 11 of both.
std::vector<LineCase> SharedLineCases() {
  return {
      {{.tithi = 14}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 11},
      {{.tithi = 15}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 11},
      {{.tithi = 30}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 11},
      {{.tithi = 2}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 12},
      {{.tithi = 13}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2, 12},
      {{.tithi = 17}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 12},
      {{.tithi = 29}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 12},
      {{.tithi = 1}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2, 12},
      {{.weekday = "Tuesday"}, 4, "Weekday - Least Favourable", -1, &R::intWeekdayRating, 2, 12},
      {{.moonSign = "Dhanush"}, 5, "Rashi - Favourable", 1, &R::intRashiRating, 2, 12},
      {{.moonSign = "Mesha"}, 5, "Rashi - Favourable", 1, &R::intRashiRating, 2, 12},
      {{.moonSign = "Vrishcika"}, 5, "Rashi - Neutral", 0, &R::intRashiRating, 2, 12},
      {{.moonSign = "Mithuna"}, 5, "Rashi - Neutral", 0, &R::intRashiRating, 2, 12},
      // From "Mesha" the next sign is one on, the same sign twelve.
      {{.lagna = "Kanya"}, 6, "Muhurtha Lagna from Birth Lagna - Unfavourable", -1, nullptr, 0, 11},
      {{.lagna = "Vrischika"}, 6, "Muhurtha Lagna from Birth Lagna - Unfavourable", -1, nullptr, 0, 11},
      {{.lagna = "Makara"}, 6, "Muhurtha Lagna from Birth Lagna - Unfavourable", -1, nullptr, 0, 11},
      {{.lagna = "Simha", .birthLagna = "Meena"},
       6,
       "Muhurtha Lagna from Birth Lagna - Unfavourable",
       -1,
       nullptr,
       0,
       11},
      {{.lagna = "Mesha"}, 6, "Muhurtha Lagna from Birth Lagna - Neutral", 0, nullptr, 0, 12},
      {{.lagna = "Vrishabha"}, 6, "Muhurtha Lagna from Birth Lagna - Neutral", 0, nullptr, 0, 12},
      {{.lagna = "Dhanus"}, 6, "Muhurtha Lagna from Birth Lagna - Neutral", 0, nullptr, 0, 12},
      // March at 01:20 gives the table lagna "Dhanus", at 01:19 "Vrischika".
      {{.birthMoonSign = "Dhanush", .hour = 1, .minute = 20},
       7,
       "Muhurtha Lagna with Birth Rashi and Lagna - Favourable",
       1,
       nullptr,
       0,
       12},
      {{.birthMoonSign = "Dhanush", .hour = 1, .minute = 19},
       7,
       "Muhurtha Lagna with Birth Rashi and Lagna - Neutral",
       0,
       nullptr,
       0,
       12},
      {{.birthLagna = "Dhanus", .birthMoonSign = "Dhanush", .hour = 1, .minute = 20},
       7,
       "Muhurtha Lagna with Birth Rashi and Lagna - Neutral",
       0,
       nullptr,
       0,
       12},
  };
}

TEST(DomesticJourney, EachLineByItsValue) {
  std::vector<LineCase> cases{
      {{.nakshatra = "Krittika"}, 2, "Nakshatra - Least Favourable", -1, &R::intNakshatraRating, 2, 11},
      {{.nakshatra = "Bharani"}, 2, "Nakshatra - Least Favourable", -1, &R::intNakshatraRating, 2, 11},
      {{.nakshatra = "Ardra"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 11},
      {{.nakshatra = "Poorva Bhadrapada"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 11},
      // Kept as the rule has it: the neutral nakshatra earns a point.
      {{.nakshatra = "Rohini"}, 2, "Nakshatra - Neutral", 1, &R::intNakshatraRating, 2, 12},
      {{.weekday = "Saturday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 12},
      {{.weekday = "Monday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 12},
  };
  for (const LineCase& shared : SharedLineCases()) cases.push_back(shared);
  ExpectLines(cases, WithActivity(kUsual, kDomestic));
}

TEST(ForeignJourney, EachLineByItsValue) {
  std::vector<LineCase> cases{
      // The native's own nakshatra is neutral before any list is tried.
      {{.nakshatra = "Swati", .birthNakshatra = "Swati"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 12},
      {{.nakshatra = "Ardra", .birthNakshatra = "Ardra"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 12},
      {{.nakshatra = "Swati"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 12},
      {{.nakshatra = "Shatabhisha"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 12},
      {{.nakshatra = "Krittika"}, 2, "Nakshatra - Least Favourable", -1, &R::intNakshatraRating, 2, 12},
      {{.nakshatra = "Ardra"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1, 11},
      {{.nakshatra = "Magha"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 12},
      {{.weekday = "Monday"}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2, 12},
      {{.weekday = "Wednesday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 12},
      {{.weekday = "Sunday"}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2, 12},
  };
  for (const LineCase& shared : SharedLineCases()) cases.push_back(shared);
  ExpectLines(cases, WithActivity(kUsual, kForeign));
}

// The default moment counts ten religious lines: not the lagna-with-birth
// line nor the neutral Sarvartha Siddha, Tripushkar and Amrita Siddhi lines.
TEST(ReligiousJourney, EachLineByItsValue) {
  ExpectLines(
      {
          {{.nakshatra = "Krittika"}, 2, "Nakshatra - Least Favourable", -1, &R::intNakshatraRating, 2, 10},
          {{.nakshatra = "Ardra"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2, 10},
          {{.nakshatra = "Magha"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2, 10},
          {{.tithi = 30}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1, 9},
          {{.weekday = "Tuesday"}, 4, "Weekday - Least Favourable", -1, &R::intWeekdayRating, 2, 10},
          {{.moonSign = "Simha"}, 5, "Rashi - Favourable", 1, &R::intRashiRating, 2, 10},
          {{.lagna = "Kanya"}, 6, "Muhurtha Lagna from Birth Lagna - Unfavourable", -1, nullptr, 0, 9},
          {{.lagna = "Mesha"}, 6, "Muhurtha Lagna from Birth Lagna - Favourable", 1, nullptr, 0, 10},
          {{.lagna = "Meena"}, 6, "Muhurtha Lagna from Birth Lagna - Favourable", 1, nullptr, 0, 10},
          {{.birthMoonSign = "Dhanush", .hour = 1, .minute = 20},
           7,
           "Muhurtha Lagna with Birth Rashi and Lagna - Favourable",
           1,
           nullptr,
           0,
           11},
          {{}, 7, "Muhurtha Lagna with Birth Rashi and Lagna - Neutral", 0, nullptr, 0, 10},
          // Without Jupiter's position Jupiter is neither rising nor in the
          // ninth, also for the table lagna "Dhanus" (number 9).
          {{.hour = 1, .minute = 20}, 8, "Jupiter in Rising Sign - Neutral", 0, nullptr, 0, 10},
          {{.hour = 1, .minute = 20}, 9, "Jupiter in 9th House - Neutral", 0, nullptr, 0, 10},
          {{.hour = 1, .minute = 20, .jupiter = "12 Sag 30"},
           8,
           "Jupiter in Rising Sign - Favourable",
           1,
           nullptr,
           0,
           10},
          {{.hour = 1, .minute = 20, .jupiter = "12 Sag 30"}, 9, "Jupiter in 9th House - Neutral", 0, nullptr, 0, 10},
          // March at 09:00 gives the table lagna "Mesha"; Jupiter in Capricorn
          // stands nine signs from it.
          {{.hour = 9, .jupiter = "05 Cap 10"}, 9, "Jupiter in 9th House - Favourable", 1, nullptr, 0, 10},
          {{.hour = 9, .jupiter = "05 Cap 10"}, 8, "Jupiter in Rising Sign - Neutral", 0, nullptr, 0, 10},
          {{.hour = 9, .jupiter = "05 Ari 10"}, 8, "Jupiter in Rising Sign - Favourable", 1, nullptr, 0, 10},
          {{}, 9, "Jupiter in 9th House - Neutral", 0, nullptr, 0, 10},
      },
      WithActivity(kUsual, kReligious));
}

struct YogaCase {
  const char* name;
  Moment present;
  Moment absent;  // the same lines counted as `present` but for the yoga's own
  int domesticLine;
  const char* presentText;
  const char* absentText;
  int presentPoints;
  std::int16_t ReportSectionRatings::*rating;
  int presentRating;
  int absentRating;
  int religiousPresentCount;  // the domestic and foreign journeys count 12
  int religiousAbsentCount;   // lines of these moments, present or absent
};

// Each yoga holds in `present` and not in `absent`, which differ only in the
// values that yoga reads; no other special yoga holds in either.
const YogaCase kYogaCases[] = {
    {"Siddhi",
     {.weekday = "Tuesday", .weekdayOfDate = "Sunday"},
     {.weekday = "Wednesday", .weekdayOfDate = "Sunday"},
     8,
     "Siddhi Yoga - Favourable",
     "Siddhi Yoga - Neutral",
     1,
     &R::intSiddhiYogaRating,
     2,
     2,
     10,
     10},
    {"Sarvartha Siddha",
     {.nakshatra = "Pushya"},
     {.nakshatra = "Punarvasu"},
     9,
     "Sarvartha Siddha Yoga - Favourable",
     "Sarvartha Siddha Yoga - Neutral",
     1,
     &R::intSarvarthaSiddhaYogaRating,
     2,
     2,
     11,
     10},
    {"Tripushkar",
     {.tithi = 17},
     {.tithi = 18},
     10,
     "Tripushkar Yoga - Favourable",
     "Tripushkar Yoga - Neutral",
     1,
     &R::intTripushkarYogaRating,
     2,
     2,
     11,
     10},
    {"Amrita Siddhi",
     {.nakshatra = "Mrigasira", .weekdayOfDate = "Monday"},
     {.nakshatra = "Mrigasira", .weekdayOfDate = "Sunday"},
     11,
     "Amrita Siddhi Yoga - Favourable",
     "Amrita Siddhi Yoga - Neutral",
     1,
     &R::intAmritaSiddhiYogaRating,
     2,
     2,
     11,
     10},
    // A malefic yoga that is absent is neutral, uncounted and not reported.
    {"Mrityu",
     {.tithi = 20, .weekdayOfDate = "Saturday"},
     {.tithi = 20, .weekdayOfDate = "Sunday"},
     12,
     "Mrityu Yoga - Unfavourable",
     "Mrityu Yoga - Neutral",
     -1,
     &R::intMrityuYogaRating,
     1,
     0,
     10,
     10},
    {"Dagdha",
     {.nakshatra = "Jyeshtha", .weekdayOfDate = "Friday"},
     {.nakshatra = "Jyeshtha", .weekdayOfDate = "Sunday"},
     13,
     "Dagdha Yoga - Unfavourable",
     "Dagdha Yoga - Neutral",
     -1,
     &R::intDaghdaYogaRating,
     1,
     0,
     10,
     10},
    {"Yamaghata",
     {.nakshatra = "Rohini", .weekdayOfDate = "Friday"},
     {.nakshatra = "Rohini", .weekdayOfDate = "Sunday"},
     14,
     "Yamaghata Yoga - Unfavourable",
     "Yamaghata Yoga - Neutral",
     -1,
     &R::intYamaghataYogaRating,
     1,
     0,
     10,
     10},
};

TEST(Journeys, EachSpecialYogaPresentAndAbsent) {
  for (const char* journey : {kDomestic, kForeign, kReligious}) {
    const bool religious = std::string_view(journey) == kReligious;
    for (const YogaCase& c : kYogaCases) {
      SCOPED_TRACE(std::string(journey) + ", " + c.name);
      const std::size_t line = static_cast<std::size_t>(c.domesticLine + (religious ? 2 : 0));
      const Evaluation present = Judged(journey, c.present);
      const Evaluation absent = Judged(journey, c.absent);
      EXPECT_EQ(present.strFactorLines[line], c.presentText);
      EXPECT_EQ(present.intFactorPoints[line], c.presentPoints);
      EXPECT_EQ(present.ratings.*c.rating, c.presentRating);
      EXPECT_EQ(absent.strFactorLines[line], c.absentText);
      EXPECT_EQ(absent.intFactorPoints[line], 0);
      EXPECT_EQ(absent.ratings.*c.rating, c.absentRating);
      EXPECT_EQ(present.intFactorCount, religious ? c.religiousPresentCount : 12);
      EXPECT_EQ(absent.intFactorCount, religious ? c.religiousAbsentCount : 12);
    }
  }
}

// The report shows a malefic yoga's section only while the yoga holds.
TEST(Journeys, ReportShowsOnlyTheMaleficYogasThatHold) {
  MuhurthaState state = testing::StateFor({.tithi = 20, .weekdayOfDate = "Saturday"}, WithActivity(kUsual, kDomestic));
  EvaluateSelectedActivity(state);
  const std::string withMrityu = ShowMuhurthaReport(state, "").PlainText();
  EXPECT_NE(withMrityu.find("Mrityu Yoga\nBad"), std::string::npos) << withMrityu;
  EXPECT_EQ(withMrityu.find("Daghda Yoga\n"), std::string::npos);
  EXPECT_EQ(withMrityu.find("Yamaghata Yoga\n"), std::string::npos);

  state = testing::StateFor({.tithi = 20}, WithActivity(kUsual, kDomestic));
  EvaluateSelectedActivity(state);
  const std::string without = ShowMuhurthaReport(state, "").PlainText();
  EXPECT_EQ(without.find("Mrityu Yoga\n"), std::string::npos) << without;
  EXPECT_NE(without.find("Tripushkar Yoga\nGood"), std::string::npos);
}

// The Amrita Siddhi exception is not part of a journey's result, not even
// the one about travel.
TEST(Journeys, AmritaSiddhiExceptionIsNotShown) {
  for (const char* journey : {kDomestic, kForeign, kReligious}) {
    const Evaluation out = Judged(journey, {.nakshatra = "Rohini", .weekdayOfDate = "Saturday"});
    EXPECT_EQ(out.ratings.intAmritaSiddhiYogaRating, 2) << journey;
    EXPECT_NE(out.lblResult.find("Amrita Siddhi Yoga - Favourable - 1 Point\r\n\r\n"), std::string::npos) << journey;
    EXPECT_EQ(out.lblResult.find("Not Favourable"), std::string::npos) << journey;
  }
}

// Whole judgements of moments chosen to show how the counted lines meet
// the threshold, with the captions.
const Case kWholeJudgements[] = {
    // Every line that can stay uncounted does: seven counted lines remain,
    // the threshold, so a domestic journey is never "Bad".
    {"domestic: least counted moment is average",
     {.activity = kDomestic,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Ardra",
      .tithi = 14,
      .weekday = "Monday",
      .lagna = "Kanya"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable", "Tithi - Unfavourable",
       "Weekday - Favourable", "Rashi - Neutral", "Muhurtha Lagna from Birth Lagna - Unfavourable",
       "Muhurtha Lagna with Birth Rashi and Lagna - Neutral", "Siddhi Yoga - Neutral",
       "Sarvartha Siddha Yoga - Neutral", "Tripushkar Yoga - Neutral", "Amrita Siddhi Yoga - Neutral",
       "Mrityu Yoga - Neutral", "Dagdha Yoga - Neutral", "Yamaghata Yoga - Neutral"},
      {-1, -1, -1, -1, 1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0},
      7,
      -4,
      "Average",
      "overall 3, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1, rashi 2, siddhi 2, sarvartha 2, "
      "tripushkar 2, amrita 2",
      "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
      "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
      "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
      "Tithi - Unfavourable - -1 Point\r\n\r\n"
      "Weekday - Favourable - 1 Point\r\n\r\n"
      "Rashi - Neutral - 0 Point\r\n\r\n"
      "Muhurtha Lagna from Birth Lagna - Unfavourable - -1 Point\r\n\r\n"
      "Muhurtha Lagna with Birth Rashi and Lagna - Neutral - 0 Point\r\n\r\n"
      "Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "Sarvartha Siddha Yoga - Neutral - 0 Point\r\n\r\n"
      "Tripushkar Yoga - Neutral - 0 Point\r\n\r\n"
      "Amrita Siddhi Yoga - Neutral - 0 Point\r\n\r\n"
      "Mrityu Yoga - Neutral - 0 Point\r\n\r\n"
      "Dagdha Yoga - Neutral - 0 Point\r\n\r\n"
      "Yamaghata Yoga - Neutral - 0 Point\r\n\r\n"
      "Total Score - -4 Points\r\n\r\n"
      "Muhurtha: Average"}},
    // Six counted lines against a threshold of eight: a religious journey
    // can be "Bad".
    {"religious: least counted moment is bad",
     {.activity = kReligious,
      .tarabala = "Unfavourable",
      .chandrabala = "Unfavourable",
      .nakshatra = "Bharani",
      .tithi = 14,
      .weekday = "Tuesday",
      .lagna = "Kanya"},
     {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Least Favourable",
       "Tithi - Unfavourable", "Weekday - Least Favourable", "Rashi - Neutral",
       "Muhurtha Lagna from Birth Lagna - Unfavourable", "Muhurtha Lagna with Birth Rashi and Lagna - Neutral",
       "Jupiter in Rising Sign - Neutral", "Jupiter in 9th House - Neutral", "Siddhi Yoga - Neutral",
       "Sarvartha Siddha Yoga - Neutral", "Tripushkar Yoga - Neutral", "Amrita Siddhi Yoga - Neutral",
       "Mrityu Yoga - Neutral", "Dagdha Yoga - Neutral", "Yamaghata Yoga - Neutral"},
      {-1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      6,
      -6,
      "Bad",
      "overall 1, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, rashi 2, siddhi 2, sarvartha 2, "
      "tripushkar 2, amrita 2",
      "",
      "Yamaghata Yoga - Neutral - 0 Point\r\n\r\n"
      "Total Score - -6 Points\r\n\r\n"
      "Muhurtha: Bad"}},
    // The native's own nakshatra, a favourable tithi, weekday and rashi, the
    // table lagna "Dhanus" in the birth Moon sign, and Mrityu yoga (Monday's
    // Saptami).
    {"foreign: good moment with Mrityu yoga",
     {.activity = kForeign,
      .tarabala = "Very Favourable",
      .nakshatra = "Swati",
      .birthNakshatra = "Swati",
      .tithi = 7,
      .weekday = "Monday",
      .moonSign = "Dhanush",
      .birthMoonSign = "Dhanush",
      .hour = 1,
      .minute = 20},
     {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Favourable",
       "Weekday - Favourable", "Rashi - Favourable", "Muhurtha Lagna from Birth Lagna - Neutral",
       "Muhurtha Lagna with Birth Rashi and Lagna - Favourable", "Siddhi Yoga - Neutral",
       "Sarvartha Siddha Yoga - Neutral", "Tripushkar Yoga - Neutral", "Amrita Siddhi Yoga - Neutral",
       "Mrityu Yoga - Unfavourable", "Dagdha Yoga - Neutral", "Yamaghata Yoga - Neutral"},
      {2, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, -1, 0, 0},
      12,
      6,
      "Good",
      "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, rashi 2, siddhi 2, sarvartha 2, "
      "mrityu 1, tripushkar 2, amrita 2",
      "",
      "Mrityu Yoga - Unfavourable - -1 Point\r\n\r\n"
      "Dagdha Yoga - Neutral - 0 Point\r\n\r\n"
      "Yamaghata Yoga - Neutral - 0 Point\r\n\r\n"
      "Total Score - 6 Points\r\n\r\n"
      "Muhurtha: Good"}},
};

TEST(Journeys, WholeJudgements) { ExpectCases(kWholeJudgements, kUsual); }

// One more counted line than the domestic journey's least counted moment
// makes it "Good".
TEST(DomesticJourney, OneMoreCountedLineIsGood) {
  EXPECT_EQ(Judged(kDomestic, {.tarabala = "Favourable",
                               .chandrabala = "Unfavourable",
                               .nakshatra = "Ardra",
                               .tithi = 14,
                               .weekday = "Monday",
                               .lagna = "Kanya"})
                .strOverallResult,
            "Good");
}

}  // namespace
}  // namespace qra::muhurtha
