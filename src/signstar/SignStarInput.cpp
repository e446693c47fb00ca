/*
 * Checks the texts of a Lagna, Rashi or Nakshatra input window and runs the chosen calculator.
 * CheckBirthInput trims and converts the boxes in a fixed order and stops at the first refusal,
 * filling BirthInputValues as it goes, so only a check without a problem carries all fourteen
 * values. RunSignStarCalculation writes those values into the engine instance that EngineOf picks
 * and runs the ascendant and the Moon. It then takes the lookup key from the engine and loads the
 * matching interpretation into the current sign or nakshatra record that the windows read.
 */
#include "signstar/SignStarInput.h"

#include <cmath>
#include <limits>

#include "engine/CivilDate.h"
#include "engine/Instances.h"
#include "engine/PositionText.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/SignInformation.h"

namespace qra::signstar {
namespace {

constexpr std::string_view kNameMessage = "Please Enter Name";
constexpr std::string_view kZoneMessage = "Please Enter Hour and Minute of Time Zone";
constexpr std::string_view kLonDegMessage = "Please Enter Degree of Longitude";
constexpr std::string_view kLonMinMessage = "Please Enter Minute of Longitude";
constexpr std::string_view kLatDegMessage = "Please Enter Degree of Latitude";
constexpr std::string_view kLatMinMessage = "Please Enter Minute of Latitude";
// A number outside its box's range.
constexpr std::string_view kZoneHourRange = "Please Enter Value Between 0 And 13 in the Hour of Time Zone";
constexpr std::string_view kZoneMinuteRange = "Please Enter Value Between 0 And 59 in the Minute of Time Zone";

// Strips spaces and tabs from both ends; a text of blanks only gives an empty view, which is why
// callers test emptiness after trimming. The view points into the caller's string and must not
// outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

InputProblem Critical(std::string_view message, InputField focus) {
  return InputProblem{std::string(message), ProblemIcon::Critical, focus};
}

// A list text of digits ("1".."31", "1900".."2050", "0".."59").
std::optional<int> ParseListNumber(std::string_view text) {
  const std::string_view digits = Trim(text);
  // Five digits at most keep the value within int (99999 at most); a sign, a fraction or any other
  // character refuses the text, so "-1" and "1.0" give nothing.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

ZoneRule ZoneRuleOf(SignStarKind kind) {
  return kind == SignStarKind::Nakshatra ? ZoneRule::EitherSuffices : ZoneRule::BothRequired;
}

std::optional<std::int16_t> ParseCoordinateNumber(std::string_view text) {
  const std::string_view digits = Trim(text);
  if (digits.empty()) return std::nullopt;
  long value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after every digit, so a long text is refused before it can overflow: "40000" reaches
    // 40000 at its fifth digit and gives nothing, while leading zeros are harmless ("00012" gives
    // 12).
    if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> ParseZoneMagnitude(std::string_view text) {
  const std::optional<double> rounded = engine::RoundedNumber(Trim(text));
  // The negated <= form also refuses a NaN, for which every comparison is false; fabs drops the
  // sign, so "-5" and "5" both give 5.
  if (!rounded || !(std::fabs(*rounded) <= std::numeric_limits<std::int16_t>::max())) return std::nullopt;
  return static_cast<std::int16_t>(std::fabs(*rounded));
}

std::optional<std::string> CheckBirthDate(int month, int day, int year) {
  // The year counts only through its leap flag, so a February 29 depends on IsLeapYear and every
  // other date on month and day alone.
  if (const auto message = engine::ImpossibleDayMessage(month, day, engine::IsLeapYear(year))) {
    return std::string(*message);
  }
  return std::nullopt;
}

BirthInputCheck CheckBirthInput(const BirthInputTexts& texts, ZoneRule zoneRule) {
  BirthInputCheck check;
  BirthInputValues& values = check.values;
  // Each refusal stores the problem and returns a copy of the whole check, so values converted
  // before the refusal travel with it; callers must not read them when problem is set.
  auto refuse = [&check](InputProblem problem) {
    check.problem = std::move(problem);
    return check;
  };

  if (Trim(texts.name).empty()) return refuse(Critical(kNameMessage, InputField::Name));

  // The zone. A blank box is refused unless the rule lets the other one
  // stand alone, in which case the blank one counts as 0.
  const bool hourBlank = Trim(texts.zoneHour).empty();
  const bool minuteBlank = Trim(texts.zoneMinute).empty();
  // Worked case: hour "5" with a blank minute is refused under BothRequired but passes under
  // EitherSuffices with the minute set to 0; two blank boxes are refused under either rule.
  const bool zoneMissing =
      zoneRule == ZoneRule::BothRequired ? (hourBlank || minuteBlank) : (hourBlank && minuteBlank);
  if (zoneMissing) return refuse(Critical(kZoneMessage, InputField::ZoneHour));
  // A zone lies within 13 hours and 59 minutes of Greenwich. A text that is
  // no number gets the zone's message, a number too large its box's range.
  struct ZoneBox {
    const std::string& text;
    bool blank;
    std::int16_t& value;
    int maximum;
    std::string_view rangeMessage;
    InputField field;
  };
  // The boxes bind by reference to the texts and to the fields of check.values, so writing
  // box.value fills the result although the array is const.
  const ZoneBox zoneBoxes[] = {
      {texts.zoneHour, hourBlank, values.zoneHours, kMaxZoneHours, kZoneHourRange, InputField::ZoneHour},
      {texts.zoneMinute, minuteBlank, values.zoneMinutes, engine::kMaxMinutes, kZoneMinuteRange, InputField::ZoneMinute},
  };
  for (const ZoneBox& box : zoneBoxes) {
    // Reached only under EitherSuffices, since BothRequired has already refused any blank box.
    if (box.blank) {
      box.value = 0;
      continue;
    }
    const auto magnitude = ParseZoneMagnitude(box.text);
    if (magnitude && *magnitude <= box.maximum) {
      box.value = *magnitude;
    } else if (engine::RoundedNumber(Trim(box.text))) {
      return refuse(Critical(box.rangeMessage, box.field));
    } else {
      return refuse(Critical(kZoneMessage, box.field));
    }
  }

  // Coordinates of a place on the Earth: a blank box and a text that is no
  // whole number get the box's message, a number out of range its range.
  struct Coordinate {
    const std::string& text;
    std::int16_t& value;
    int maximum;
    std::string_view message;
    std::string_view rangeMessage;
    InputField field;
  };
  const Coordinate coordinates[] = {
      {texts.lonDeg, values.lonDeg, engine::kMaxLongitudeDegrees, kLonDegMessage, engine::kLongitudeDegreesRange,
       InputField::LonDeg},
      {texts.lonMin, values.lonMin, engine::kMaxMinutes, kLonMinMessage, engine::kLongitudeMinutesRange,
       InputField::LonMin},
      {texts.latDeg, values.latDeg, engine::kMaxLatitudeDegrees, kLatDegMessage, engine::kLatitudeDegreesRange,
       InputField::LatDeg},
      {texts.latMin, values.latMin, engine::kMaxMinutes, kLatMinMessage, engine::kLatitudeMinutesRange,
       InputField::LatMin},
  };
  for (const Coordinate& coordinate : coordinates) {
    const auto number = ParseCoordinateNumber(coordinate.text);
    if (number && *number <= coordinate.maximum) {
      coordinate.value = *number;
      continue;
    }
    // engine::AboveRange chooses between the range message and the box's own message for a text
    // that did not pass.
    const bool outOfRange = engine::AboveRange(Trim(coordinate.text), coordinate.maximum);
    return refuse(Critical(outOfRange ? coordinate.rangeMessage : coordinate.message, coordinate.field));
  }

  // The date comes from pick-only lists; a text that is not a date of the
  // lists is refused like an impossible date.
  const auto day = ParseListNumber(texts.day);
  const auto year = ParseListNumber(texts.year);
  const auto hour = ParseListNumber(texts.hour);
  const auto minute = ParseListNumber(texts.minute);
  // monthIndex is zero-based, so 0 gives January; an index outside 0..11 falls to the date message
  // below.
  const int month = texts.monthIndex + 1;
  // The year limit keeps the value within int16 for the cast below; CheckBirthDate then judges the
  // day against the month and leap year.
  if (!day || !year || month < 1 || month > 12 || *day < 1 || *day > 31 || *year > 9999) {
    return refuse(InputProblem{std::string(engine::kDateMessage), ProblemIcon::Information, InputField::None});
  }
  if (auto message = CheckBirthDate(month, *day, *year)) {
    return refuse(InputProblem{std::move(*message), ProblemIcon::Information, InputField::None});
  }
  values.month = static_cast<std::int16_t>(month);
  values.day = static_cast<std::int16_t>(*day);
  values.year = static_cast<std::int16_t>(*year);
  // Hour and minute are never refused: a text that is no list number becomes 0.
  values.hour = static_cast<std::int16_t>(hour.value_or(0));
  values.minute = static_cast<std::int16_t>(minute.value_or(0));

  values.east = texts.east;
  values.south = texts.south;
  values.daylightSaving = texts.daylightSaving;
  return check;
}

engine::Engine& EngineOf(SignStarKind kind) {
  switch (kind) {
    case SignStarKind::Lagna:
      return engine::modLagnaEphemeris();
    case SignStarKind::Rashi:
      return engine::modRashiEphemeris();
    case SignStarKind::Nakshatra:
      break;
  }
  // Nakshatra breaks out of the switch to this return, which also covers a value outside the three
  // kinds.
  return engine::modEphemeris();
}

void WriteEngineInputs(const BirthInputValues& values, engine::Engine& engine) {
  engine.intMonth = values.month;
  engine.intDay = values.day;
  engine.intYear = values.year;
  engine.intHour = values.hour;
  engine.intMinute = values.minute;
  engine.intZoneHours = values.zoneHours;
  engine.intZoneMinutes = values.zoneMinutes;
  engine.intLonDeg = values.lonDeg;
  engine.intLonMin = values.lonMin;
  engine.intLatDeg = values.latDeg;
  engine.intLatMin = values.latMin;
  engine.bEastLongitude = values.east ? 1 : 0;
  engine.bSouthLatitude = values.south ? 1 : 0;
  engine.bDaylightSaving = values.daylightSaving ? 1 : 0;
}

std::string LookupKey(SignStarKind kind, const engine::Engine& engine) {
  switch (kind) {
    case SignStarKind::Lagna: {
      const std::string& text = engine.varAscendantText;
      // The last three characters are the abbreviation LoadLagnaInformation matches; a shorter
      // text is used whole, since size() - 3 would wrap for it.
      return text.size() <= 3 ? text : text.substr(text.size() - 3);
    }
    case SignStarKind::Rashi:
      return engine.varMoonSignName;
    case SignStarKind::Nakshatra:
      break;
  }
  return engine.varNakshatraName;
}

std::string RunSignStarCalculation(SignStarKind kind, const BirthInputValues& values) {
  engine::Engine& engine = EngineOf(kind);
  WriteEngineInputs(values, engine);
  // Inputs are written first, and both calculations run for every kind, the ascendant before the
  // Moon.
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  std::string key = LookupKey(kind, engine);
  switch (kind) {
    case SignStarKind::Lagna:
      LoadLagnaInformation(key);
      break;
    case SignStarKind::Rashi:
      LoadRashiInformation(key);
      break;
    case SignStarKind::Nakshatra:
      // Name is the field the Nakshatra report prints first, under "Nakshatra: ".
      CurrentNakshatraInformation().Name = key;
      LoadNakshatraInformation(key);
      break;
  }
  return key;
}

}  // namespace qra::signstar
