#include "muhurtha/MuhurthaValidation.h"

#include <charconv>

#include "engine/Calendar.h"
#include "engine/CivilDate.h"
#include "engine/PositionText.h"

namespace qra::muhurtha {

using engine::TrimBlanks;

namespace {

constexpr std::string_view kSubjectMessage = "Please Select A Subject";
constexpr std::string_view kNameMessage = "Please Enter Your Name";

ValidationMessage Critical(std::string_view text, std::string_view focus) {
  return ValidationMessage{std::string(text), MessageIcon::Critical, std::string(focus)};
}

ValidationMessage Information(std::string_view text, std::string_view focus = {}) {
  return ValidationMessage{std::string(text), MessageIcon::Information, std::string(focus)};
}

std::optional<int> ParseYear(std::string_view text) {
  const std::string_view digits = TrimBlanks(text);
  int year = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return year;
}

// The four coordinate boxes of one page, in the order they are checked. A
// blank box or one that is no whole number gets the box's message, a number
// outside the range a message naming the range.
std::optional<ValidationMessage> CheckCoordinates(const CoordinateTexts& texts, std::string_view prefix) {
  const struct {
    const std::string& text;
    int max;
    std::string_view message;
    std::string_view rangeMessage;
    std::string_view box;  // the name after the page's prefix ("txt" or "txtBirth")
  } boxes[] = {
      {texts.degreeLat, engine::kMaxLatitudeDegrees, "Please Enter Degree in Latitude",
       engine::kLatitudeDegreesRange, "DegreeLat"},
      {texts.minuteLat, engine::kMaxMinutes, "Please Enter Minute in Latitude", engine::kLatitudeMinutesRange,
       "MinuteLat"},
      {texts.degreeLong, engine::kMaxLongitudeDegrees, "Please Enter Degree in Longitude",
       engine::kLongitudeDegreesRange, "DegreeLong"},
      {texts.minuteLong, engine::kMaxMinutes, "Please Enter Minute in Longitude", engine::kLongitudeMinutesRange,
       "MinuteLong"},
  };
  for (const auto& box : boxes) {
    if (!CoordinateValue(box.text, box.max)) {
      const std::string_view message =
          engine::AboveRange(TrimBlanks(box.text), box.max) ? box.rangeMessage : box.message;
      return Critical(message, std::string(prefix) + std::string(box.box));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> CoordinateValue(std::string_view text, int max) {
  const std::string_view digits = TrimBlanks(text);
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

std::optional<ValidationMessage> CheckDate(const ListDate& date) {
  // Indexes of any size: the list positions are counted from 0.
  const long long month = static_cast<long long>(date.monthIndex) + 1;
  const long long day = static_cast<long long>(date.dayIndex) + 1;
  const std::optional<int> year = ParseYear(date.year);
  // A year that is not a number cannot have a 29th of February.
  if (const auto message = engine::ImpossibleDayMessage(month, day, year && engine::IsLeapYear(*year))) {
    return Information(*message);
  }
  return std::nullopt;
}

ListDate ListDateOf(const PageDate& date) { return {date.month.position, date.day.position, date.year.text}; }

std::optional<ValidationMessage> CheckDates(const MuhurthaPages& pages) {
  if (auto message = CheckDate(ListDateOf(pages.birth.date))) return message;
  return CheckDate(ListDateOf(pages.chosen.date));
}

std::optional<ValidationMessage> CheckSubject(std::string_view selectedActivity, const MuhurthaPages& pages) {
  if (selectedActivity.empty()) return Critical(kSubjectMessage, {});
  return CheckDates(pages);
}

std::optional<ValidationMessage> CheckMuhurthaDetails(const MuhurthaPages& pages) {
  if (auto message = CheckCoordinates(pages.chosen.coordinates, "txt")) return message;
  return CheckDates(pages);
}

std::optional<ValidationMessage> CheckBirthDetails(const MuhurthaPages& pages) {
  if (TrimBlanks(pages.birthName).empty()) return Critical(kNameMessage, "txtBirthName");
  if (auto message = CheckCoordinates(pages.birth.coordinates, "txtBirth")) return message;
  return CheckDates(pages);
}

std::optional<ValidationMessage> CheckPlace(int index, const MuhurthaPages& pages) {
  const PlaceTexts& place = (index == 0 ? pages.chosen : pages.birth).place;
  const std::string_view prefix = index == 0 ? "txt" : "txtBirth";
  const struct {
    const std::string& text;
    std::string_view message;
    std::string_view box;
  } boxes[] = {
      {place.city, "Please Enter City", "City"},
      {place.state, "Please Enter State", "State"},
      {place.country, "Please Enter Country", "Country"},
  };
  for (const auto& box : boxes) {
    if (box.text.empty()) return Information(box.message, std::string(prefix) + std::string(box.box));
  }
  return CheckDates(pages);
}

std::optional<int> WeekdayOfDate(const ListDate& date) {
  const std::optional<int> year = ParseYear(date.year);
  if (!year || date.monthIndex < 0 || date.monthIndex > 11 || date.dayIndex < 0 || date.dayIndex > 30) {
    return std::nullopt;
  }
  if (CheckDate(date)) return std::nullopt;
  // The Julian day number of a date begins at noon; day 2451545 (1 January
  // 2000) was a Saturday.
  const double jdn = engine::JulianDayNumber(date.monthIndex + 1, date.dayIndex + 1, *year);
  const long long day = static_cast<long long>(jdn);
  return static_cast<int>(((day + 1) % 7 + 7) % 7);
}

}  // namespace qra::muhurtha
