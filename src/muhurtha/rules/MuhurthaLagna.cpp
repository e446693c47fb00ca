#include "muhurtha/rules/MuhurthaLagna.h"

#include <array>
#include <cstdlib>

#include "engine/Names.h"

namespace qra::muhurtha {
namespace {

// Minutes of the day at which the table starts for each month.
constexpr std::array<int, 12> kMonthStartMinutes = {726, 850, 996, 1086, 1208, 1327, 6, 126, 250, 366, 491, 604};

struct LagnaRange {
  int first;  // both bounds belong to the range
  int last;
  std::int16_t number;
  std::string_view abbreviation;
  std::string_view tenthSign;
  std::string_view name;
};

constexpr std::array<LagnaRange, 13> kLagnaRanges = {{
    {77, 181, 1, "Ari", "Cap", "Mesha"},
    {182, 302, 2, "Tau", "Aqu", "Vrishabha"},
    {303, 434, 3, "Gem", "Pis", "Mithuna"},
    {435, 566, 4, "Can", "Ari", "Kataka"},
    {567, 691, 5, "Leo", "Tau", "Simha"},
    {692, 818, 6, "Vir", "Gem", "Kanya"},
    {819, 949, 7, "Lib", "Can", "Thula"},
    {950, 1083, 8, "Sco", "Leo", "Vrischika"},
    {1084, 1208, 9, "Sag", "Vir", "Dhanus"},
    {1209, 1319, 10, "Cap", "Lib", "Makara"},
    {1320, 1419, 11, "Aqu", "Sco", "Kumbha"},
    {1420, 1440, 12, "Pis", "Sag", "Meena"},
    {0, 76, 12, "Pis", "Sag", "Meena"},
}};

constexpr std::array<std::string_view, 7> kPlanetNames = {"Sun", "Moon", "Mercury", "Venus",
                                                          "Mars", "Jupiter", "Saturn"};
constexpr int kJupiter = 5;

constexpr std::array<std::string_view, 12> kLagnaNames = {"Mesha", "Vrishabha", "Mithuna", "Kataka",
                                                          "Simha", "Kanya",     "Thula",   "Vrischika",
                                                          "Dhanus", "Makara",   "Kumbha",  "Meena"};

// The sign abbreviation shown by a position text, compared whole: an empty
// abbreviation never matches.
bool ShowsSign(std::string_view positionText, std::string_view abbreviation) {
  return !abbreviation.empty() && SignPartOfPosition(positionText) == abbreviation;
}

}  // namespace

int SignOfName(std::string_view name) {
  const auto& moonSigns = engine::MoonSignNames(engine::EngineKind::Muhurtha);
  const auto& lagnas = engine::MuhurthaAscendantNames();
  for (int i = 0; i < engine::kSignCount; ++i) {
    if (moonSigns[static_cast<std::size_t>(i)] == name || lagnas[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::array<std::string, 7> PlanetPositionsAt(const engine::Engine& moment, int zoneHoursWest, int zoneMinutesWest) {
  engine::Engine chart(engine::EngineKind::Divisional);
  chart.intMonth = moment.intMonth;
  chart.intDay = moment.intDay;
  chart.intYear = moment.intYear;
  chart.intHour = moment.intHour;
  chart.intMinute = moment.intMinute;
  chart.intZoneHours = moment.intZoneHours;
  chart.intZoneMinutes = moment.intZoneMinutes;
  chart.intLonDeg = moment.intLonDeg;
  chart.intLonMin = moment.intLonMin;
  chart.intLatDeg = moment.intLatDeg;
  chart.intLatMin = moment.intLatMin;
  chart.bEastLongitude = moment.bEastLongitude;
  chart.bSouthLatitude = moment.bSouthLatitude;
  chart.bDaylightSaving = moment.bDaylightSaving;
  chart.varZoneHoursWest = zoneHoursWest;
  chart.varZoneMinutesWest = zoneMinutesWest;
  chart.CalculateAscendantAndMC();
  chart.CalculateMoon();
  chart.CalculatePlanetPositions();
  std::array<std::string, 7> positions;
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = chart.varPlanetPositions[i];
  return positions;
}

void CalculateMuhurthaLagna(MuhurthaContext& context) {
  MuhurthaLagnaResults& lagna = context.lagna;
  lagna.strMuhurthaPlanetTexts = {};
  for (std::size_t i = 0; i < kPlanetNames.size(); ++i) {
    lagna.strMuhurthaPlanetTexts[i] = context.strMuhurthaPlanetPositions[i];
  }

  const int k = MonthIndex(context.strMuhurthaMonth);
  if (k >= 0) {
    int m = kMonthStartMinutes[static_cast<std::size_t>(k)] + 4 * k + 60 * context.intMuhurthaHour +
            context.intMuhurthaMinute;
    if (m > 1440) m -= 1440;
    for (const LagnaRange& range : kLagnaRanges) {
      if (m >= range.first && m <= range.last) {
        lagna.intMuhurthaLagnaNumber = range.number;
        lagna.strMuhurthaLagnaAbbrev = range.abbreviation;
        lagna.strTenthSignAbbrev = range.tenthSign;
        lagna.strMuhurthaLagnaName = range.name;
        break;
      }
    }
  }

  lagna.strTenthHousePlanets.clear();
  for (std::size_t i = 0; i < kPlanetNames.size(); ++i) {
    if (ShowsSign(lagna.strMuhurthaPlanetTexts[i], lagna.strTenthSignAbbrev)) {
      lagna.strTenthHousePlanets.emplace_back(kPlanetNames[i]);
    }
  }
  lagna.strTenthHousePlanets.emplace_back();
  lagna.strTenthHousePlanets.emplace_back();

  lagna.bJupiterRising = ShowsSign(lagna.strMuhurthaPlanetTexts[kJupiter], lagna.strMuhurthaLagnaAbbrev);
}

std::int16_t CalculateLagnaDistance(MuhurthaContext& context) {
  const std::string& birth = context.strBirthResults[kSlotLagna];
  const std::string& chosen = context.strMuhurthaResults[kSlotLagna];
  std::int16_t distance = 0;
  int start = 0;
  for (int i = 0; i < 12; ++i) {
    if (birth == kLagnaNames[static_cast<std::size_t>(i)]) start = i + 1;
  }
  // Forward from the sign after the birth lagna, round to the birth lagna itself.
  for (int step = 0; step < 12; ++step) {
    ++distance;
    if (chosen == kLagnaNames[static_cast<std::size_t>((start + step) % 12)]) break;
  }
  context.lagna.intLagnaDistance = distance;
  return distance;
}

void CheckJupiterInNinthHouse(MuhurthaContext& context) {
  MuhurthaLagnaResults& lagna = context.lagna;
  const int jupiterSign = engine::SignIndexFromAbbreviation(SignPartOfPosition(lagna.strMuhurthaPlanetTexts[kJupiter]));
  lagna.bJupiterNinthHouse = jupiterSign >= 0 && std::abs(jupiterSign + 1 - lagna.intMuhurthaLagnaNumber) == 9;
}

}  // namespace qra::muhurtha
