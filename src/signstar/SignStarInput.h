#pragma once
// The birth data of the Lagna, Rashi and Nakshatra input windows: checking
// the typed texts, turning them into the fourteen engine inputs, and the
// calculation that fills the current interpretation record.
//
// The windows hand the texts of their boxes and lists over as they stand:
//
//   BirthInputTexts texts{...};
//   const BirthInputCheck check = CheckBirthInput(texts, ZoneRuleOf(SignStarKind::Lagna));
//   if (check.problem) { show check.problem->message, focus check.problem->focus; return; }
//   RunSignStarCalculation(SignStarKind::Lagna, check.values);
//
// Every number field is converted here: a text that does not convert is
// refused with the message of its field, a number outside its range
// (latitude 0..89 degrees, longitude 0..179 degrees, minutes 0..59, zone
// 0..13 hours and 0..59 minutes) with a message naming the range ("Please
// Enter Value Between 0 And 13 in the Hour of Time Zone"), so the engine
// always gets all fourteen inputs of this calculation, for a place and zone
// that exist.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qra::engine {
class Engine;
}

namespace qra::signstar {

enum class SignStarKind { Lagna, Rashi, Nakshatra };

// The texts of one input window, untrimmed.
struct BirthInputTexts {
  std::string name;           // txtName
  int monthIndex = 0;         // cboMonth list index, 0 = January
  std::string day = "1";      // cboDate text
  std::string year = "1900";  // cboYear text
  std::string hour = "0";     // cboHH text
  std::string minute = "0";   // cboMM text
  std::string zoneHour;       // txtZoneHour
  std::string zoneMinute;     // txtZoneMinute
  std::string lonDeg;         // txtLonD
  std::string lonMin;         // txtLonM
  std::string latDeg;         // txtLatD
  std::string latMin;         // txtLatM
  bool east = true;           // optLong(0) "East" chosen
  bool south = false;         // optLat(1) "South" chosen
  bool daylightSaving = false;  // chkDST
};

// The fourteen engine inputs of one calculation.
struct BirthInputValues {
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t year = 1900;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t zoneHours = 0;    // magnitude
  std::int16_t zoneMinutes = 0;  // magnitude
  std::int16_t lonDeg = 0;
  std::int16_t lonMin = 0;
  std::int16_t latDeg = 0;
  std::int16_t latMin = 0;
  bool east = true;
  bool south = false;
  bool daylightSaving = false;
  friend bool operator==(const BirthInputValues&, const BirthInputValues&) = default;
};

// The largest value of the zone's hour box; the coordinate boxes take the
// limits of engine/CivilDate.h.
inline constexpr int kMaxZoneHours = 13;

// How the zone boxes are required: the Lagna and Rashi windows want both, the
// Nakshatra window one of them (the other blank box counts as 0).
enum class ZoneRule { BothRequired, EitherSuffices };
ZoneRule ZoneRuleOf(SignStarKind kind);

// The box a refused entry sends the focus to.
enum class InputField { None, Name, ZoneHour, ZoneMinute, LonDeg, LonMin, LatDeg, LatMin };

enum class ProblemIcon { Information, Critical };

struct InputProblem {
  std::string message;
  ProblemIcon icon = ProblemIcon::Critical;
  InputField focus = InputField::None;  // None: the focus stays where it is
  friend bool operator==(const InputProblem&, const InputProblem&) = default;
};

struct BirthInputCheck {
  std::optional<InputProblem> problem;  // the first problem found, if any
  BirthInputValues values;              // complete only when there is no problem
};

// The checks in their order: name, zone (hours, then minutes), longitude
// degrees and minutes, latitude degrees and minutes, then the date. An
// out-of-range zone minute sends the focus to the minute box.
BirthInputCheck CheckBirthInput(const BirthInputTexts& texts, ZoneRule zoneRule);

// The date check of every input window, with the Gregorian leap years of
// engine/CivilDate.h (1900 is not one). Returns the message for an impossible date, else nothing.
std::optional<std::string> CheckBirthDate(int month, int day, int year);

// Number conversions of the input boxes; nothing for a text that is refused.
// Degrees and minutes of latitude and longitude: digits only (blanks around
// them allowed), at most 32767.
std::optional<std::int16_t> ParseCoordinateNumber(std::string_view text);
// A zone box: a number with an optional sign and decimal fraction; its
// magnitude rounded to a whole number, halves to even ("5.5" 6, "4.5" 4,
// "-5" 5). A blank box gives nothing too.
std::optional<std::int16_t> ParseZoneMagnitude(std::string_view text);

// The engine instance a calculator writes and runs.
engine::Engine& EngineOf(SignStarKind kind);

// Writes the fourteen inputs into the engine.
void WriteEngineInputs(const BirthInputValues& values, engine::Engine& engine);

// The lookup key a calculator takes from its engine after a run: the last
// three characters of the ascendant text (Lagna), the Moon sign name
// (Rashi), the nakshatra name (Nakshatra).
std::string LookupKey(SignStarKind kind, const engine::Engine& engine);

// Writes the inputs into the calculator's engine, runs the ascendant and the
// Moon, and looks the key up: CurrentSignInformation for Lagna and Rashi;
// for Nakshatra the key goes into CurrentNakshatraInformation().Name first.
// Returns the key.
std::string RunSignStarCalculation(SignStarKind kind, const BirthInputValues& values);

}  // namespace qra::signstar
