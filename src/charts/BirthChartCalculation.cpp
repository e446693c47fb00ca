#include "charts/BirthChartCalculation.h"

#include <charconv>

#include "charts/ReferenceTables.h"
#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "engine/PositionText.h"

namespace qra::charts {
namespace {

// Sanskrit lagna names in sign order.
constexpr std::array<std::string_view, 12> kLagnaNames = {"Mesha",  "Vrishabha", "Mithuna", "Kataka",
                                                          "Simha",  "Kanya",     "Thula",   "Vrishcika",
                                                          "Dhanush", "Makara",   "Kumbha",  "Meena"};

struct TextCheck {
  BirthChartInputField field;
  const std::string BirthChartInput::*text;
  std::string_view message;       // empty, or not a whole number
  int max;                        // highest value of a coordinate field; -1 for any text
  std::string_view rangeMessage;  // a whole number above max
};

// Checks 1 to 8 in their order.
constexpr std::array<TextCheck, 8> kTextChecks = {{
    {BirthChartInputField::Name, &BirthChartInput::name, "Please Enter Your Name", -1, {}},
    {BirthChartInputField::LatDeg, &BirthChartInput::latDeg, "Please Enter Degree of Latitude", engine::kMaxLatitudeDegrees,
     engine::kLatitudeDegreesRange},
    {BirthChartInputField::LatMin, &BirthChartInput::latMin, "Please Enter Minutes of Latitude", engine::kMaxMinutes,
     "Please Enter Value Between 0 And 59 in the Minutes of Latitude"},
    {BirthChartInputField::LonDeg, &BirthChartInput::lonDeg, "Please Enter Degree of Longitude",
     engine::kMaxLongitudeDegrees, engine::kLongitudeDegreesRange},
    {BirthChartInputField::LonMin, &BirthChartInput::lonMin, "Please Enter Minute of Longitude", engine::kMaxMinutes,
     engine::kLongitudeMinutesRange},
    {BirthChartInputField::City, &BirthChartInput::city, "Please Enter Your City name", -1, {}},
    {BirthChartInputField::State, &BirthChartInput::state, "Please Enter Your State name", -1, {}},
    {BirthChartInputField::Country, &BirthChartInput::country, "Please Enter Your Country name", -1, {}},
}};

BirthChartInputProblem DateProblem(std::string_view message) {
  return {BirthChartInputField::Date, message, false, false};
}

// Number of a list entry: plain decimal digits, no blanks, within lo..hi.
std::optional<int> ListNumber(std::string_view text, int lo, int hi) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;  // the lists have no leading zeros
  return value;
}

std::string NumberOr(std::string_view text, int max) {
  const std::optional<int> n = WholeNumberInRange(text, max);
  return n ? std::to_string(*n) : std::string(engine::TrimBlanks(text));
}

}  // namespace

std::optional<int> WholeNumberInRange(std::string_view text, int max) {
  text = engine::TrimBlanks(text);
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value > max) return std::nullopt;
  return value;
}

std::optional<int> MonthIndex(std::string_view monthName) {
  for (std::size_t i = 0; i < engine::kMonthNames.size(); ++i) {
    if (engine::kMonthNames[i] == monthName) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<BirthChartInputProblem> ValidateBirthChartInput(const BirthChartInput& input, bool latDirectionChosen,
                                                              bool lonDirectionChosen) {
  for (const TextCheck& check : kTextChecks) {
    const std::string& text = input.*check.text;
    const bool bad = text.empty() || (check.max >= 0 && !WholeNumberInRange(text, check.max));
    if (!bad) continue;
    // A whole number outside the range is told the range; anything else gets
    // the field's own message.
    const std::string_view message =
        check.max >= 0 && engine::AboveRange(engine::TrimBlanks(text), check.max) ? check.rangeMessage : check.message;
    return BirthChartInputProblem{check.field, message, false, true};
  }
  if (!latDirectionChosen) {
    return BirthChartInputProblem{BirthChartInputField::LatDirection, "Please Select Direction For The Latitude", true,
                                  false};
  }
  if (!lonDirectionChosen) {
    return BirthChartInputProblem{BirthChartInputField::LonDirection, "Please Select Direction For The Longitude",
                                  true, false};
  }

  const std::optional<int> day = ListNumber(input.day, 1, 31);
  const std::optional<int> month = MonthIndex(input.month);
  const std::optional<int> year = ListNumber(input.year, engine::kFirstListYear, engine::kLastListYear);
  if (!day || !month || !year || !ListNumber(input.hour, 0, 23) || !ListNumber(input.minute, 0, 59)) {
    return DateProblem(engine::kDateMessage);
  }
  // The month's list position is one less than its number. A year divisible
  // by 4 is not always a leap year (1900).
  const int monthNumber = *month + 1;
  if (const auto message = engine::ImpossibleDayMessage(monthNumber, *day, engine::IsLeapYear(*year))) {
    return DateProblem(*message);
  }
  return std::nullopt;
}

std::string_view LagnaNameOf(std::string_view signAbbreviation) {
  const ReferenceTables& tables = InitReferenceTables();
  for (std::size_t i = 0; i < kLagnaNames.size(); ++i) {
    if (tables.strSignAbbrevs[i] == signAbbreviation) return kLagnaNames[i];
  }
  return {};
}

BirthChartBoxes FillChartBoxes(std::string_view lagnaSign, const std::array<std::string, 11>& planetPositions,
                               const std::array<std::string, 11>& planetNames) {
  const ReferenceTables& tables = InitReferenceTables();
  auto signOf = [&](std::string_view abbreviation) -> int {
    for (int i = 0; i < kSignCount; ++i) {
      if (tables.strSignAbbrevs[static_cast<std::size_t>(i)] == abbreviation) return i;
    }
    return -1;
  };
  BirthChartBoxes boxes;
  if (const int lagna = signOf(lagnaSign); lagna >= 0) boxes[static_cast<std::size_t>(lagna)] = "Asc";
  for (std::size_t planet = 0; planet < 9; ++planet) {
    const std::string& position = planetPositions[planet];
    const int sign = position.size() >= 6 ? signOf(std::string_view(position).substr(3, 3)) : -1;
    if (sign < 0) continue;
    std::string& box = boxes[static_cast<std::size_t>(sign)];
    if (!box.empty()) box += "\r\n";
    box += planetNames[planet];
  }
  return boxes;
}

BirthChartHeader HeaderOf(const BirthChartInput& in) {
  auto trimmed = [](const std::string& s) { return std::string(engine::TrimBlanks(s)); };
  BirthChartHeader h;
  h.name = trimmed(in.name);
  h.dateOfBirth = trimmed(in.day) + " " + trimmed(in.month) + " " + trimmed(in.year);
  const std::optional<int> minute = WholeNumberInRange(in.minute, engine::kMaxMinutes);
  h.timeOfBirth = trimmed(in.hour) + ":" +
                  (minute ? (*minute < 10 ? "0" : "") + std::to_string(*minute) : trimmed(in.minute));
  const std::string degree(engine::kDegreeSign);
  h.latitude = NumberOr(in.latDeg, engine::kMaxLatitudeDegrees) + degree + " " + NumberOr(in.latMin, engine::kMaxMinutes) + "' " +
               (in.north ? "North" : "South");
  h.longitude = NumberOr(in.lonDeg, engine::kMaxLongitudeDegrees) + degree + " " + NumberOr(in.lonMin, engine::kMaxMinutes) + "' " +
                (in.east ? "East" : "West");
  h.city = trimmed(in.city);
  h.state = trimmed(in.state);
  h.country = trimmed(in.country);
  return h;
}

void WriteEngineInputs(const BirthChartInput& in, engine::Engine& e) {
  auto number = [](const std::string& text, int max) {
    return static_cast<std::int16_t>(WholeNumberInRange(text, max).value_or(0));
  };
  e.strBirthName = in.name;
  e.intMonth = static_cast<std::int16_t>(MonthIndex(in.month).value_or(0) + 1);
  e.intDay = static_cast<std::int16_t>(ListNumber(in.day, 1, 31).value_or(1));
  e.intYear = static_cast<std::int16_t>(
      ListNumber(in.year, engine::kFirstListYear, engine::kLastListYear).value_or(engine::kFirstListYear));
  e.intHour = static_cast<std::int16_t>(ListNumber(in.hour, 0, 23).value_or(0));
  e.intMinute = static_cast<std::int16_t>(ListNumber(in.minute, 0, 59).value_or(0));
  if (const std::optional<ZoneValues> zone = ZoneValuesForIndex(in.zoneIndex)) ApplyZoneValues(e, *zone);
  e.intLonDeg = number(in.lonDeg, engine::kMaxLongitudeDegrees);
  e.intLonMin = number(in.lonMin, engine::kMaxMinutes);
  e.intLatDeg = number(in.latDeg, engine::kMaxLatitudeDegrees);
  e.intLatMin = number(in.latMin, engine::kMaxMinutes);
  e.bEastLongitude = in.east ? 1 : 0;
  e.bSouthLatitude = in.north ? 0 : 1;
  e.bDaylightSaving = in.daylightSaving ? 1 : 0;
  e.strBirthCity = std::string(engine::TrimBlanks(in.city));
  e.strBirthState = std::string(engine::TrimBlanks(in.state));
  e.strBirthCountry = std::string(engine::TrimBlanks(in.country));
}

BirthChart CalculateBirthChart(const BirthChartInput& input, engine::Engine& e) {
  WriteEngineInputs(input, e);
  e.CalculateAscendantAndMC();
  e.CalculateMoon();
  e.CalculatePlanetPositions();

  BirthChart chart;
  const std::string& ayanamsha = e.varAyanamshaText;
  chart.varAyanamshaDisplay = ayanamsha.empty() ? std::string() : ayanamsha.substr(1);
  chart.strLookupSign = std::string(engine::LastChars(e.varAscendantText, 3));
  chart.strLagnaName = std::string(LagnaNameOf(chart.strLookupSign));
  chart.strLookupNakshatra = e.varNakshatraName;
  chart.strRashiName = e.varMoonSignName;
  if (const auto lord = LookupNakshatraLord(chart.strLookupSign, chart.strLookupNakshatra)) {
    chart.strSegmentLord = std::string(lord->strSegmentLord);
    chart.strSegmentPadaCount = std::string(lord->strSegmentPadaCount);
  }
  chart.planetPositions = e.strPlanetPositions;
  chart.boxes = FillChartBoxes(chart.strLookupSign, e.strPlanetPositions, e.strPlanetNamesSanskrit);
  return chart;
}

}  // namespace qra::charts
