#include "charts/DivisionalCalculation.h"

#include <charconv>

#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "engine/PositionText.h"

namespace qra::charts {
namespace {

constexpr std::string_view kNameMissing = "Please Enter Name";
// The minutes' messages have two blanks before "Minute".
constexpr std::string_view kLonMinRange = "Please Enter Value Between 0 And 59 in the  Minute of Longitude";
constexpr std::string_view kLatMinRange = "Please Enter Value Between 0 And 59 in the  Minute of Latitude";

constexpr std::string_view kDegree = "\xC2\xB0";

std::string_view Trim(std::string_view text) { return engine::TrimBlanks(text); }

// A list text that holds a whole number (the lists hold nothing else).
int ListNumber(std::string_view text) {
  text = Trim(text);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::int16_t Int16(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

std::optional<int> CoordinateNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<InputProblem> CheckDivisionalInput(const DivisionalInput& input) {
  if (Trim(input.txtName).empty()) return InputProblem{kNameMissing, true, InputField::txtName};

  struct Coordinate {
    const std::string& text;
    int maximum;
    std::string_view message;
    InputField field;
  };
  const Coordinate coordinates[] = {
      {input.txtLonD, engine::kMaxLongitudeDegrees, engine::kLongitudeDegreesRange, InputField::txtLonD},
      {input.txtLonM, engine::kMaxMinutes, kLonMinRange, InputField::txtLonM},
      {input.txtLatD, engine::kMaxLatitudeDegrees, engine::kLatitudeDegreesRange, InputField::txtLatD},
      {input.txtLatM, engine::kMaxMinutes, kLatMinRange, InputField::txtLatM},
  };
  for (const Coordinate& c : coordinates) {
    const std::optional<int> number = CoordinateNumber(c.text);
    if (!number || *number > c.maximum) return InputProblem{c.message, true, c.field};
  }

  const int month = input.cboMonthIndex + 1;
  const int day = input.cboDateIndex + 1;
  const int year = ListNumber(input.cboYearText);
  if (const auto message = engine::ImpossibleDayMessage(month, day, engine::IsLeapYear(year))) {
    return InputProblem{*message, false, std::nullopt};
  }
  return std::nullopt;
}

void WriteDivisionalEngineInputs(const DivisionalInput& input, engine::Engine& engine) {
  engine.intMonth = Int16(input.cboMonthIndex + 1);
  engine.intDay = Int16(input.cboDateIndex + 1);
  engine.intYear = Int16(ListNumber(input.cboYearText));
  engine.intHour = Int16(ListNumber(input.cboHHText));
  engine.intMinute = Int16(ListNumber(input.cboMMText));
  engine.intZoneHours = Int16(engine.varZoneHoursWest < 0 ? -engine.varZoneHoursWest : engine.varZoneHoursWest);
  engine.intZoneMinutes =
      Int16(engine.varZoneMinutesWest < 0 ? -engine.varZoneMinutesWest : engine.varZoneMinutesWest);
  engine.intLonDeg = Int16(CoordinateNumber(input.txtLonD).value_or(0));
  engine.intLonMin = Int16(CoordinateNumber(input.txtLonM).value_or(0));
  engine.intLatDeg = Int16(CoordinateNumber(input.txtLatD).value_or(0));
  engine.intLatMin = Int16(CoordinateNumber(input.txtLatM).value_or(0));
  engine.bEastLongitude = input.optLongEast ? 1 : 0;
  engine.bSouthLatitude = input.optLatSouth ? 1 : 0;
  engine.bDaylightSaving = input.chkDST ? 1 : 0;
}

void RunDivisionalEngine(engine::Engine& engine) {
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  engine.CalculatePlanetPositions();
}

std::optional<std::string_view> LagnaText(std::string_view varAscendantText) {
  static constexpr std::array<std::string_view, kSignCount> kLagna = {
      "Aries (Mesha)",       "Taurus (Vrishabha)",    "Gemini (Mithuna)",   "Cancer (Kataka)",
      "Leo (Simha)",         "Virgo (Kanya)",         "Libra (Thula)",      "Scorpio (Vrishcika)",
      "Sagittarius (Dhanush)", "Capricorn (Makara)", "Aquarius (Kumbha)", "Pisces (Meena)"};
  const std::string_view key = Trim(engine::LastChars(varAscendantText, 3));
  const auto& abbrevs = Divisional_chart::Tables().strSignAbbrevs;
  for (std::size_t k = 0; k < abbrevs.size(); ++k) {
    if (abbrevs[k] == key) return kLagna[k];
  }
  return std::nullopt;
}

std::array<std::string, kSignCount> RashiChartBoxes(const Divisional_chart::PlanetPositions& varPlanetPositions) {
  const auto& tables = Divisional_chart::Tables();
  auto signOf = [&](const std::string& position) -> std::optional<std::size_t> {
    if (position.size() < 6) return std::nullopt;
    const std::string_view abbrev = std::string_view(position).substr(3, 3);
    for (std::size_t k = 0; k < tables.strSignAbbrevs.size(); ++k) {
      if (tables.strSignAbbrevs[k] == abbrev) return k;
    }
    return std::nullopt;
  };
  std::array<std::string, kSignCount> boxes;
  auto append = [&](std::size_t sign, std::string_view name) {
    boxes[sign] += "\r\n";
    boxes[sign] += name;
  };
  for (std::size_t i = 0; i <= 6; ++i) {
    if (auto sign = signOf(varPlanetPositions[i])) append(*sign, tables.strPlanetShortNames[i]);
  }
  // The nodes face each other: Ketu goes six signs on from Rahu.
  if (auto rahu = signOf(varPlanetPositions[7])) {
    append(*rahu, tables.strPlanetShortNames[7]);
    append((*rahu + 6) % kSignCount, tables.strPlanetShortNames[8]);
  }
  return boxes;
}

std::string_view MonthName(int month) {
  if (month < 1 || month > 12) return {};
  return engine::kMonthNames[static_cast<std::size_t>(month - 1)];
}

DivisionalResult MakeDivisionalResult(const DivisionalInput& input, const engine::Engine& engine) {
  auto number = [](int value) { return std::to_string(value); };
  auto angle = [&](int degrees, int minutes) {
    return number(degrees) + std::string(kDegree) + " " + number(minutes) + "'";
  };

  DivisionalResult r;
  r.lblName = engine.strBirthName;
  r.lblDOB = std::string(MonthName(engine.intMonth)) + "/" + number(engine.intDay) + "/" + number(engine.intYear);
  r.lblTOB = number(engine.intHour) + ":" + number(engine.intMinute);
  r.lblLatitude = angle(engine.intLatDeg, engine.intLatMin);
  r.lblLongitude = angle(engine.intLonDeg, engine.intLonMin);
  r.lblCity = input.txtMCity;
  r.lblState = input.txtMState;
  r.lblCountry = input.txtMCountry;
  r.Planet = engine.varPlanetPositions;
  r.lblAyanamsha = engine.varAyanamshaText;
  r.rashiBoxes = RashiChartBoxes(engine.varPlanetPositions);
  if (auto lagna = LagnaText(engine.varAscendantText)) r.lblLagna = std::string(*lagna);
  r.lblNakshatra = engine.varNakshatraName;
  r.lblLagnaPosition = engine::CompactPosition(engine.varAscendantText);
  r.lblRashi = engine.varMoonSignName;
  if (auto segment = Divisional_chart::LookupLordAndPada(r.lblNakshatra, r.lblRashi)) {
    r.lblLord = std::string(segment->strSegmentLord);
    r.lblPada = std::string(segment->strSegmentPadaCount);
  }
  r.lblPlanet = Divisional_chart::DrawAllCharts(engine.varPlanetPositions);
  return r;
}

}  // namespace qra::charts
