// The six child ceremonies judged end to end through the dispatch: their
// factor lines, points, counting, verdicts and report ratings, and the age
// windows measured on the child's real age at the chosen date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;
using testing::Case;
using testing::ExpectCases;
using testing::ExpectLines;
using testing::ListDate;
using testing::Moment;
using testing::RatingsText;

// Activity names passed as Moment::activity; each string must match exactly for the dispatch to
// pick that ceremony's rules, and kNaming is also kUsual's activity.
constexpr const char* kNaming = "Naming of The Child or Namakarana";
constexpr const char* kEarPiercing = "Piercing of the Ear or Karnavedha";
constexpr const char* kThread = "Thread Ceremony Or Upanayana";
// Only this ceremony adds a month line, judged on the child's sex and completed months between the
// birth and chosen dates.
constexpr const char* kSolidFood = "First feeding of Solid Food (Annaprasan)";
constexpr const char* kEducation = "Starting of Education (Aksharabhyasa)";
constexpr const char* kAdoption = "Adoption of a Child";

// A naming on 5 March 2010 for a boy born on 1 January 2000: ten years old,
// an age outside every window.
const Moment kUsual{.activity = kNaming,
                    .tarabala = "Favourable",
                    .chandrabala = "Favourable",
                    .nakshatra = "Magha",
                    .tithiShown = "Pratipad",
                    .tithiNumber = 1,
                    .paksha = "Shukla Paksha",
                    .weekday = "Sunday",
                    .yoga = "Siddhi",
                    .karana = "Bava",
                    .moonSign = "Kanya",
                    .sex = "Male",
                    .birth = ListDate(1, "January", 2000),
                    .chosen = ListDate(5, "March", 2010)};

// Judges a partial moment. Fields the override leaves unset take kUsual's values, which is why the
// Sunday adoption case below names no weekday.
MuhurthaState Judged(const Moment& moment) { return testing::Judged(moment, kUsual); }

// --- whole judgements -------------------------------------------------------

const char* const kTaraVery = "Tara Stength - Very Favourable";
// Besides the whole-judgement cases, ExpectShortcuts expects this text as the first line of any
// moment judged line by line, because kUsual's tarabala is "Favourable".
const char* const kTaraGood = "Tara Stength - Favourable";
const char* const kTaraBad = "Tara Stength - Unfavourable";
// The moon line has two forms here; no case expects a "Very Favourable" moon.
const char* const kMoonGood = "Moon Stength - Favourable";
const char* const kMoonBad = "Moon Stength - Unfavourable";

// Naming judges seven lines: tara, moon, nakshatra, tithi, weekday, yoga and karana. A "Very
// Favourable" tara scores 2 and every other line scores between -1 and 1.
TEST(NamingOfChild, WholeJudgements) {
  // Each Case holds a name, an override of kUsual, and then the expected lines, points, counted
  // lines, total, verdict and ratings text. The total is the sum of the points: in the first case
  // 2+1+1+0+1+0+0 = 5.
  const Case cases[] = {
      {"favourable moment",
       {.tarabala = "Very Favourable", .nakshatra = "Hasta", .tithiShown = "Dwadasi", .tithiNumber = 12,
        .weekday = "Monday"},
       {{kTaraVery, kMoonGood, "Nakshatra - Favourable", "Tithi - Neutral", "Day of Week - Favourable",
         "Yoga - Neutral", "Karana - Neutral"},
        {2, 1, 1, 0, 1, 0, 0},
        7,
        5,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, karana 2, yoga 2"}},
      // A neutral nakshatra counts yet rates the nakshatra "Bad"; Ashtami of
      // the dark half is unfavourable.
      {"neutral nakshatra, dark Ashtami",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiShown = "Ashtami",
        .tithiNumber = 23, .paksha = "Krishna Paksha", .yoga = "Vajra", .karana = "Visti"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Unavourable", "Day of Week - Neutral",
         "Yoga - Unavourable", "Karana - Unfavourable"},
        {-1, -1, 0, -1, 0, -1, -1},
        2,
        -5,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1, karana 1, yoga 1"}},
      {"bright Ashtami is neutral: three counted lines",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .tithiShown = "Ashtami",
        .tithiNumber = 8, .weekday = "Saturday", .yoga = "Vajra", .karana = "Visti"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Neutral", "Day of Week - Neutral",
         "Yoga - Unavourable", "Karana - Unfavourable"},
        {-1, -1, 0, 0, 0, -1, -1},
        3,
        -4,
        "Average",
        "overall 3, nakshatra 1, tithi 2, weekday 2, chandrabala 1, tarabala 1, karana 1, yoga 1"}},
      {"Chathurthi of the dark half",
       {.nakshatra = "Anuradha", .tithiShown = "Chathurthi", .tithiNumber = 19, .paksha = "Krishna Paksha",
        .weekday = "Friday", .yoga = "Ganda"},
       {{kTaraGood, kMoonGood, "Nakshatra - Favourable", "Tithi - Unavourable", "Day of Week - Favourable",
         "Yoga - Unavourable", "Karana - Neutral"},
        {1, 1, 1, -1, 1, -1, 0},
        5,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 2, tarabala 2, karana 2, yoga 1"}},
  };
  // Every override in the table is judged against the same kUsual base, so no case depends on
  // another.
  ExpectCases(cases, kUsual);
}

// Ear piercing adds a rashi line between yoga and karana, giving eight lines. Here a neutral
// nakshatra keeps its section at 2, where naming rates it 1.
TEST(EarPiercing, WholeJudgements) {
  // In the unfavourable case only the two neutral lines count, 2 of 8, and the verdict is "Bad".
  // In the new-moon case a third neutral line gives 3 and "Average", although the totals differ by
  // one point.
  const Case cases[] = {
      // Ashtami of the bright half is favourable here.
      {"favourable moment",
       {.activity = kEarPiercing, .tarabala = "Very Favourable", .nakshatra = "Mrigasira", .tithiShown = "Ashtami",
        .tithiNumber = 8, .weekday = "Thursday"},
       {{kTaraVery, kMoonGood, "Nakshatra - Favourable", "Tithi - Favourable", "Day of Week - Favourable",
         "Yoga - Neutral", "Rashi - Neutral", "Karana - Neutral"},
        {2, 1, 1, 1, 1, 0, 0, 0},
        8,
        6,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, rashi 2, karana 2, yoga 2"}},
      {"unfavourable moment",
       {.activity = kEarPiercing, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani",
        .tithiShown = "Ashtami", .tithiNumber = 23, .paksha = "Krishna Paksha", .yoga = "Vyatipata", .karana = "Visti",
        .moonSign = "Vrishcika"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Unavourable", "Day of Week - Neutral",
         "Yoga - Unavourable", "Rashi - Unfavourable", "Karana - Unfavourable"},
        {-1, -1, 0, -1, 0, -1, -1, -1},
        2,
        -6,
        "Bad",
        "overall 1, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1, rashi 1, karana 1, yoga 1"}},
      // The new moon is neutral and counted: the third counted line.
      {"new moon",
       {.activity = kEarPiercing, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani",
        .tithiShown = "Ammavasai", .tithiNumber = 30, .paksha = "Krishna Paksha", .yoga = "Vyatipata",
        .karana = "Visti", .moonSign = "Kumbha"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Neutral", "Day of Week - Neutral",
         "Yoga - Unavourable", "Rashi - Unfavourable", "Karana - Unfavourable"},
        {-1, -1, 0, 0, 0, -1, -1, -1},
        3,
        -5,
        "Average",
        "overall 3, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1, rashi 1, karana 1, yoga 1"}},
  };
  // These cases use the naming defaults for any factor they leave unset; every case here sets the
  // ear-piercing activity itself.
  ExpectCases(cases, kUsual);
}

// The thread ceremony judges six lines, with no yoga or karana line, and its rashi line follows
// the weekday line.
TEST(ThreadCeremony, WholeJudgements) {
  // With tara and moon at -1 and tithi and weekday at -1, the total is -4. The two neutral lines
  // still count, so the verdict is "Average".
  const Case cases[] = {
      {"favourable moment",
       {.activity = kThread, .tarabala = "Very Favourable", .nakshatra = "Anuradha", .tithiShown = "Dwithiai",
        .tithiNumber = 17, .paksha = "Krishna Paksha", .weekday = "Wednesday", .moonSign = "Mesha"},
       {{kTaraVery, kMoonGood, "Nakshatra - Favourable", "Tithi - Favourable", "Day of Week - Favourable",
         "Rashi - Favourable"},
        {2, 1, 1, 1, 1, 1},
        6,
        7,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, rashi 2"}},
      // The nakshatra and sign lines always count, so two counted lines is
      // the least: "Average", never "Bad".
      {"everything that can be unfavourable is",
       {.activity = kThread, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani",
        .tithiShown = "Chathurthi", .tithiNumber = 4, .weekday = "Tuesday", .moonSign = "Simha"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Unfavourable", "Day of Week - Unfavourable",
         "Rashi - Neutral"},
        {-1, -1, 0, -1, -1, 0},
        2,
        -4,
        "Average",
        "overall 3, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1, rashi 2"}},
  };
  // The favourable case names dark-half Dwithiai (number 17) as favourable, which the tithi tests
  // below confirm by number.
  ExpectCases(cases, kUsual);
}

// First solid food judges nine lines, with the month line at index 5 and rashi last. Only the
// first case sets dates that open the month window.
TEST(FirstSolidFood, WholeJudgements) {
  // In the worst case the two counted lines are weekday and month, both neutral at 0, while the
  // total falls to -7.
  const Case cases[] = {
      // Seven completed months for a boy; the month line sets no rating.
      {"favourable moment",
       {.activity = kSolidFood, .tarabala = "Very Favourable", .nakshatra = "Hasta", .tithiShown = "Ammavasai",
        .tithiNumber = 30, .paksha = "Krishna Paksha", .weekday = "Monday", .birth = ListDate(10, "January", 2010),
        .chosen = ListDate(10, "August", 2010)},
       {{kTaraVery, kMoonGood, "Nakshatra - Favourable", "Tithi - Neutral", "Day of Week - Favourable",
         "Month - Favourable", "Yoga - Neutral", "Karana - Neutral", "Rashi - Neutral"},
        {2, 1, 1, 0, 1, 1, 0, 0, 0},
        9,
        6,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, rashi 2, karana 2, yoga 2"}},
      {"every rated line at its worst",
       {.activity = kSolidFood, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani",
        .tithiShown = "Dwithiai", .tithiNumber = 2, .yoga = "Vajra", .karana = "Visti", .moonSign = "Mesha"},
       {{kTaraBad, kMoonBad, "Nakshatra - Unfavourable", "Tithi - Unfavourable", "Day of Week - Neutral",
         "Month - Neutral", "Yoga - Unfavourable", "Karana - Unfavourable", "Rashi - Unfavourable"},
        {-1, -1, -1, -1, 0, 0, -1, -1, -1},
        2,
        -7,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1, rashi 1, karana 1, yoga 1"}},
      {"four counted lines",
       {.activity = kSolidFood, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Rohini",
        .yoga = "Vajra", .karana = "Visti", .moonSign = "Meena"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Neutral", "Day of Week - Neutral", "Month - Neutral",
         "Yoga - Unfavourable", "Karana - Unfavourable", "Rashi - Unfavourable"},
        {-1, -1, 0, 0, 0, 0, -1, -1, -1},
        4,
        -5,
        "Average",
        "overall 3, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1, rashi 1, karana 1, yoga 1"}},
  };
  // The "four counted lines" case leaves tithi at kUsual's Pratipad, number 1, which the
  // single-line tests below rate neutral.
  ExpectCases(cases, kUsual);
}

// Adoption judges only five lines: tara, moon, nakshatra, tithi and weekday. The report ratings
// therefore have no yoga, karana or rashi sections.
TEST(Adoption, WholeJudgements) {
  // The second case differs from the first only in a favourable nakshatra. That single counted
  // line lifts the count from 2 to 3 and the verdict from "Average" to "Good", even though the
  // total stays negative at -1.
  const Case cases[] = {
      // A neutral nakshatra is not counted; the tithi and weekday lines
      // always are, so the verdict is never "Bad".
      {"neutral nakshatra, dark-half tithi",
       {.activity = kAdoption, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Magha",
        .tithiShown = "Pratipad", .tithiNumber = 16, .paksha = "Krishna Paksha", .weekday = "Monday"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Neutral", "Day of Week - Neutral"},
        {-1, -1, 0, 0, 0},
        2,
        -2,
        "Average",
        "overall 3, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1"}},
      {"favourable nakshatra",
       {.activity = kAdoption, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta",
        .tithiShown = "Pratipad", .tithiNumber = 16, .paksha = "Krishna Paksha", .weekday = "Monday"},
       {{kTaraBad, kMoonBad, "Nakshatra - Favourable", "Tithi - Neutral", "Day of Week - Neutral"},
        {-1, -1, 1, 0, 0},
        3,
        -1,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1"}},
      {"favourable moment on a Sunday",
       {.activity = kAdoption, .nakshatra = "Vishakha", .tithiShown = "Triodasi", .tithiNumber = 13},
       {{kTaraGood, kMoonGood, "Nakshatra - Favourable", "Tithi - Favourable", "Day of Week - Favourable"},
        {1, 1, 1, 1, 1},
        5,
        5,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
  };
  // The Sunday case relies on kUsual for its weekday and its "Favourable" tara and moon, which
  // score 1 each.
  ExpectCases(cases, kUsual);
}

// The start of education judges five lines, and its weekday line depends on the nakshatra as well
// as the day; see the single-line tests.
TEST(StartOfEducation, WholeJudgements) {
  // In the Tuesday case the moon is left at kUsual's "Favourable", so only tara, tithi and weekday
  // score -1.
  const Case cases[] = {
      {"Monday with Hasta",
       {.activity = kEducation, .nakshatra = "Hasta", .tithiShown = "Dwithiai", .tithiNumber = 2, .weekday = "Monday"},
       {{kTaraGood, kMoonGood, "Nakshatra - Favourable", "Tithi - Neutral", "Day of Week - Favourable"},
        {1, 1, 1, 0, 1},
        5,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"Tuesday, full moon",
       {.activity = kEducation, .tarabala = "Unfavourable", .nakshatra = "Rohini", .tithiShown = "Poornami",
        .tithiNumber = 15, .weekday = "Tuesday"},
       {{kTaraBad, kMoonGood, "Nakshatra - Favourable", "Tithi - Unfavourable", "Day of Week - Unfavourable"},
        {-1, 1, 1, -1, -1},
        2,
        -1,
        "Average",
        "overall 3, nakshatra 2, tithi 1, weekday 1, chandrabala 2, tarabala 1"}},
      // A Sunday is in neither weekday list: line 4 stays unjudged, is not
      // counted and leaves the weekday section out of the report.
      {"Sunday",
       {.activity = kEducation, .tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Magha",
        .tithiShown = "Chathurthi", .tithiNumber = 4, .weekday = "Sunday"},
       {{kTaraBad, kMoonBad, "Nakshatra - Neutral", "Tithi - Unfavourable", ""},
        {-1, -1, 0, -1, 0},
        1,
        -3,
        "Bad",
        "overall 1, nakshatra 2, tithi 1, chandrabala 1, tarabala 1"}},
  };
  // The Sunday case expects an empty fifth line text with 0 points, so an unjudged line still
  // holds its place in the line list.
  ExpectCases(cases, kUsual);
}

// The captions carry every line text as the program writes it.
TEST(ChildCeremonies, Captions) {
  // This is the same moment as the naming case "neutral nakshatra, dark Ashtami", shown as caption
  // text. Each line reads "<text> - <points> Point", with "Point" singular even for -1. The lines
  // are joined by blank CRLF lines, followed by the total and then the verdict.
  EXPECT_EQ(Judged({.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani",
                    .tithiShown = "Ashtami", .tithiNumber = 23, .paksha = "Krishna Paksha", .yoga = "Vajra",
                    .karana = "Visti"})
                .evaluation.lblResult,
            "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
            "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Unavourable - -1 Point\r\n\r\n"
            "Day of Week - Neutral - 0 Point\r\n\r\n"
            "Yoga - Unavourable - -1 Point\r\n\r\n"
            "Karana - Unfavourable - -1 Point\r\n\r\n"
            "Total Score - -5 Points\r\n\r\n"
            "Muhurtha: Bad");
  // A girl 3 March to 3 September has six completed months, an even count from six, so the month
  // line is favourable. The points 1+1-1-1+1+1-1+0-1 sum to 0, and the verdict is still "Good".
  EXPECT_EQ(Judged({.activity = kSolidFood, .nakshatra = "Jyeshtha", .tithiShown = "Saptami", .tithiNumber = 22,
                    .paksha = "Krishna Paksha", .weekday = "Friday", .yoga = "Soola", .moonSign = "Vrishcika",
                    .sex = "Female", .birth = ListDate(3, "March", 2010), .chosen = ListDate(3, "September", 2010)})
                .evaluation.lblResult,
            "Tara Stength - Favourable - 1 Point\r\n\r\n"
            "Moon Stength - Favourable - 1 Point\r\n\r\n"
            "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
            "Tithi - Unfavourable - -1 Point\r\n\r\n"
            "Day of Week - Favourable - 1 Point\r\n\r\n"
            "Month - Favourable - 1 Point\r\n\r\n"
            "Yoga - Unfavourable - -1 Point\r\n\r\n"
            "Karana - Neutral - 0 Point\r\n\r\n"
            "Rashi - Unfavourable - -1 Point\r\n\r\n"
            "Total Score - 0 Points\r\n\r\n"
            "Muhurtha: Good");
  // The unjudged Sunday line of the start of education is left out.
  EXPECT_EQ(Judged({.activity = kEducation, .tarabala = "Unfavourable", .chandrabala = "Unfavourable",
                    .nakshatra = "Magha", .tithiShown = "Chathurthi", .tithiNumber = 4, .weekday = "Sunday"})
                .evaluation.lblResult,
            "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
            "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
            "Nakshatra - Neutral - 0 Point\r\n\r\n"
            "Tithi - Unfavourable - -1 Point\r\n\r\n"
            "Total Score - -3 Points\r\n\r\n"
            "Muhurtha: Bad");
}

// --- single lines -----------------------------------------------------------

TEST(EarPiercing, TithiAndRashiLines) {
  // Each entry holds an override, the line's index, its text, its points, the rating member it
  // sets and that member's value. For ear piercing the tithi line is index 3 and the rashi line is
  // index 6. Ashtami is unfavourable in the dark half (23) and favourable in the bright half (8).
  ExpectLines({
      {{.activity = kEarPiercing, .tithiShown = "Ammavasai", .tithiNumber = 30, .paksha = "Krishna Paksha"},
       3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kEarPiercing, .tithiShown = "Navami", .tithiNumber = 9},
       3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kEarPiercing, .tithiShown = "Chaturdasi", .tithiNumber = 29, .paksha = "Krishna Paksha"},
       3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kEarPiercing, .tithiShown = "Ashtami", .tithiNumber = 23, .paksha = "Krishna Paksha"},
       3, "Tithi - Unavourable", -1, &R::intTithiRating, 1},
      {{.activity = kEarPiercing, .tithiShown = "Ashtami", .tithiNumber = 8}, 3, "Tithi - Favourable", 1,
       &R::intTithiRating, 2},
      {{.activity = kEarPiercing, .tithiShown = "Poornami", .tithiNumber = 15}, 3, "Tithi - Favourable", 1,
       &R::intTithiRating, 2},
      {{.activity = kEarPiercing, .moonSign = "Simha"}, 6, "Rashi - Unfavourable", -1, &R::intRashiRating, 1},
      {{.activity = kEarPiercing, .moonSign = "Dhanush"}, 6, "Rashi - Neutral", 0, &R::intRashiRating, 2},
  }, kUsual);
}

// The override here sets no tithiShown, so every tithi entry shows kUsual's "Pratipad". The
// verdict changes with tithiNumber and paksha alone.
TEST(ThreadCeremony, TithiWeekdayAndRashiLines) {
  // In the dark half, numbers 16 and 17 are favourable while 19 and 26 are neutral. In the bright
  // half, 13 is favourable, 4 and 12 are unfavourable, and 1 and 15 are neutral. The rashi line
  // sits at index 5, directly after the weekday.
  ExpectLines({
      {{.activity = kThread, .tithiNumber = 17, .paksha = "Krishna Paksha"}, 3, "Tithi - Favourable", 1,
       &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 16, .paksha = "Krishna Paksha"}, 3, "Tithi - Favourable", 1,
       &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 19, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 26, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 13}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 4}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1},
      {{.activity = kThread, .tithiNumber = 12}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1},
      {{.activity = kThread, .tithiNumber = 1}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kThread, .tithiNumber = 15}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kThread, .weekday = "Tuesday"}, 4, "Day of Week - Unfavourable", -1, &R::intWeekdayRating, 1},
      {{.activity = kThread, .weekday = "Sunday"}, 4, "Day of Week - Neutral", 0, &R::intWeekdayRating, 2},
      {{.activity = kThread, .weekday = "Saturday"}, 4, "Day of Week - Neutral", 0, &R::intWeekdayRating, 2},
      {{.activity = kThread, .weekday = "Friday"}, 4, "Day of Week - Favourable", 1, &R::intWeekdayRating, 2},
      {{.activity = kThread, .moonSign = "Kumbha"}, 5, "Rashi - Favourable", 1, &R::intRashiRating, 2},
      {{.activity = kThread, .moonSign = "Makara"}, 5, "Rashi - Neutral", 0, &R::intRashiRating, 2},
  }, kUsual);
}

// Dark Dwithiai (17) and Poornami (15) are unfavourable, while Pratipad and the new moon are
// neutral. Bharani and Poorva Bhadrapada are unfavourable nakshatras.
TEST(FirstSolidFood, NakshatraAndTithiLines) {
  // "Pratipad" without a number keeps kUsual's tithiNumber 1.
  ExpectLines({
      {{.activity = kSolidFood, .nakshatra = "Bharani"}, 2, "Nakshatra - Unfavourable", -1, &R::intNakshatraRating, 1},
      {{.activity = kSolidFood, .nakshatra = "Poorva Bhadrapada"}, 2, "Nakshatra - Unfavourable", -1,
       &R::intNakshatraRating, 1},
      {{.activity = kSolidFood, .nakshatra = "Rohini"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2},
      {{.activity = kSolidFood, .nakshatra = "Chitra"}, 2, "Nakshatra - Favourable", 1, &R::intNakshatraRating, 2},
      {{.activity = kSolidFood, .tithiShown = "Dwithiai", .tithiNumber = 17, .paksha = "Krishna Paksha"},
       3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1},
      {{.activity = kSolidFood, .tithiShown = "Poornami", .tithiNumber = 15}, 3, "Tithi - Unfavourable", -1,
       &R::intTithiRating, 1},
      {{.activity = kSolidFood, .tithiShown = "Pratipad"}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kSolidFood, .tithiShown = "Ammavasai", .tithiNumber = 30, .paksha = "Krishna Paksha"},
       3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
  }, kUsual);
  // The tithi line leaves the nakshatra's rating as the nakshatra line set it.
  EXPECT_EQ(Judged({.activity = kSolidFood, .nakshatra = "Bharani", .tithiShown = "Dwithiai", .tithiNumber = 2})
                .evaluation.ratings.intNakshatraRating,
            1);
}

// For adoption, bright 1 and 11 are favourable and bright 4 is neutral. Dark 17 and 30 are
// neutral, and both Sunday and Tuesday rate favourable.
TEST(Adoption, TithiAndWeekdayLines) {
  // A neutral or favourable line leaves its section rating at 2. Only an unfavourable line in
  // these tables sets 1.
  ExpectLines({
      {{.activity = kAdoption, .tithiNumber = 11}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2},
      {{.activity = kAdoption, .tithiNumber = 1}, 3, "Tithi - Favourable", 1, &R::intTithiRating, 2},
      {{.activity = kAdoption, .tithiNumber = 4}, 3, "Tithi - Neutral", 0, &R::intTithiRating, 2},
      {{.activity = kAdoption, .tithiNumber = 17, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kAdoption, .tithiNumber = 30, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kAdoption, .weekday = "Sunday"}, 4, "Day of Week - Favourable", 1, &R::intWeekdayRating, 2},
      {{.activity = kAdoption, .weekday = "Tuesday"}, 4, "Day of Week - Favourable", 1, &R::intWeekdayRating, 2},
      {{.activity = kAdoption, .weekday = "Wednesday"}, 4, "Day of Week - Neutral", 0, &R::intWeekdayRating, 2},
  }, kUsual);
}

// Dark 30 and bright 9 are unfavourable, while dark 19 and 24 are neutral.
TEST(StartOfEducation, TithiAndWeekdayLines) {
  // The weekday line reads the nakshatra too. Monday with Rohini is neutral here, yet Monday with
  // Hasta is favourable in the whole judgements. Each weekday entry therefore names its nakshatra.
  ExpectLines({
      {{.activity = kEducation, .tithiNumber = 30, .paksha = "Krishna Paksha"}, 3, "Tithi - Unfavourable", -1,
       &R::intTithiRating, 1},
      {{.activity = kEducation, .tithiNumber = 9}, 3, "Tithi - Unfavourable", -1, &R::intTithiRating, 1},
      {{.activity = kEducation, .tithiNumber = 19, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kEducation, .tithiNumber = 24, .paksha = "Krishna Paksha"}, 3, "Tithi - Neutral", 0,
       &R::intTithiRating, 2},
      {{.activity = kEducation, .nakshatra = "Rohini", .weekday = "Monday"}, 4, "Day of Week - Neutral", 0,
       &R::intWeekdayRating, 2},
      {{.activity = kEducation, .nakshatra = "Ardra", .weekday = "Thursday"}, 4, "Day of Week - Favourable", 1,
       &R::intWeekdayRating, 2},
      {{.activity = kEducation, .nakshatra = "Hasta", .weekday = "Saturday"}, 4, "Day of Week - Unfavourable", -1,
       &R::intWeekdayRating, 1},
      {{.activity = kEducation, .nakshatra = "Uttara Phalguni"}, 2, "Nakshatra - Favourable", 1,
       &R::intNakshatraRating, 2},
      {{.activity = kEducation, .nakshatra = "Anuradha"}, 2, "Nakshatra - Neutral", 0, &R::intNakshatraRating, 2},
  }, kUsual);
}

// --- age windows and the "Ashwini" shortcut ---------------------------------

struct ShortcutCase {
  // Names the ceremony's activity, which selects the age window under test.
  const char* activity;
  // The birth date and the chosen date are measured as a real elapsed age, not as differences of
  // their day, month or year fields.
  PageDate birth;
  // A chosen date before the birth in the same year passes the year guard and is judged, but it
  // opens no window.
  PageDate chosen;
  int points;  // 0: no shortcut, the lines are judged
  // Shown in the failure trace with the activity, so the failing row can be found.
  const char* why;
};

// Judges each row against kUsual with only the activity and the two dates changed. It then expects
// either a normal judgement or the single-line shortcut that a window opens.
void ExpectShortcuts(const std::vector<ShortcutCase>& cases) {
  for (const ShortcutCase& c : cases) {
    // The trace names the activity and the row, because one failing assertion inside the loop
    // would otherwise not say which row failed.
    SCOPED_TRACE(std::string(c.activity) + ": " + c.why);
    // Every other factor comes from kUsual, so a judged moment begins with kTaraGood.
    const Evaluation out = Judged({.activity = c.activity, .birth = c.birth, .chosen = c.chosen}).evaluation;
    // A guard status would leave the lines empty, so this stops the row before the lines are
    // indexed.
    ASSERT_EQ(out.status, EvaluationStatus::Judged);
    if (c.points == 0) {
      // More than two lines tells a judged moment apart from the shortcut's two-entry list, and it
      // also makes index 0 valid.
      EXPECT_GT(out.strFactorLines.size(), 2u);
      EXPECT_EQ(out.strFactorLines[0], kTaraGood);
      continue;
    }
    // The shortcut replaces every factor line with one "Favourable" line followed by an empty
    // entry.
    EXPECT_EQ(out.strFactorLines, (std::vector<std::string>{"Favourable", ""}));
    // The points vector holds int16_t values, so the row's int is cast to build a comparable
    // vector. The empty entry scores 0.
    EXPECT_EQ(out.intFactorPoints, (std::vector<std::int16_t>{static_cast<std::int16_t>(c.points), 0}));
    // Only the shortcut line counts, so the total equals the shortcut's points.
    EXPECT_EQ(out.intFactorCount, 1);
    EXPECT_EQ(out.intTotalScore, c.points);
    EXPECT_EQ(out.strOverallResult, "Good");
    // The shortcut sets only the overall rating, which is 2 for "Good", and leaves every section
    // rating unset.
    EXPECT_EQ(RatingsText(out.ratings), "overall 2");
    const std::string p = std::to_string(c.points);
    // The caption has one line, then the total, then the verdict, in the same format as a full
    // judgement. For the naming window p is 5.
    EXPECT_EQ(out.lblResult, "Favourable - " + p + " Point\r\n\r\nTotal Score - " + p + " Points\r\n\r\nMuhurtha: Good");
  }
}

// Naming: 10, 11, 12 or 16 days after the birth.
TEST(NamingOfChild, DayWindowOnElapsedDays) {
  // Naming opens with 5 points. February 2012 has 29 days, so 19 February to 6 March is 10 + 6 =
  // 16 days, while the same dates in 2013 give 15.
  ExpectShortcuts({
      {kNaming, ListDate(5, "January", 2010), ListDate(16, "January", 2010), 5, "11 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(15, "January", 2010), 5, "10 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(17, "January", 2010), 5, "12 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(21, "January", 2010), 5, "16 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(14, "January", 2010), 0, "9 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(18, "January", 2010), 0, "13 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(20, "January", 2010), 0, "15 days"},
      {kNaming, ListDate(5, "January", 2010), ListDate(22, "January", 2010), 0, "17 days"},
      // Across a month end: eleven days, although the day fields differ by -20.
      {kNaming, ListDate(25, "January", 2010), ListDate(5, "February", 2010), 5, "11 days into February"},
      {kNaming, ListDate(25, "December", 2009), ListDate(4, "January", 2010), 5, "10 days across the New Year"},
      {kNaming, ListDate(19, "February", 2012), ListDate(6, "March", 2012), 5, "16 days over a 29 February"},
      {kNaming, ListDate(19, "February", 2013), ListDate(6, "March", 2013), 0, "15 days without one"},
      // Day fields that differ by 11 say nothing of an adult's age.
      {kNaming, ListDate(5, "January", 1980), ListDate(16, "January", 2010), 0, "thirty years"},
      {kNaming, ListDate(16, "January", 2010), ListDate(5, "January", 2010), 0, "chosen date before the birth"},
  });
}

// Ear piercing: 10, 12 or 16 days; 6 to 8 completed months; an odd number of
// completed years; tested in this order.
TEST(EarPiercing, WindowsOnTheChildsAge) {
  // Ear piercing opens with 6 points. Months are completed calendar months: 31 January to 30 July
  // is 5, and to 31 July is 6. Years are completed years, so 31 December to 1 January is one day
  // even though the year fields differ by 1.
  ExpectShortcuts({
      {kEarPiercing, ListDate(5, "January", 2010), ListDate(16, "January", 2010), 0, "11 days"},
      {kEarPiercing, ListDate(5, "January", 2010), ListDate(15, "January", 2010), 6, "10 days"},
      {kEarPiercing, ListDate(5, "January", 2010), ListDate(21, "January", 2010), 6, "16 days"},
      {kEarPiercing, ListDate(25, "December", 2009), ListDate(6, "January", 2010), 6, "12 days across the New Year"},
      {kEarPiercing, ListDate(31, "January", 2010), ListDate(30, "July", 2010), 0, "5 completed months"},
      {kEarPiercing, ListDate(31, "January", 2010), ListDate(31, "July", 2010), 6, "6 completed months"},
      {kEarPiercing, ListDate(20, "August", 2009), ListDate(20, "February", 2010), 6, "6 months across the New Year"},
      {kEarPiercing, ListDate(20, "August", 2009), ListDate(19, "April", 2010), 6, "7 completed months"},
      {kEarPiercing, ListDate(20, "August", 2009), ListDate(20, "May", 2010), 0, "9 months, year fields 1 apart"},
      {kEarPiercing, ListDate(10, "March", 2009), ListDate(10, "March", 2010), 6, "one year"},
      {kEarPiercing, ListDate(10, "March", 2009), ListDate(9, "March", 2010), 0, "a day short of one year"},
      {kEarPiercing, ListDate(31, "December", 2009), ListDate(1, "January", 2010), 0, "one day, year fields 1 apart"},
      {kEarPiercing, ListDate(10, "March", 2005), ListDate(10, "March", 2010), 6, "five years"},
      {kEarPiercing, ListDate(10, "March", 2006), ListDate(10, "March", 2010), 0, "four years"},
      // Two years and seven months: 31 completed months, an even year.
      {kEarPiercing, ListDate(15, "January", 2008), ListDate(15, "August", 2010), 0, "two years and seven months"},
      {kEarPiercing, ListDate(15, "January", 2010), ListDate(15, "August", 2010), 6, "seven months"},
      {kEarPiercing, ListDate(15, "August", 2010), ListDate(5, "January", 2010), 0, "chosen date before the birth"},
  });
}

// Thread ceremony: 5 or 8 completed years, or 21 and more.
TEST(ThreadCeremony, YearWindowOnCompletedYears) {
  // The thread ceremony opens with 4 points. A child born on 29 February 2000 completes 21 years
  // on 1 March 2021, not on 28 February, so the count treats a 29 February birthday as falling
  // after 28 February.
  ExpectShortcuts({
      {kThread, ListDate(10, "June", 2000), ListDate(10, "June", 2005), 4, "five years"},
      {kThread, ListDate(10, "June", 2000), ListDate(9, "June", 2005), 0, "a day short of five years"},
      {kThread, ListDate(31, "December", 2000), ListDate(1, "January", 2006), 4, "five years across the New Year"},
      {kThread, ListDate(31, "December", 2000), ListDate(1, "January", 2005), 0, "four years, year fields 5 apart"},
      {kThread, ListDate(10, "June", 2000), ListDate(10, "June", 2008), 4, "eight years"},
      {kThread, ListDate(10, "June", 2000), ListDate(10, "June", 2009), 0, "nine years"},
      {kThread, ListDate(10, "June", 1990), ListDate(10, "June", 2010), 0, "twenty years"},
      {kThread, ListDate(10, "June", 1989), ListDate(10, "June", 2010), 4, "twenty-one years"},
      {kThread, ListDate(1, "January", 1950), ListDate(1, "January", 2010), 4, "sixty years"},
      {kThread, ListDate(29, "February", 2000), ListDate(28, "February", 2021), 0, "a day short of twenty-one"},
      {kThread, ListDate(29, "February", 2000), ListDate(1, "March", 2021), 4, "twenty-one years"},
  });
}

// Education: the shortcut is the nakshatra "Ashwini", whatever the age.
TEST(StartOfEducation, AshwiniShortcut) {
  // The tara is unfavourable and the tithi and weekday are those that score -1 when judged, yet
  // the shortcut ignores them all.
  const Evaluation out = Judged({.activity = kEducation, .tarabala = "Unfavourable", .nakshatra = "Ashwini",
                                 .tithiNumber = 4, .weekday = "Tuesday"})
                             .evaluation;
  // As with the age windows, the shortcut leaves one "Favourable" line and an empty entry.
  EXPECT_EQ(out.strFactorLines, (std::vector<std::string>{"Favourable", ""}));
  // The education shortcut is worth 3 points, fewer than any age window above.
  EXPECT_EQ(out.intTotalScore, 3);
  EXPECT_EQ(out.intFactorCount, 1);
  EXPECT_EQ(out.strOverallResult, "Good");
  // Only the overall rating is set, at 2 for "Good".
  EXPECT_EQ(RatingsText(out.ratings), "overall 2");
  EXPECT_EQ(out.lblResult, "Favourable - 3 Point\r\n\r\nTotal Score - 3 Points\r\n\r\nMuhurtha: Good");
  // "Ashwini" opens no window for the other ceremonies.
  EXPECT_EQ(Judged({.activity = kNaming, .nakshatra = "Ashwini"}).evaluation.strFactorLines[2],
            "Nakshatra - Favourable");
}

// First solid food: the child's completed months, odd from seven for a boy,
// even from six for a girl.
TEST(FirstSolidFood, MonthLineOnCompletedMonths) {
  // Each row pairs a sex and two dates with the month line's expected text and points.
  struct MonthCase {
    const char* sex;
    PageDate birth;
    PageDate chosen;
    const char* line;
    int points;
  };
  // Boys are favourable at odd counts from 7 and girls at even counts from 6. Examples include 11
  // months for a boy (15 March 2009 to 15 February 2010) and 12 for a girl. A girl at 13 months
  // and one at 126 months are both neutral.
  const MonthCase cases[] = {
      {"Male", ListDate(10, "January", 2010), ListDate(10, "August", 2010), "Month - Favourable", 1},
      {"Female", ListDate(10, "January", 2010), ListDate(10, "August", 2010), "Month - Neutral", 0},
      {"Female", ListDate(10, "January", 2010), ListDate(10, "July", 2010), "Month - Favourable", 1},
      {"Male", ListDate(10, "January", 2010), ListDate(10, "July", 2010), "Month - Neutral", 0},
      // A day short of seven months: six completed.
      {"Male", ListDate(10, "January", 2010), ListDate(9, "August", 2010), "Month - Neutral", 0},
      {"Female", ListDate(10, "January", 2010), ListDate(9, "August", 2010), "Month - Favourable", 1},
      // Across a month end.
      {"Male", ListDate(31, "January", 2010), ListDate(31, "August", 2010), "Month - Favourable", 1},
      {"Male", ListDate(31, "January", 2010), ListDate(30, "August", 2010), "Month - Neutral", 0},
      // Across the New Year: six months, although the month fields differ by -6.
      {"Female", ListDate(15, "November", 2009), ListDate(15, "May", 2010), "Month - Favourable", 1},
      {"Male", ListDate(15, "November", 2009), ListDate(15, "May", 2010), "Month - Neutral", 0},
      {"Male", ListDate(15, "March", 2009), ListDate(15, "February", 2010), "Month - Favourable", 1},
      {"Female", ListDate(10, "January", 2009), ListDate(10, "January", 2010), "Month - Favourable", 1},
      {"Female", ListDate(10, "January", 2009), ListDate(10, "February", 2010), "Month - Neutral", 0},
      // Ten years: the month fields differ by 6, the child is 126 months old.
      {"Female", ListDate(10, "January", 2000), ListDate(10, "July", 2010), "Month - Neutral", 0},
      // A chosen date before the birth gives no age.
      {"Female", ListDate(20, "August", 2010), ListDate(10, "February", 2010), "Month - Neutral", 0},
  };
  // Each row changes only the activity, the sex and the dates, taking every other factor from
  // kUsual.
  for (const MonthCase& c : cases) {
    // The trace spells out each date's day, month and year texts, so a failing row shows its
    // inputs.
    SCOPED_TRACE(std::string(c.sex) + " born " + c.birth.day.text + " " + c.birth.month.text + " " +
                 c.birth.year.text + ", chosen " + c.chosen.day.text + " " + c.chosen.month.text + " " +
                 c.chosen.year.text);
    // kUsual's birth and chosen dates are overridden, so its ten-year gap plays no part.
    const Evaluation out = Judged({.activity = kSolidFood, .sex = c.sex, .birth = c.birth, .chosen = c.chosen}).evaluation;
    // Ten entries for nine factor lines; the assert stops the row before index 5 is read from a
    // shorter list.
    ASSERT_EQ(out.strFactorLines.size(), 10u);
    // Index 5 is the month line, after tara, moon, nakshatra, tithi and weekday.
    EXPECT_EQ(out.strFactorLines[5], c.line);
    // A neutral month line scores 0 and a favourable one scores 1.
    EXPECT_EQ(out.intFactorPoints[5], c.points);
    // Tara, Moon, nakshatra, tithi, weekday, month, yoga, karana, rashi: all counted.
    EXPECT_EQ(out.intFactorCount, 9);
  }
}

// A chosen year before the birth year stops every ceremony before any window
// or shortcut.
TEST(ChildCeremonies, YearGuardComesFirst) {
  // The loop runs every ceremony, including those without age windows, so that none of them skips
  // the guard.
  for (const char* activity : {kNaming, kEarPiercing, kThread, kSolidFood, kEducation, kAdoption}) {
    SCOPED_TRACE(activity);
    // "Ashwini" would open the education shortcut and the dates' years are two apart. The guard
    // must still win in both cases.
    const Evaluation out = Judged({.activity = activity,
                                   .nakshatra = "Ashwini",
                                   .birth = ListDate(31, "December", 2010),
                                   .chosen = ListDate(10, "January", 2009)})
                               .evaluation;
    // A guarded moment is not judged, and the report shows the guard message instead of the
    // factors.
    EXPECT_EQ(out.status, EvaluationStatus::YearGuard);
    EXPECT_EQ(out.report, ReportContent::YearGuardMessage);
    // No lines, no verdict and default ratings, so nothing from a partial judgement is left
    // behind.
    EXPECT_TRUE(out.strFactorLines.empty());
    EXPECT_EQ(out.strOverallResult, "");
    EXPECT_EQ(out.ratings, R{});
  }
}

}  // namespace
}  // namespace qra::muhurtha
