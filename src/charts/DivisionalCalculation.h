#pragma once
// The divisional-chart calculator without its windows: the input checks of
// its input window (ValidateInput's table; its key filters are the shared
// ones of shell/KeyJudgement.h), the engine inputs
// written from the input, and every text that the calculation puts into the
// divisional chart window (birth details, vedic details, planet list, rashi
// chart boxes, the 84 divisional boxes).
//
// The window code reads its controls into DivisionalInput, asks
// CheckDivisionalInput, and after the engine has run copies the texts of
// DivisionalResult into its labels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charts/Divisional_chart.h"

namespace qra::engine {
class Engine;
}

namespace qra::charts {

// ---- the input ---------------------------------------------------------------

// The input window's controls as the calculation reads them.
struct DivisionalInput {
  std::string txtName;
  int cboMonthIndex = 0;  // 0 = January
  int cboDateIndex = 0;   // 0 = day 1
  std::string cboYearText = "1900";
  std::string cboHHText = "0";
  std::string cboMMText = "0";
  int cmbTimeZoneIndex = kGreenwichZoneIndex;
  bool chkDST = false;
  std::string txtLonD, txtLonM;
  bool optLongEast = true;  // optLong(0) "East", else optLong(1) "West"
  std::string txtLatD, txtLatM;
  bool optLatSouth = false;  // optLat(1) "South", else optLat(0) "North"
  std::string txtMCity, txtMState, txtMCountry;
};

// The fields ValidateInput may send the focus back to.
enum class InputField { txtName, txtLonD, txtLonM, txtLatD, txtLatM };

struct InputProblem {
  std::string_view message;
  bool critical = true;                // critical icon, else information
  std::optional<InputField> focus;     // empty: the focus stays where it is
};

// A coordinate box's number: the text without leading and trailing blanks,
// made of digits only ("007" is 7). Anything else (empty, a sign, letters,
// blanks inside, pasted text) has no number.
std::optional<int> CoordinateNumber(std::string_view text);

// ValidateInput's checks in order; the first failure, or nullopt when the
// input may be calculated. Coordinates must be whole numbers within 0..179,
// 0..59, 0..89, 0..59. A day that the month does not have is refused, 29
// February included in every year that is not a leap year (1900 too).
std::optional<InputProblem> CheckDivisionalInput(const DivisionalInput& input);

// Writes the birth data into the divisional engine instance: name, date, time,
// the zone magnitudes of its varZoneHoursWest / varZoneMinutesWest (which the
// caller's zone calculation has set), coordinates and the three flags. Only
// for input that CheckDivisionalInput accepted.
void WriteDivisionalEngineInputs(const DivisionalInput& input, engine::Engine& engine);

// CalculateAscendantAndMC, CalculateMoon, CalculatePlanetPositions.
void RunDivisionalEngine(engine::Engine& engine);

// ---- the texts of the chart window -------------------------------------------

// "Aries (Mesha)" .. "Pisces (Meena)" for the last three characters of the
// ascendant text (blanks removed); nullopt when they are no abbreviation.
std::optional<std::string_view> LagnaText(std::string_view varAscendantText);

// The rashi chart boxes Aries..Pisces: CR LF and the Sanskrit name of each of
// Sun..Saturn in its sign, then Rahu in its sign and Ketu six signs on.
std::array<std::string, kSignCount> RashiChartBoxes(const Divisional_chart::PlanetPositions& varPlanetPositions);

// Full English month name, 1 = "January"; empty outside 1..12.
std::string_view MonthName(int month);

struct DivisionalResult {
  std::string lblName, lblDOB, lblTOB, lblLatitude, lblLongitude, lblCity, lblState, lblCountry;
  std::array<std::string, Divisional_chart::kPlanetCount> Planet;
  std::string lblAyanamsha;
  std::array<std::string, kSignCount> rashiBoxes;  // lblAries .. lblPisces
  std::optional<std::string> lblLagna;             // empty: keeps its caption
  std::string lblNakshatra, lblLagnaPosition, lblRashi;
  std::optional<std::string> lblLord, lblPada;     // empty: keep their captions
  Divisional_chart::ChartBoxes lblPlanet;          // the seven divisional charts
};

// Everything the calculation shows, from the input and the engine's results.
DivisionalResult MakeDivisionalResult(const DivisionalInput& input, const engine::Engine& engine);

}  // namespace qra::charts
