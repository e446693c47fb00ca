#pragma once
// The Muhurtha window's two input pages as values: the window reads a page's
// controls once into a MomentPageTexts, and the page's checks
// (MuhurthaValidation.h), the driver (MuhurthaDriver.h) and the rules' date
// lists all take that one value.
#include <string>

#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

// The four coordinate boxes of a page, untrimmed.
struct CoordinateTexts {
  std::string degreeLat;
  std::string minuteLat;
  std::string degreeLong;
  std::string minuteLong;
};

// The place boxes of a page, untrimmed.
struct PlaceTexts {
  std::string city;
  std::string state;
  std::string country;
};

// One input page (the chosen-moment page or the birth page) as its controls
// hold it, untrimmed. The defaults are those of a page the user has not
// touched: 1 January 1900, a Sunday, 0:00, no zone, "North" and "East".
struct MomentPageTexts {
  // The date lists: the text and the list position of each.
  PageDate date{{"1", 0}, {"January", 0}, {"1900", 0}};
  std::string weekday = "Sunday";  // the weekday list's text
  std::string hour = "0";          // hour list text
  std::string minute = "0";        // minute list text
  std::string zoneHour = "0";      // caption of the page's zone hour label: hours west, east negative
  std::string zoneMinute = "0";    // caption of its zone minute label: 0 or 30
  CoordinateTexts coordinates;
  PlaceTexts place;
  bool daylightSaving = false;  // the page's DST box
  bool east = true;             // "East" chosen
  bool south = false;           // "South" chosen
};

// What a check or a judgement reads of the window: the two moment pages and
// the native's name and sex on the birth page.
struct MuhurthaPages {
  MomentPageTexts chosen;  // picSearchMode
  MomentPageTexts birth;   // picBirthDetails
  std::string birthName;   // txtBirthName, untrimmed
  std::string birthSex = "Male";  // optSex: "Male" with its first option chosen, else "Female"
};

}  // namespace qra::muhurtha
