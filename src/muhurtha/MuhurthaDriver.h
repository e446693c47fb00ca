#pragma once
// The computing part of the Muhurtha driver, without the window: a page's
// values become the inputs of the Muhurtha engine copy, and one moment is
// computed with the engine and the panchanga into its nine result texts.
//
//   const auto birth = ReadMomentPage(birthPageTexts);     // nothing: a text did not convert
//   const MomentResults slots = ComputeMoment(*birth);
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qra::engine {
class Engine;
}

namespace qra::muhurtha {

// The controls of one input page as the driver reads them, untrimmed.
struct MomentPageTexts {
  int monthIndex = 0;          // month list position, 0 = January
  std::string day = "1";       // day list text
  std::string year = "1900";   // year list text
  std::string hour = "0";      // hour list text
  std::string minute = "0";    // minute list text
  std::string zoneHour = "0";  // caption of the page's zone hour label: hours west, east negative
  std::string zoneMinute = "0";  // caption of its zone minute label: 0 or 30
  std::string lonDeg;
  std::string lonMin;
  std::string latDeg;
  std::string latMin;
  bool daylightSaving = false;  // the page's DST box
  bool east = true;             // "East" chosen
  bool south = false;           // "South" chosen
};

// One moment as the engine takes it.
struct MomentInputs {
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t year = 1900;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t zoneHours = 0;    // magnitude
  std::int16_t zoneMinutes = 0;  // magnitude
  // The zone as picked, west of Greenwich: east negative, the minutes with
  // the sign of the hours.
  int zoneHoursWest = 0;
  int zoneMinutesWest = 0;
  std::int16_t lonDeg = 0;
  std::int16_t lonMin = 0;
  std::int16_t latDeg = 0;
  std::int16_t latMin = 0;
  bool east = true;
  bool south = false;
  bool daylightSaving = false;
  friend bool operator==(const MomentInputs&, const MomentInputs&) = default;
};

// A text as a 16-bit whole number: blanks around it, an optional sign and a
// decimal fraction (rounded to the nearest, halves to even) are allowed;
// nothing for anything else or a value outside -32768..32767.
std::optional<std::int16_t> ToInt16(std::string_view text);

// The page's values as engine inputs; nothing when a text does not convert.
std::optional<MomentInputs> ReadMomentPage(const MomentPageTexts& page);

// Writes the inputs into an engine copy.
void WriteEngineInputs(const MomentInputs& inputs, engine::Engine& engine);

// The nine texts that describe one moment, slot 9 always empty: Moon sign,
// its lord, nakshatra, its lord, lagna, tithi as shown, yoga, karana, weekday.
using MomentSlots = std::array<std::string, 10>;

// Computes the moment with the Muhurtha engine copy (ascendant, then Moon)
// and the panchanga, and returns its nine texts. The engine copy keeps the
// moment's inputs and results.
MomentSlots ComputeMoment(const MomentInputs& inputs);

// The positions of the Sun, Moon, Mercury, Venus, Mars, Jupiter and Saturn at
// the moment, each as a compact position text ("05 Leo 17").
std::array<std::string, 7> PlanetPositionsAt(const MomentInputs& inputs);

}  // namespace qra::muhurtha
