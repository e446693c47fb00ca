// Lending and borrowing money, the legal matter, chronic treatment and the
// operation, judged through the catalogue from moments written by hand.
#include <gtest/gtest.h>

#include "JudgedMoment.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;
using testing::AtTithi;
using testing::Case;
using testing::ExpectJudgement;
using testing::ExpectLine;
using testing::ExpectTithiLine;
using testing::Moment;

constexpr std::string_view kLending = "Lending Money";
constexpr std::string_view kBorrowing = "Borrowing Money";
constexpr std::string_view kLegal = "Legal";
constexpr std::string_view kChronic = "Starting medical treatment for chronic disease or recurring illness";
constexpr std::string_view kOperation = "Date for operations";

TEST(LendingMoney, WorkedExamples) {
  const Case cases[] = {
      {"the native's own birth star",
       {.nakshatra = "Rohini", .birthNakshatra = "Rohini", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {1, 1, -1, 0, 0, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"the same star under another birth star",
       {.nakshatra = "Rohini", .birthNakshatra = "Magha", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {1, 1, 0, 0, 0, 0},
        5,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"a listed star",
       {.nakshatra = "Uttara Phalguni", .birthNakshatra = "Rohini", .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {1, 1, -1, 0, 0, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"full moon on a Saturday",
       {.tithi = "Poornami", .tithiNumber = 15, .weekday = "Saturday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Neutral", ""},
        {1, 1, 0, -1, 0, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 2, tarabala 2"}},
      {"full moon on a Friday",
       {.tithi = "Poornami", .tithiNumber = 15, .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Unfavourable", ""},
        {1, 1, 0, 0, -1, 0},
        4,
        1,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 1, chandrabala 2, tarabala 2"}},
      {"full moon on a Monday",
       {.tithi = "Poornami", .tithiNumber = 15, .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {1, 1, 0, 0, 0, 0},
        5,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"both strengths unfavourable and a Tuesday",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Unfavourable", ""},
        {-1, -1, 0, 0, -1, 0},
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
        .tithi = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha",
        .weekday = "Saturday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", "Weekday - Neutral", ""},
        {-1, -1, -1, -1, 0, 0},
        1,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, weekday 2, chandrabala 1, tarabala 1"}},
  };
  for (const Case& c : cases) ExpectJudgement(kLending, c);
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
    ExpectTithiLine(kLending, moment, t.unfavourable);
  }
}

TEST(BorrowingMoney, WorkedExamples) {
  const Case cases[] = {
      {"strong moment in the dark half",
       {.tarabala = "Very Favourable",
        .tithi = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Tuesday"},
       {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral", ""},
        {2, 1, 0, 0, 0},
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
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral", ""},
        {1, 1, -1, 0, 0},
        3,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, chandrabala 2, tarabala 2"}},
      {"a star only borrowing lists",
       {.nakshatra = "Dhanistha", .birthNakshatra = "Rohini"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Neutral", ""},
        {1, 1, -1, 0, 0},
        3,
        1,
        "Good",
        "overall 2, nakshatra 1, tithi 2, chandrabala 2, tarabala 2"}},
      {"a star only lending lists",
       {.nakshatra = "Magha", .birthNakshatra = "Rohini"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Neutral", ""},
        {1, 1, 0, 0, 0},
        4,
        2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, chandrabala 2, tarabala 2"}},
      {"a moment with nothing in favour",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Krittika",
        .tithi = "Chaturdasi",
        .tithiNumber = 14},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Unfavourable", ""},
        {-1, -1, -1, -1, 0},
        0,
        -4,
        "Bad",
        "overall 1, nakshatra 1, tithi 1, chandrabala 1, tarabala 1"}},
  };
  for (const Case& c : cases) ExpectJudgement(kBorrowing, c);
}

TEST(LegalMatter, WorkedExamples) {
  const Case cases[] = {
      {"strong moment",
       // The native's own star is no obstacle here.
       {.tarabala = "Very Favourable",
        .nakshatra = "Hasta",
        .birthNakshatra = "Hasta",
        .tithi = "Panchami",
        .tithiNumber = 5,
        .weekday = "Monday"},
       {{"Tara Stength - Very Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {2, 1, 1, 0, 0, 0},
        5,
        4,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"Navami on a Saturday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Bharani",
        .tithi = "Navami",
        .tithiNumber = 9,
        .weekday = "Saturday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Unfavourable", ""},
        {-1, -1, 0, -1, -1, 0},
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
        .tithi = "Chathurthi",
        .tithiNumber = 19,
        .paksha = "Krishna Paksha",
        .weekday = "Wednesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Tithi - Neutral",
         "Weekday - Neutral", ""},
        {-1, -1, 0, 0, 0, 0},
        3,
        -2,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 1, tarabala 1"}},
      {"Chaturdasi on a Tuesday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Revati",
        .tithi = "Chaturdasi",
        .tithiNumber = 14,
        .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
         "Weekday - Unfavourable", ""},
        {-1, -1, 1, -1, -1, 0},
        1,
        -3,
        "Bad",
        "overall 1, nakshatra 2, tithi 1, weekday 1, chandrabala 1, tarabala 1"}},
      {"Chaturdasi on a Friday",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Revati",
        .tithi = "Chaturdasi",
        .tithiNumber = 14,
        .weekday = "Friday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Favourable", "Tithi - Unfavourable",
         "Weekday - Neutral", ""},
        {-1, -1, 1, -1, 0, 0},
        2,
        -2,
        "Average",
        "overall 3, nakshatra 2, tithi 1, weekday 2, chandrabala 1, tarabala 1"}},
  };
  for (const Case& c : cases) ExpectJudgement(kLegal, c);
}

// The bright half's Chaturthi, Navami and Chaturdashi go against borrowing,
// a legal matter and land deals; their dark-half namesakes and the new moon
// do not.
TEST(BorrowingLegalAndLand, BrightHalfRiktaTithis) {
  for (std::string_view activity :
       {kBorrowing, kLegal, std::string_view("Buying Land"), std::string_view("Selling Land")}) {
    for (int number : {4, 9, 14}) ExpectTithiLine(activity, AtTithi(number), true);
    for (int number : {1, 15, 19, 24, 29, 30}) ExpectTithiLine(activity, AtTithi(number), false);
  }
}

TEST(ChronicTreatment, WorkedExamples) {
  const Case cases[] = {
      {"good weekday, favourable star",
       {.nakshatra = "Dhanistha", .weekday = "Thursday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Weekday - Favourable",
         ""},
        {1, 1, 1, 1, 0},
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
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "", "Weekday - Neutral", ""},
        {1, 1, 0, 0, 0},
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
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "", "Weekday - Neutral", ""},
        {-1, -1, 0, 0, 0},
        1,
        -2,
        "Bad",
        "overall 1, weekday 2, chandrabala 1, tarabala 1"}},
      {"good weekday, neutral star and both strengths unfavourable",
       {.tarabala = "Unfavourable", .chandrabala = "Unfavourable", .nakshatra = "Bharani", .weekday = "Monday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Neutral", "Weekday - Favourable",
         ""},
        {-1, -1, 0, 1, 0},
        2,
        -1,
        "Average",
        "overall 3, nakshatra 2, weekday 2, chandrabala 1, tarabala 1"}},
  };
  for (const Case& c : cases) ExpectJudgement(kChronic, c);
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
    ExpectLine({kChronic,
                {.nakshatra = "Revati", .weekday = d.weekday},
                2,
                d.good ? "Nakshatra - Favourable" : "",
                d.good ? 1 : 0,
                &R::intNakshatraRating,
                d.good ? 2 : 0});
    ExpectLine({kChronic,
                {.nakshatra = "Revati", .weekday = d.weekday},
                3,
                d.good ? "Weekday - Favourable" : "Weekday - Neutral",
                d.good ? 1 : 0,
                &R::intWeekdayRating,
                2});
  }
}

TEST(Operation, WorkedExamples) {
  const Case cases[] = {
      {"the native's own birth star, a favourable one",
       {.nakshatra = "Moola",
        .birthNakshatra = "Moola",
        .tithi = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Friday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Unfavourable", "Tithi - Favourable",
         "Weekday - Neutral", ""},
        {1, 1, -1, 1, 0, 0},
        4,
        2,
        "Good",
        "overall 2, nakshatra 1, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"the same star under another birth star",
       {.nakshatra = "Moola",
        .birthNakshatra = "Rohini",
        .tithi = "Navami",
        .tithiNumber = 24,
        .paksha = "Krishna Paksha",
        .weekday = "Monday"},
       {{"Tara Stength - Favourable", "Moon Stength - Favourable", "Nakshatra - Favourable", "Tithi - Favourable",
         "Weekday - Favourable", ""},
        {1, 1, 1, 1, 1, 0},
        5,
        5,
        "Good",
        "overall 2, nakshatra 2, tithi 2, weekday 2, chandrabala 2, tarabala 2"}},
      {"own star at the new moon",
       {.tarabala = "Unfavourable",
        .chandrabala = "Unfavourable",
        .nakshatra = "Ardra",
        .birthNakshatra = "Ardra",
        .tithi = "Ammavasai",
        .tithiNumber = 30,
        .paksha = "Krishna Paksha",
        .weekday = "Tuesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Unfavourable", "Nakshatra - Unfavourable",
         "Tithi - Uafvourable", "Weekday - Neutral", ""},
        {-1, -1, -1, -1, 0, 0},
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
        .tithi = "Poornami",
        .tithiNumber = 15,
        .weekday = "Wednesday"},
       {{"Tara Stength - Unfavourable", "Moon Stength - Favourable", "Nakshatra - Neutral", "Tithi - Unfavourable",
         "Weekday - Favourable", ""},
        {-1, 1, 0, -1, 1, 0},
        3,
        0,
        "Good",
        "overall 2, nakshatra 2, tithi 1, weekday 2, chandrabala 2, tarabala 1"}},
  };
  for (const Case& c : cases) ExpectJudgement(kOperation, c);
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
    ExpectLine({kOperation, AtTithi(t.number), 3, t.line, t.points, &R::intTithiRating, t.rating});
  }
}

}  // namespace
}  // namespace qra::muhurtha
