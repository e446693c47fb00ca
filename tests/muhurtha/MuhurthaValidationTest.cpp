// The checks of the Muhurtha window's input pages, without the window: their
// order, messages, icons and focus, the date test and the weekday of a date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "muhurtha/MuhurthaValidation.h"

namespace qra::muhurtha {
namespace {

constexpr const char* kFebruary = "Please Enter Correct Date Or Month!";
constexpr const char* kThirtyDays = "Please Enter Correct Date Or Month !";

// A page's date lists: the month's and the day's list positions, the year.
PageDate ListsAt(int monthIndex, int dayIndex, const char* year) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  return {{std::to_string(dayIndex + 1), dayIndex}, {kMonths[monthIndex], monthIndex}, {year, std::atoi(year) - 1900}};
}

// Pages that pass every check.
MuhurthaPages GoodPages() {
  MuhurthaPages pages;
  pages.birth.date = ListsAt(4, 14, "1985");   // 15 May 1985
  pages.chosen.date = ListsAt(0, 25, "2010");  // 26 January 2010
  pages.chosen.coordinates = {"28", "39", "77", "13"};
  pages.birth.coordinates = {"18", "31", "73", "51"};
  pages.birthName = "Asha";
  pages.chosen.place = {"New Delhi", "Delhi", "India"};
  pages.birth.place = {"Pune", "Maharashtra", "India"};
  return pages;
}

ValidationMessage Critical(const char* text, const char* focus) {
  return {text, MessageIcon::Critical, focus};
}
ValidationMessage Information(const char* text, const char* focus = "") {
  return {text, MessageIcon::Information, focus};
}

TEST(MuhurthaValidation, SubjectNeedsAnActivityThenTwoGoodDates) {
  const MuhurthaPages good = GoodPages();
  EXPECT_EQ(CheckSubject("", good), Critical("Please Select A Subject", ""));
  EXPECT_EQ(CheckSubject("Tonsuring of Head", good), std::nullopt);
  // The activity page shows no date, yet both dates are tested, birth first.
  MuhurthaPages badDates = good;
  badDates.birth.date = ListsAt(3, 30, "1985");   // 31 April
  badDates.chosen.date = ListsAt(1, 29, "2010");  // 30 February
  EXPECT_EQ(CheckSubject("Marriage", badDates), Information(kThirtyDays));
  badDates.birth.date = good.birth.date;
  EXPECT_EQ(CheckSubject("Marriage", badDates), Information(kFebruary));
  // No activity is reported before a bad date.
  EXPECT_EQ(CheckSubject("", badDates), Critical("Please Select A Subject", ""));
}

struct CoordinateCase {
  CoordinateTexts texts;
  std::optional<ValidationMessage> chosenPage;  // the message of the chosen-moment page
};

// The same table serves both pages: the birth page has the same messages and
// its own boxes ("txtBirth..." instead of "txt...").
TEST(MuhurthaValidation, CoordinatesInOrderWithTheirRanges) {
  const CoordinateCase cases[] = {
      {{"", "", "", ""}, Critical("Please Enter Degree in Latitude", "txtDegreeLat")},
      {{"   ", "39", "77", "13"}, Critical("Please Enter Degree in Latitude", "txtDegreeLat")},
      {{"28", "", "", ""}, Critical("Please Enter Minute in Latitude", "txtMinuteLat")},
      {{"28", "39", " ", ""}, Critical("Please Enter Degree in Longitude", "txtDegreeLong")},
      {{"28", "39", "77", ""}, Critical("Please Enter Minute in Longitude", "txtMinuteLong")},
      {{" 28 ", "39 ", " 77", "13"}, std::nullopt},
      {{"0", "0", "0", "0"}, std::nullopt},
      {{"89", "59", "179", "59"}, std::nullopt},
      // Out of range: a message naming the box's range.
      {{"90", "0", "77", "13"},
       Critical("Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtDegreeLat")},
      {{" 95 ", "0", "77", "13"},
       Critical("Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtDegreeLat")},
      {{"28", "60", "77", "13"},
       Critical("Please Enter Value Between 0 And 59 in the Minute of Latitude", "txtMinuteLat")},
      {{"28", "39", "180", "13"},
       Critical("Please Enter Value Between 0 And 179 in the Degree of Longitude", "txtDegreeLong")},
      {{"28", "39", "77", "99"},
       Critical("Please Enter Value Between 0 And 59 in the Minute of Longitude", "txtMinuteLong")},
      {{"999", "39", "77", "13"},
       Critical("Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtDegreeLat")},
      {{"12345678901234567890", "39", "77", "13"},
       Critical("Please Enter Value Between 0 And 89 in the Degree of Latitude", "txtDegreeLat")},
      {{"28", "39", "0180", "13"},
       Critical("Please Enter Value Between 0 And 179 in the Degree of Longitude", "txtDegreeLong")},
      // What a paste can bring in: nothing that is not a whole number passes.
      {{"2a", "39", "77", "13"}, Critical("Please Enter Degree in Latitude", "txtDegreeLat")},
      {{"28", "-5", "77", "13"}, Critical("Please Enter Minute in Latitude", "txtMinuteLat")},
      {{"28", "39", "7.5", "13"}, Critical("Please Enter Degree in Longitude", "txtDegreeLong")},
      {{"28", "39", "77", "+1"}, Critical("Please Enter Minute in Longitude", "txtMinuteLong")},
      {{"28", "39", "77", "1\t"}, Critical("Please Enter Minute in Longitude", "txtMinuteLong")},
      // Four digits do not fit the box: a number in range keeps the box's message.
      {{"0028", "39", "77", "13"}, Critical("Please Enter Degree in Latitude", "txtDegreeLat")},
      // A later bad box does not hide an earlier one.
      {{"", "39", "999", "x"}, Critical("Please Enter Degree in Latitude", "txtDegreeLat")},
  };
  for (const CoordinateCase& c : cases) {
    SCOPED_TRACE(c.texts.degreeLat + "|" + c.texts.minuteLat + "|" + c.texts.degreeLong + "|" + c.texts.minuteLong);
    MuhurthaPages chosen = GoodPages();
    chosen.chosen.coordinates = c.texts;
    EXPECT_EQ(CheckMuhurthaDetails(chosen), c.chosenPage);

    MuhurthaPages birth = GoodPages();
    birth.birth.coordinates = c.texts;
    std::optional<ValidationMessage> expected = c.chosenPage;
    if (expected) expected->focus.replace(0, 3, "txtBirth");
    EXPECT_EQ(CheckBirthDetails(birth), expected);
    // Each page checks only its own boxes.
    EXPECT_EQ(CheckMuhurthaDetails(birth), std::nullopt);
    EXPECT_EQ(CheckBirthDetails(chosen), std::nullopt);
  }
}

TEST(MuhurthaValidation, BirthPageChecksTheNameFirst) {
  MuhurthaPages pages = GoodPages();
  pages.birth.coordinates = {"", "", "", ""};
  for (const char* blank : {"", " ", "    "}) {
    pages.birthName = blank;
    EXPECT_EQ(CheckBirthDetails(pages), Critical("Please Enter Your Name", "txtBirthName"));
  }
  pages.birthName = "  Asha ";
  EXPECT_EQ(CheckBirthDetails(pages), Critical("Please Enter Degree in Latitude", "txtBirthDegreeLat"));
}

TEST(MuhurthaValidation, CoordinatePagesEndWithBothDates) {
  MuhurthaPages pages = GoodPages();
  pages.birth.date = ListsAt(1, 28, "1901");  // 29 February 1901
  EXPECT_EQ(CheckMuhurthaDetails(pages), Information(kFebruary));
  EXPECT_EQ(CheckBirthDetails(pages), Information(kFebruary));
  EXPECT_EQ(CheckPlace(0, pages), Information(kFebruary));
  // A coordinate message comes before a date message.
  pages.chosen.coordinates.degreeLat.clear();
  EXPECT_EQ(CheckMuhurthaDetails(pages), Critical("Please Enter Degree in Latitude", "txtDegreeLat"));
}

TEST(MuhurthaValidation, PlaceOfEachPageAsTyped) {
  struct Case {
    int index;
    PlaceTexts place;
    std::optional<ValidationMessage> expected;
  };
  const Case cases[] = {
      {0, {"", "", ""}, Information("Please Enter City", "txtCity")},
      {0, {"Delhi", "", ""}, Information("Please Enter State", "txtState")},
      {0, {"Delhi", "Delhi", ""}, Information("Please Enter Country", "txtCountry")},
      {0, {" ", " ", " "}, std::nullopt},  // blanks are a given place here
      {1, {"", "x", "x"}, Information("Please Enter City", "txtBirthCity")},
      {1, {"Pune", "", "x"}, Information("Please Enter State", "txtBirthState")},
      {1, {"Pune", "MH", ""}, Information("Please Enter Country", "txtBirthCountry")},
      {7, {"Pune", "", "x"}, Information("Please Enter State", "txtBirthState")},  // any index but 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    MuhurthaPages pages = GoodPages();
    (c.index == 0 ? pages.chosen : pages.birth).place = c.place;
    EXPECT_EQ(CheckPlace(c.index, pages), c.expected);
    // The other page's place is not looked at.
    MuhurthaPages other = GoodPages();
    (c.index == 0 ? other.birth : other.chosen).place = c.place;
    EXPECT_EQ(CheckPlace(c.index, other), std::nullopt);
  }
}

TEST(MuhurthaValidation, DateTest) {
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  constexpr int kMinInt = std::numeric_limits<int>::min();
  struct Case {
    int monthIndex, dayIndex;
    const char* year;
    const char* message;  // nullptr: the date passes
  };
  const Case cases[] = {
      {1, 28, "2000", nullptr},     // 29 February 2000
      {1, 28, "1904", nullptr},     // 29 February 1904
      {1, 28, "1900", kFebruary},   // 1900 is no leap year
      {1, 28, "1901", kFebruary},
      {1, 27, "1901", nullptr},     // 28 February 1901
      {1, 29, "2000", kFebruary},   // 30 February
      {1, 30, "2000", kFebruary},   // 31 February
      {3, 30, "2010", kThirtyDays},   // 31 April
      {5, 30, "2010", kThirtyDays},   // 31 June
      {8, 30, "2010", kThirtyDays},   // 31 September
      {10, 30, "2010", kThirtyDays},  // 31 November
      {3, 29, "2010", nullptr},     // 30 April
      {0, 30, "2010", nullptr},     // 31 January
      {11, 30, "2050", nullptr},    // 31 December
      {2, 30, "1900", nullptr},     // 31 March
      // Indexes no list gives: neither February nor a 30-day month.
      {kMaxInt, 0, "2000", nullptr},
      {kMinInt, kMaxInt, "2000", nullptr},
      {1, kMaxInt, "2000", kFebruary},
      {3, kMinInt, "2000", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monthIndex) + "/" + std::to_string(c.dayIndex) + "/" + c.year);
    const auto message = CheckDate({c.monthIndex, c.dayIndex, c.year});
    if (c.message) {
      EXPECT_EQ(message, Information(c.message));
    } else {
      EXPECT_EQ(message, std::nullopt);
    }
  }
}

TEST(MuhurthaValidation, WeekdayOfADate) {
  struct Case {
    int monthIndex, dayIndex;
    const char* year;
    std::optional<int> weekday;  // 0 = Sunday
  };
  const Case cases[] = {
      {0, 0, "1900", 1},             // Monday
      {2, 0, "1900", 4},             // 1 March 1900, Thursday
      {7, 14, "1947", 5},            // 15 August 1947, Friday
      {0, 0, "2000", 6},             // Saturday
      {1, 28, "2000", 2},            // 29 February 2000, Tuesday
      {11, 30, "2050", 6},           // 31 December 2050, Saturday
      {1, 28, "1900", std::nullopt},  // no such date
      {3, 30, "2010", std::nullopt},  // 31 April
      {0, 0, "year", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monthIndex) + "/" + std::to_string(c.dayIndex) + "/" + c.year);
    EXPECT_EQ(WeekdayOfDate({c.monthIndex, c.dayIndex, c.year}), c.weekday);
  }
}

}  // namespace
}  // namespace qra::muhurtha
