// Lending and borrowing money, the legal matter, chronic treatment and the
// operation, judged through the catalogue from moments written by hand.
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

constexpr std::string_view kLending = "Lending Money";
constexpr std::string_view kBorrowing = "Borrowing Money";
constexpr std::string_view kLegal = "Legal";
constexpr std::string_view kChronic = "Starting medical treatment for chronic disease or recurring illness";
constexpr std::string_view kOperation = "Date for operations";

const Moment& kUsual = testing::kMoneyTradeMoment;

TEST(LendingMoney, WorkedExamples) {
  const Case cases[] = {
      {"the native's own birth star",
       {.nakshatra = "Rohini", .birthNakshatra = "Rohini", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral",
         "Weekday - Neutral"},
        {1, 1, -1, 0, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"the same star under another birth star",
       {.nakshatra = "Rohini", .birthNakshatra = "Magha", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral"},
        {1, 1, 0, 0, 0},
        5,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"a listed star",
       {.nakshatra = "Uttara Phalguni", .birthNakshatra = "Rohini", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral",
         "Weekday - Neutral"},
        {1, 1, -1, 0, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"full moon on a Saturday",
       {.tithiShown = "Poornami", .tithiNumber = 15, .weekday = "Saturday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Neutral"},
        {1, 1, 0, -1, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 2, tarabala 2"}},
      {"full moon on a Friday",
       {.tithiShown = "Poornami", .tithiNumber = 15, .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Unfavourable"},
        {1, 1, 0, 0, -1},
        4,
        1,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 1, chandrabala 2, tarabala 2"}},
      {"full moon on a Monday",
       {.tithiShown = "Poornami", .tithiNumber = 15, .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral"},
        {1, 1, 0, 0, 0},
        5,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"both strengths unfavourable and a Tuesday",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Unfavourable"},
        {-1, -1, 0, 0, -1},
        2,
        -3,
        "Average",
        "overall 3, nakshatra 2, tithi 2, weekday 1, chandrabala 1, tarabala 1",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Neutral - 0 Point\r\n\r\n"
        "Tithi - Neutral - 0 Point\r\n\r\n"
        "Weekday - Unfavourable - -1 Point\r\n\r\n"
        "Total Score - -3 Points\r\n\r\n"
        "Muhurtha: Average"}},
      {"own star and new moon on a Saturday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Rohini",
        .birthNakshatra = "Rohini",
        .tithiShown = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha",
        .weekday = "Saturday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", "Weekday - Neutral"},
        {-1, -1, -1, -1, 0},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kLending));
}

// Only a full or new moon on a Saturday is held against lending.
TEST(LendingMoney, TithiNeedsTheFullOrNewMoonAndASaturday) {
  struct TithiCase {
    int number;
    std::string_view shown;
    std::string_view weekday;
    bool unfavourable;
  };
  const TithiCase tithis[] = {{30, "Ammavasai", "Saturday", true},
                              {15, "Poornami", "Saturday", true},
                              {30, "Ammavasai", "Sunday", false},
                              {9, "Navami", "Saturday", false},
                              {14, "Chaturdasi", "Saturday", false}};
  for (const TithiCase& t : tithis) {
    Moment moment = AtTithi(t.number, t.shown);
    moment.weekday = t.weekday;
    ExpectTithiLine(kLending, moment, t.unfavourable, kUsual);
  }
}

TEST(BorrowingMoney, WorkedExamples) {
  const Case cases[] = {
      {"strong moment in the dark half",
       {.tarabala = "Very Favourable",
        .tithiShown = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Tuesday"},
       {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral"},
        {2, 1, 0, 0},
        4,
        3,
        "Good",
        // No weekday line: the report leaves the weekday section out.
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2",
        "Tara Stength - Very Favourable - 2 Point\r\n\r\n"
        "Moon Stength - Favourable - 1 Point\r\n\r\n"
        "Nakshatra - Neutral - 0 Point\r\n\r\n"
        "Tithi - Neutral - 0 Point\r\n\r\n"
        "Total Score - 3 Points\r\n\r\n"
        "Muhurtha: Good"}},
      {"the native's own birth star",
       {.nakshatra = "Rohini", .birthNakshatra = "Rohini", .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral"},
        {1, 1, -1, 0},
        3,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, chandrabala 2, tarabala 2"}},
      {"a star only borrowing lists",
       {.nakshatra = "Dhanistha", .birthNakshatra = "Rohini"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral"},
        {1, 1, -1, 0},
        3,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, chandrabala 2, tarabala 2"}},
      {"a star only lending lists",
       {.nakshatra = "Magha", .birthNakshatra = "Rohini"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral"},
        {1, 1, 0, 0},
        4,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2"}},
      {"a moment with nothing in favour",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Krittika",
        .tithiShown = "Chaturdasi",
        .tithiNumber = 14},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable"},
        {-1, -1, -1, -1},
        0,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, chandrabala 1, tarabala 1"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kBorrowing));
}

TEST(LegalMatter, WorkedExamples) {
  const Case cases[] = {
      {"strong moment",
       // The native's own star is no obstacle here.
       {.tarabala = "Very Favourable",
        .nakshatra = "Hasta",
        .birthNakshatra = "Hasta",
        .tithiShown = "Panchami",
        .tithiNumber = 5,
        .weekday = "Monday"},
       {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Weekday - Neutral"},
        {2, 1, 1, 0, 0},
        5,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"Navami on a Saturday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Bharani",
        .tithiShown = "Navami",
        .tithiNumber = 9,
        .weekday = "Saturday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Unfavourable"},
        {-1, -1, 0, -1, -1},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Neutral - 0 Point\r\n\r\n"
        "Tithi - Unfavourable - -1 Point\r\n\r\n"
        "Weekday - Unfavourable - -1 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Bad"}},
      {"Navami of the dark half",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Magha",
        .tithiShown = "Chathurthi",
        .tithiNumber = 19,
        .paksha = "Krishna Paksha",
        .weekday = "Wednesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral"},
        {-1, -1, 0, 0, 0},
        3,
        -2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1"}},
      {"Chaturdasi on a Tuesday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Revati",
        .tithiShown = "Chaturdasi",
        .tithiNumber = 14,
        .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
         "Weekday - Unfavourable"},
        {-1, -1, 1, -1, -1},
        1,
        -3,
        "Bad",
        "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1"}},
      {"Chaturdasi on a Friday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Revati",
        .tithiShown = "Chaturdasi",
        .tithiNumber = 14,
        .weekday = "Friday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
         "Weekday - Neutral"},
        {-1, -1, 1, -1, 0},
        2,
        -2,
        "Average",
        "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kLegal));
}

// The bright half's Chaturthi, Navami and Chaturdashi go against borrowing,
// a legal matter and land deals; their dark-half namesakes and the new moon
// do not.
TEST(BorrowingLegalAndLand, BrightHalfRiktaTithis) {
  for (std::string_view activity :
       {kBorrowing, kLegal, std::string_view("Buying Land"), std::string_view("Selling Land")}) {
    for (int number : {4, 9, 14}) ExpectTithiLine(activity, AtTithi(number), true, kUsual);
    for (int number : {1, 15, 19, 24, 29, 30}) ExpectTithiLine(activity, AtTithi(number), false, kUsual);
  }
}

TEST(ChronicTreatment, WorkedExamples) {
  const Case cases[] = {
      {"good weekday, favourable star",
       {.nakshatra = "Dhanistha", .weekday = "Thursday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Weekday - Favourable"},
        {1, 1, 1, 1},
        4,
        4,
        "Good",
        "overall 2, nakshatra 2, weekday 2, chandrabala 2, tarabala 2",
        // The weekday is judged first, but the lines are listed in order.
        "Tara Stength - Favourable - 1 Point\r\n\r\n"
        "Moon Stength - Favourable - 1 Point\r\n\r\n"
        "Nakshatra - Favourable - 1 Point\r\n\r\n"
        "Weekday - Favourable - 1 Point\r\n\r\n"
        "Total Score - 4 Points\r\n\r\n"
        "Muhurtha: Good"}},
      {"bad weekday: the star is not judged",
       {.nakshatra = "Dhanistha", .weekday = "Sunday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "", "Weekday - Neutral"},
        {1, 1, 0, 0},
        3,
        2,
        "Good",
        "overall 2, weekday 2, chandrabala 2, tarabala 2",
        "Tara Stength - Favourable - 1 Point\r\n\r\n"
        "Moon Stength - Favourable - 1 Point\r\n\r\n"
        "Weekday - Neutral - 0 Point\r\n\r\n"
        "Total Score - 2 Points\r\n\r\n"
        "Muhurtha: Good"}},
      {"bad weekday and both strengths unfavourable",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Hasta", .weekday = "Saturday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "", "Weekday - Neutral"},
        {-1, -1, 0, 0},
        1,
        -2,
        "Bad",
        "overall 1, weekday 2, chandrabala 1, tarabala 1"}},
      {"good weekday, neutral star and both strengths unfavourable",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .weekday = "Monday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Weekday - Favourable"},
        {-1, -1, 0, 1},
        2,
        -1,
        "Average",
        "overall 3, nakshatra 2, weekday 2, chandrabala 1, tarabala 1"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kChronic));
}

// A favourable star on each weekday: judged on the four good days only.
TEST(ChronicTreatment, StarIsJudgedOnlyOnAGoodWeekday) {
  struct DayCase {
    std::string_view weekday;
    bool good;
  };
  const DayCase days[] = {{"Sunday", false},  {"Monday", true}, {"Tuesday", false}, {"Wednesday", true},
                          {"Thursday", true}, {"Friday", true}, {"Saturday", false}};
  for (const DayCase& d : days) {
    ExpectLines({{{.nakshatra = "Revati", .weekday = d.weekday},
                  2,
                  d.good ? "Nakshatra - Favourable" : "",
                  d.good ? 1 : 0,
                  &R::intNakshatraRating,
                  d.good ? 2 : 0}},
                WithActivity(kUsual, kChronic));
    ExpectLines({{{.nakshatra = "Revati", .weekday = d.weekday},
                  3,
                  d.good ? "Weekday - Favourable" : "Weekday - Neutral",
                  d.good ? 1 : 0,
                  &R::intWeekdayRating,
                  2}},
                WithActivity(kUsual, kChronic));
  }
}

TEST(Operation, WorkedExamples) {
  const Case cases[] = {
      {"the native's own birth star, a favourable one",
       {.nakshatra = "Moola",
        .birthNakshatra = "Moola",
        .tithiShown = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Favourable",
         "Weekday - Neutral"},
        {1, 1, -1, 1, 0},
        4,
        2,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"the same star under another birth star",
       {.nakshatra = "Moola",
        .birthNakshatra = "Rohini",
        .tithiShown = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
         "Weekday - Favourable"},
        {1, 1, 1, 1, 1},
        5,
        5,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"own star at the new moon",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Ardra",
        .birthNakshatra = "Ardra",
        .tithiShown = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha",
        .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Uafvourable", "Weekday - Neutral"},
        {-1, -1, -1, -1, 0},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1",
        "Tara Stength - Unfavourable - -1 Point\r\n\r\n"
        "Moon Stength - Unfavourable - -1 Point\r\n\r\n"
        "Nakshatra - Unfavourable - -1 Point\r\n\r\n"
        "Tithi - Uafvourable - -1 Point\r\n\r\n"
        "Weekday - Neutral - 0 Point\r\n\r\n"
        "Total Score - -4 Points\r\n\r\n"
        "Muhurtha: Bad"}},
      {"bright half on a Wednesday",
       {.tarabala = "Unfavourable",
        .nakshatra = "Hasta",
        .tithiShown = "Poornami",
        .tithiNumber = 15,
        .weekday = "Wednesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Favourable"},
        {-1, 1, 0, -1, 1},
        3,
        0,
        "Good",
        "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 2, tarabala 1"}},
  };
  ExpectCases(cases, WithActivity(kUsual, kOperation));
}

// Every bright-half tithi is against an operation, the Rikta tithis of the
// dark half favour it, the new moon is against it with its own text.
TEST(Operation, TithiByHalfAndNumber) {
  struct TithiCase {
    int number;
    std::string_view line;
    int points;
    int rating;
  };
  const TithiCase tithis[] = {
      {1, "Tithi - Unfavourable", -1, 1}, {4, "Tithi - Unfavourable", -1, 1}, {15, "Tithi - Unfavourable", -1, 1},
      {16, "Tithi - Neutral", 0, 2},      {19, "Tithi - Favourable", 1, 2},   {24, "Tithi - Favourable", 1, 2},
      {28, "Tithi - Neutral", 0, 2},      {29, "Tithi - Favourable", 1, 2},   {30, "Tithi - Uafvourable", -1, 1},
  };
  for (const TithiCase& t : tithis) {
    ExpectLines({{AtTithi(t.number), 3, t.line, t.points, &R::intTithiRating, t.rating}},
                WithActivity(kUsual, kOperation));
  }
}

}  // namespace
}  // namespace qra::muhurtha
