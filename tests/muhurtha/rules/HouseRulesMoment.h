#pragma once
// A chosen moment and a native, written as the window and the producers
// would leave them, for the rule tables of houses, work, building and
// journeys. The defaults make no special yoga hold.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha::testing {

struct Moment {
  std::string tarabala = "Favourable";
  std::string chandrabala = "Favourable";
  std::string nakshatra = "Punarvasu";
  int tithi = 18;                  // 1..15 bright half, 16..29 dark half, 30 new moon
  std::string weekday = "Sunday";  // the weekday the user chose
  std::string weekdayOfDate;       // slot 8; empty: the chosen weekday
  std::string yoga = "Siddhi";
  std::string karana = "Bava";
  std::string moonSign = "Makara";
  std::string lagna = "Mesha";
  std::string birthLagna = "Mesha";
  std::string birthMoonSign = "Makara";
  std::string birthNakshatra = "Ashwini";
  int day = 5;  // 5 March: Hindu month Chaitra
  std::string month = "March";
  int hour = 0;  // March 00:00: table lagna Vrischika
  int minute = 0;
  std::string jupiter;  // Jupiter's position text; empty: not known
};

// The panchanga's spellings of tithi n (1..30), typed out from its lists.
inline std::string_view ShownTithi(int n) {
  static constexpr std::array<std::string_view, 15> kShown = {
      "Pratipad", "Dwithiai", "Trithiai", "Chathurthi", "Panchami", "Shashti",    "Saptami", "Ashtami",
      "Navami",   "Dasami",   "Ekadasi",  "Dwadasi",    "Triodasi", "Chaturdasi", "Poornami"};
  return n == 30 ? "Ammavasai" : kShown[static_cast<std::size_t>((n - 1) % 15)];
}
inline std::string_view TithiListName(int n) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "Pratipada", "Dwitiya", "Tritiya",  "Chaturthi", "Panchami",   "Shasthi",     "Saptami", "Ashtami",
      "Navami",    "Dashami", "Ekadashi", "Dwadashi",  "Triyodashi", "Chaturdashi", "Purnima"};
  return n == 30 ? "Amavashya" : kNames[static_cast<std::size_t>((n - 1) % 15)];
}
inline std::string_view TithiClassOf(int n) {
  static constexpr std::array<std::string_view, 5> kClasses = {"Nanda", "Bhadra", "Jaya", "Rikta", "Poorna"};
  return kClasses[static_cast<std::size_t>((n - 1) % 5)];
}

inline PageDate ListDate(int day, const std::string& month, int year) {
  return {{std::to_string(day), day - 1}, {month, MonthIndex(month)}, {std::to_string(year), year - 1900}};
}

using Lines = std::vector<std::string>;
using Points = std::vector<std::int16_t>;

// Report ratings: the members named, every other one 0.
inline ReportSectionRatings RatingsOf(
    std::initializer_list<std::pair<std::int16_t ReportSectionRatings::*, int>> members) {
  ReportSectionRatings ratings;
  for (const auto& [member, value] : members) ratings.*member = static_cast<std::int16_t>(value);
  return ratings;
}

inline MuhurthaState StateFor(std::string_view activity, const Moment& m) {
  MuhurthaState state;
  MuhurthaContext& c = state.context;
  c.strSelectedActivity = std::string(activity);
  c.strTarabalaResult = m.tarabala;
  c.strChandrabalaResult = m.chandrabala;
  c.strMuhurthaResults[kSlotMoonSign] = m.moonSign;
  c.strMuhurthaResults[kSlotNakshatra] = m.nakshatra;
  c.strMuhurthaResults[kSlotLagna] = m.lagna;
  c.strMuhurthaResults[kSlotTithi] = ShownTithi(m.tithi);
  c.strMuhurthaResults[kSlotYoga] = m.yoga;
  c.strMuhurthaResults[kSlotKarana] = m.karana;
  c.strMuhurthaResults[kSlotWeekday] = m.weekdayOfDate.empty() ? m.weekday : m.weekdayOfDate;
  c.strBirthResults[kSlotMoonSign] = m.birthMoonSign;
  c.strBirthResults[kSlotNakshatra] = m.birthNakshatra;
  c.strBirthResults[kSlotLagna] = m.birthLagna;
  c.intTithiNumber = static_cast<std::int16_t>(m.tithi);
  c.strTithiName = TithiListName(m.tithi);
  c.strTithiClass = TithiClassOf(m.tithi);
  c.strPaksha = m.tithi <= 15 ? "Shukla Paksha" : "Krishna Paksha";
  c.cboMuhurthaWeekday = m.weekday;
  c.strNativeSex = "Male";
  c.strMuhurthaMonth = m.month;
  c.intMuhurthaDay = static_cast<std::int16_t>(m.day);
  c.intMuhurthaYear = 2010;
  c.intMuhurthaHour = static_cast<std::int16_t>(m.hour);
  c.intMuhurthaMinute = static_cast<std::int16_t>(m.minute);
  c.strMuhurthaPlanetPositions[5] = m.jupiter;
  c.chosenDate = ListDate(m.day, m.month, 2010);
  c.birthDate = ListDate(1, "January", 1980);
  return state;
}

inline Evaluation Judged(std::string_view activity, const Moment& m) {
  MuhurthaState state = StateFor(activity, m);
  EvaluateSelectedActivity(state);
  EXPECT_EQ(state.evaluation.status, EvaluationStatus::Judged) << activity;
  return state.evaluation;
}

// One factor line of one moment: its text, points and rating, and the number
// of counted lines of the whole moment.
struct LineCase {
  Moment moment;
  int line = 0;
  std::string text;
  int points = 0;
  std::int16_t ReportSectionRatings::*rating = nullptr;  // nullptr: the line rates no section
  int ratingValue = 0;
  int count = 0;
};

inline void ExpectLines(std::string_view activity, const std::vector<LineCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const LineCase& c = cases[i];
    SCOPED_TRACE(std::string(activity) + ", case " + std::to_string(i) + ": " + c.text);
    const Evaluation out = Judged(activity, c.moment);
    ASSERT_LT(static_cast<std::size_t>(c.line), out.strFactorLines.size());
    EXPECT_EQ(out.strFactorLines[static_cast<std::size_t>(c.line)], c.text);
    EXPECT_EQ(out.intFactorPoints[static_cast<std::size_t>(c.line)], c.points);
    if (c.rating) {
      EXPECT_EQ(out.ratings.*c.rating, c.ratingValue);
    }
    EXPECT_EQ(out.intFactorCount, c.count);
  }
}

}  // namespace qra::muhurtha::testing
