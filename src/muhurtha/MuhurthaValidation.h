#pragma once
// The checks of the Muhurtha window's three input pages, without the window:
// the window hands over the texts and list positions of its pages and shows
// the message a check returns, then moves the focus to the box it names.
//
//   const MuhurthaPages pages = ...;                 // the pages, read once
//   if (auto message = CheckBirthDetails(pages)) {   // show it, focus message->focus
//     ...; return false;
//   }
//
// Every check stops at the first bad field and ends with the date test of
// both dates, the birth date first. Coordinates must be whole numbers of
// degrees and minutes within their range (latitude up to 89 degrees,
// longitude up to 179, minutes up to 59); a box that is blank or holds
// anything else gets that box's own message, a number outside its range a
// message naming the range ("Please Enter Value Between 0 And 89 in the
// Degree of Latitude"), with the focus on the box either way.
#include <optional>
#include <string>
#include <string_view>

#include "muhurtha/MuhurthaPages.h"

namespace qra::muhurtha {

enum class MessageIcon { Information, Critical };

// A message for the user and the box that takes the focus afterwards: the
// control's name ("txtDegreeLat"), or empty when the focus stays where it is.
struct ValidationMessage {
  std::string text;
  MessageIcon icon = MessageIcon::Critical;
  std::string focus;
  friend bool operator==(const ValidationMessage&, const ValidationMessage&) = default;
};

// A date as the pick-only lists hold it: list positions of the month
// (0 = January) and the day (0 = the 1st), and the year's text.
struct ListDate {
  int monthIndex = 0;
  int dayIndex = 0;
  std::string year = "1900";
};

// The date of a page's lists as the date test reads it.
ListDate ListDateOf(const PageDate& date);

// Next on the activity page: an activity must be checked.
std::optional<ValidationMessage> CheckSubject(std::string_view selectedActivity, const MuhurthaPages& pages);
// Next on the chosen-moment page: its four coordinate boxes.
std::optional<ValidationMessage> CheckMuhurthaDetails(const MuhurthaPages& pages);
// Next on the birth page: the name and the four coordinate boxes.
std::optional<ValidationMessage> CheckBirthDetails(const MuhurthaPages& pages);
// A place-search button: city, state and country of its page (index 0 the
// chosen-moment page, any other the birth page), required non-empty as typed.
std::optional<ValidationMessage> CheckPlace(int index, const MuhurthaPages& pages);

// The date test of one date: February 30 and 31, February 29 outside a leap
// year (1900 is none), and the 31st of a 30-day month are refused.
std::optional<ValidationMessage> CheckDate(const ListDate& date);
// The birth date, then the chosen date.
std::optional<ValidationMessage> CheckDates(const MuhurthaPages& pages);

// The weekday of a date, 0 = Sunday to 6 = Saturday; nothing for a date the
// date test refuses or a year that is not a number.
std::optional<int> WeekdayOfDate(const ListDate& date);

// A coordinate box's whole number (blanks around it allowed) when it lies
// within 0..max; nothing otherwise.
std::optional<int> CoordinateValue(std::string_view text, int max);

}  // namespace qra::muhurtha
