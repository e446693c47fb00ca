#include "muhurtha/MuhurthaDriver.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "engine/Instances.h"
#include "muhurtha/MuhurthaValidation.h"

namespace qra::muhurtha {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int16_t> ToInt16(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  bool anyDigit = false;
  bool point = false;
  for (char c : number) {
    if (IsDigit(c)) {
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit || number.size() > 64) return std::nullopt;
  std::string digits(number);
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Halves to even, whatever rounding mode the process is in.
  const int savedMode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(negative ? -magnitude : magnitude);
  std::fesetround(savedMode);
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

std::optional<MomentInputs> ReadMomentPage(const MomentPageTexts& page) {
  MomentInputs inputs;
  if (page.monthIndex < 0 || page.monthIndex > 11) return std::nullopt;
  inputs.month = static_cast<std::int16_t>(page.monthIndex + 1);
  const struct {
    const std::string& text;
    std::int16_t& value;
  } fields[] = {
      {page.day, inputs.day},       {page.year, inputs.year},     {page.hour, inputs.hour},
      {page.minute, inputs.minute}, {page.lonDeg, inputs.lonDeg}, {page.lonMin, inputs.lonMin},
      {page.latDeg, inputs.latDeg}, {page.latMin, inputs.latMin},
  };
  for (const auto& field : fields) {
    const auto value = ToInt16(field.text);
    if (!value) return std::nullopt;
    field.value = *value;
  }
  const auto zoneHour = ToInt16(page.zoneHour);
  const auto zoneMinute = ToInt16(page.zoneMinute);
  if (!zoneHour || !zoneMinute || *zoneHour == std::numeric_limits<std::int16_t>::min() ||
      *zoneMinute == std::numeric_limits<std::int16_t>::min()) {
    return std::nullopt;
  }
  inputs.zoneHours = static_cast<std::int16_t>(std::abs(*zoneHour));
  inputs.zoneMinutes = static_cast<std::int16_t>(std::abs(*zoneMinute));
  inputs.zoneHoursWest = *zoneHour;
  inputs.zoneMinutesWest = *zoneHour < 0 ? -inputs.zoneMinutes : inputs.zoneMinutes;
  inputs.east = page.east;
  inputs.south = page.south;
  inputs.daylightSaving = page.daylightSaving;
  return inputs;
}

void WriteEngineInputs(const MomentInputs& inputs, engine::Engine& engine) {
  engine.intMonth = inputs.month;
  engine.intDay = inputs.day;
  engine.intYear = inputs.year;
  engine.intZoneHours = inputs.zoneHours;
  engine.intZoneMinutes = inputs.zoneMinutes;
  engine.intHour = inputs.hour;
  engine.intMinute = inputs.minute;
  engine.intLonDeg = inputs.lonDeg;
  engine.intLonMin = inputs.lonMin;
  engine.intLatDeg = inputs.latDeg;
  engine.intLatMin = inputs.latMin;
  engine.bDaylightSaving = inputs.daylightSaving ? 1 : 0;
  engine.bEastLongitude = inputs.east ? 1 : 0;
  engine.bSouthLatitude = inputs.south ? 1 : 0;
  engine.varZoneHoursWest = inputs.zoneHoursWest;
  engine.varZoneMinutesWest = inputs.zoneMinutesWest;
}

MomentSlots ComputeMoment(const MomentInputs& inputs) {
  engine::Engine& engine = engine::modMuhurthaEphemeris();
  WriteEngineInputs(inputs, engine);
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  MomentSlots moment;
  moment[0] = engine.varMoonSignName;
  moment[1] = engine.MoonSignLord;
  moment[2] = engine.varNakshatraName;
  moment[3] = engine.NakshatraLordName;
  moment[4] = engine.varAscendantText;
  return moment;
}

std::array<std::string, 7> PlanetPositionsAt(const MomentInputs& inputs) {
  // The divisional copy's planet routine, run on an engine of its own kind
  // so that no calculator's copy is touched.
  engine::Engine engine(engine::EngineKind::Divisional);
  WriteEngineInputs(inputs, engine);
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  engine.CalculatePlanetPositions();
  std::array<std::string, 7> positions;
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = engine.varPlanetPositions[i];
  return positions;
}

}  // namespace qra::muhurtha
