// Buying and selling land and items, judged through the catalogue from
// moments written by hand.
#include <gtest/gtest.h>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;
using testing::AtTithi;
using testing::Case;
using testing::ExpectCases;
using testing::ExpectLines;
using testing::ExpectTithiLine;
using testing::Moment;
using testing::WithActivity;

constexpr std::string_view kBuyingLand = "Buying Land";
constexpr std::string_view kSellingLand = "Selling Land";
constexpr std::string_view kBuyingItem = "Buying Item";
constexpr std::string_view kSellingItem = "Sell Item";

const Moment& kUsual = testing::kMoneyTradeMoment;

TEST(BuyingLand, WorkedExamples) {
  const Case cases[] = {
      {"the native's own birth star, a favourable one",
       {.nakshatra = "Rohini", .birthNakshatra = "Rohini", .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral",
         "Weekday - Neutral", "Dvipushkar Yoga - Neutral", "Tripushkar Yoga - Neutral"},
        {1, 1, -1, 0, 0, 0, 0},
        6,
        1,
        "Good",
        // Both yogas absent, yet their sections read "Good".
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2, tripushkar 2, dvipushkar 2"}},
      {"the same star under another birth star, on a Saturday",
       {.nakshatra = "Rohini", .birthNakshatra = "Magha", .weekday = "Saturday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Weekday - Favourable", "Dvipushkar Yoga - Neutral", "Tripushkar Yoga - Neutral"},
        {1, 1, 1, 0, 1, 0, 0},
        7,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, tripushkar 2, dvipushkar 2"}},
      {"Dvipushkar: Chitra, Saptami, computed weekday Sunday",
       {.nakshatra = "Chitra",
        .tithiShown = "Saptami",
        .tithiNumber = 7,
        .weekday = "Monday",
        .weekdayOfDate = "Sunday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Favourable", "Dvipushkar Yoga - Favourable", "Tripushkar Yoga - Neutral"},
        {1, 1, 0, 0, 1, 1, 0},
        7,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, tripushkar 2, dvipushkar 2"}},
      {"no Dvipushkar when the computed weekday is a Monday",
       {.nakshatra = "Chitra",
        .tithiShown = "Saptami",
        .tithiNumber = 7,
        .weekday = "Sunday",
        .weekdayOfDate = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral", "Dvipushkar Yoga - Neutral", "Tripushkar Yoga - Neutral"},
        {1, 1, 0, 0, 0, 0, 0},
        7,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, tripushkar 2, dvipushkar 2"}},
      {"Tripushkar: Vishakha, Dwadasi of the dark half, Saturday",
       {.nakshatra = "Vishakha",
        .tithiShown = "Dwadasi",
        .tithiNumber = 27,
        .paksha = "Krishna Paksha",
        .weekday = "Saturday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Favourable", "Dvipushkar Yoga - Neutral", "Tripushkar Yoga - Favourable"},
        {1, 1, 0, 0, 1, 0, 1},
        7,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2, tripushkar 2, dvipushkar 2"}},
      {"everything that can go against it",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Hasta",
        .birthNakshatra = "Hasta",
        .tithiShown = "Chaturdasi",
        .tithiNumber = 14,
        .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", "Weekday - Neutral", "Dvipushkar Yoga - Neutral", "Tripushkar Yoga - Neutral"},
        {-1, -1, -1, -1, 0, 0, 0},
        3,
        -4,
        "Average",
        "overall 3, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1, tripushkar 2, dvipushkar 2",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
        "Tithi - Unfavourable - -1 Point\r\n\r\n"
        "Weekday - Neutral - 0 Point\r\n\r\n"
        "Dvipushkar Yoga - Neutral - 0 Point\r\n\r\n"
        "Tripushkar Yoga - Neutral - 0 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Average"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kBuyingLand));
}

TEST(SellingLand, WorkedExamples) {
  const Case cases[] = {
      {"own star and the bright half's Chaturthi",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Pushya",
        .birthNakshatra = "Pushya",
        .tithiShown = "Chathurthi",
        .tithiNumber = 4,
        .weekday = "Sunday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", "Weekday - Neutral"},
        {-1, -1, -1, -1, 0},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
        "Tithi - Unfavourable - -1 Point\r\n\r\n"
        "Weekday - Neutral - 0 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Bad"}},
      {"favourable star and weekday",
       {.nakshatra = "Dhanistha",
        .tithiShown = "Chaturdasi",
        .tithiNumber = 29,
        .paksha = "Krishna Paksha",
        .weekday = "Thursday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Weekday - Favourable"},
        {1, 1, 1, 0, 1},
        5,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"Dvipushkar holds but selling land does not weigh it",
       {.chandrabala = "Unfavourable",
        .nakshatra = "Chitra",
        .tithiShown = "Saptami",
        .tithiNumber = 7,
        .weekday = "Sunday"},
       {{"Tara Stength - Favourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral"},
        {1, -1, 0, 0, 0},
        4,
        0,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 2"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kSellingLand));
}

// The land rules favour four weekdays.
TEST(BuyingAndSellingLand, WeekdayLine) {
  const std::string_view favourable[] = {"Monday", "Wednesday", "Thursday", "Saturday"};
  const std::string_view neutral[] = {"Sunday", "Tuesday", "Friday"};
  for (std::string_view activity : {kBuyingLand, kSellingLand}) {
    for (std::string_view day : favourable) {
      ExpectLines({{{.weekday = day}, 4, "Weekday - Favourable", 1, &R::intWeekdayRating, 2}},
                  WithActivity(kUsual, activity));
    }
    for (std::string_view day : neutral) {
      ExpectLines({{{.weekday = day}, 4, "Weekday - Neutral", 0, &R::intWeekdayRating, 2}},
                  WithActivity(kUsual, activity));
    }
    // Neutral only for the three days named: with no weekday chosen the line
    // stays unjudged and the report has no weekday section.
    ExpectLines({{{.weekday = ""}, 4, "", 0, &R::intWeekdayRating, 0}}, WithActivity(kUsual, activity));
  }
}

TEST(BuyingItem, WorkedExamples) {
  const Case cases[] = {
      {"Revati under another birth star",
       {.nakshatra = "Revati", .birthNakshatra = "Magha", .weekday = "Tuesday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Tripushkar Yoga - Neutral"},
        {1, 1, 1, 0, 0},
        5,
        3,
        "Good",
        // No weekday line.
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2, tripushkar 2"}},
      {"Tripushkar: Krittika, Dwithiai, Tuesday",
       {.nakshatra = "Krittika", .tithiShown = "Dwithiai", .tithiNumber = 2, .weekday = "Tuesday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Tripushkar Yoga - Favourable"},
        {1, 1, 0, 0, 1},
        5,
        3,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2, tripushkar 2"}},
      {"own star at the new moon",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Revati",
        .birthNakshatra = "Revati",
        .tithiShown = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", "Tripushkar Yoga - Neutral"},
        {-1, -1, -1, -1, 0},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, chandrabala 1, tarabala 1, tripushkar 2",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
        "Tithi - Unfavourable - -1 Point\r\n\r\n"
        "Tripushkar Yoga - Neutral - 0 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Bad"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kBuyingItem));
}

TEST(SellingItem, WorkedExamples) {
  const Case cases[] = {
      {"lagna Kumbha, the native's birth lagna",
       // The native's own star is no obstacle here.
       {.nakshatra = "Bharani",
        .birthNakshatra = "Bharani",
        .lagna = "Kumbha",
        .birthLagna = "Kumbha",
        .birthMoonSign = "Mesha"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Lagna - Unfavourable", "Sale time Lagna - Favourable"},
        {1, 1, 1, 0, -1, 1},
        5,
        3,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2, lagna 2"}},
      {"lagna Scorpio, the native's birth Moon sign",
       {.nakshatra = "Magha", .lagna = "Vrischika", .birthLagna = "Mesha", .birthMoonSign = "Vrishcika"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Lagna - Neutral", "Sale time Lagna - Favourable"},
        {1, 1, 0, 0, 0, 1},
        6,
        3,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2, lagna 2"}},
      {"lagna Sagittarius, the native's birth Moon sign",
       {.nakshatra = "Magha", .lagna = "Dhanus", .birthLagna = "Mesha", .birthMoonSign = "Dhanush"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Lagna - Neutral", "Sale time Lagna - Favourable"},
        {1, 1, 0, 0, 0, 1},
        6,
        3,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2, lagna 2"}},
      {"everything that can go against it",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Magha",
        .tithiShown = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha",
        .lagna = "Kumbha",
        .birthLagna = "Mithuna",
        .birthMoonSign = "Mesha"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Lagna - Unfavourable", "Sale time Lagna - Neutral"},
        {-1, -1, 0, -1, -1, 0},
        2,
        -4,
        "Bad",
        // The lagna section is rated by the sale-time line alone.
        "overall 1, nakshatra 2, tithi 1, chandrabala 1, tarabala 1, lagna 2",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Neutral - 0 Point\r\n\r\n"
        "Tithi - Unfavourable - -1 Point\r\n\r\n"
        "Lagna - Unfavourable - -1 Point\r\n\r\n"
        "Sale time Lagna - Neutral - 0 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Bad"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kSellingItem));
}

// Both item rules hold only the new moon against the deal.
TEST(BuyingAndSellingItems, TithiLine) {
  for (std::string_view activity : {kBuyingItem, kSellingItem}) {
    ExpectTithiLine(activity, AtTithi(30, "Ammavasai"), true, kUsual);
    for (const Moment& other : {AtTithi(4, "Chathurthi"), AtTithi(15, "Poornami"), AtTithi(29, "Chaturdasi")}) {
      ExpectTithiLine(activity, other, false, kUsual);
    }
  }
}

}  // namespace
}  // namespace qra::muhurtha
