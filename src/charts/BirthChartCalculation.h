#pragma once
// The birth-chart (Janam Kundali) calculation: the checks of the input
// window, the engine run for one chart, and what the chart window shows of
// it (the derived texts, the position list, the chart boxes and the header).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "charts/BirthChartFile.h"

namespace qra::engine {
class Engine;
}

namespace qra::charts {

// A field the input checks point at.
enum class BirthChartInputField {
  Name,
  LatDeg,
  LatMin,
  LonDeg,
  LonMin,
  City,
  State,
  Country,
  LatDirection,
  LonDirection,
  Date,
};

struct BirthChartInputProblem {
  BirthChartInputField field;
  std::string_view message;
  bool critical = false;  // critical icon, else information
  bool focusField = false;  // the focus goes back to the field
};

// The checks of the input window, in their order; the first that fails is
// returned, nullopt when the chart can be calculated:
//  1..8  name, latitude degrees and minutes, longitude degrees and minutes,
//        city, state, country: empty (a blank is not empty); a coordinate
//        field that is not a whole number fails with the field's own message
//        too, a whole number above its range with a message naming the range
//        ("Please Enter Value Between 0 And 89 in the Degree of Latitude");
//  9, 10 no latitude or longitude direction chosen (critical icon);
//  11..13 a day that the month does not have: 29 February only in a leap
//        year of the Gregorian calendar ("Please Enter Correct Date Or
//        Month!"), the 31st of April, June, September or November ("Please
//        Enter Correct Date Or Month !"). Day, month, year, hour and minute
//        texts that are no entries of their lists fail as impossible dates
//        as well.
std::optional<BirthChartInputProblem> ValidateBirthChartInput(const BirthChartInput& input,
                                                              bool latDirectionChosen = true,
                                                              bool lonDirectionChosen = true);

// A coordinate field's value: a whole number 0..max written in digits,
// blanks around it allowed; nullopt otherwise.
std::optional<int> WholeNumberInRange(std::string_view text, int max);

// List position of a month name of engine::kMonthNames (0 = January), or
// nullopt.
std::optional<int> MonthIndex(std::string_view monthName);

// Sanskrit name of the lagna sign for a sign abbreviation ("Ari" ->
// "Mesha"); empty when the text is no abbreviation (exact comparison).
std::string_view LagnaNameOf(std::string_view signAbbreviation);

// The texts of the twelve chart boxes, box i for sign i: "Asc" in the
// lagna's sign, then the planets Sun .. Ketu of that sign one per line
// (lines joined by CR LF), by their Sanskrit names. A position whose
// characters 4 to 6 are no sign abbreviation leaves its planet out.
using BirthChartBoxes = std::array<std::string, 12>;
BirthChartBoxes FillChartBoxes(std::string_view lagnaSign, const std::array<std::string, 11>& planetPositions,
                               const std::array<std::string, 11>& planetNames);

// What the chart window shows after the prefixes "Name: ", "Date of Birth: ",
// "Time of Birth: ", "Latitude: ", "Longitude: ", "City: ", "State: ",
// "Country: " (e.g. "5 March 1980", "7:05", "28° 36' North").
struct BirthChartHeader {
  std::string name;
  std::string dateOfBirth;
  std::string timeOfBirth;
  std::string latitude;
  std::string longitude;
  std::string city;
  std::string state;
  std::string country;
};
BirthChartHeader HeaderOf(const BirthChartInput& input);

// One calculated chart.
struct BirthChart {
  std::string varAyanamshaDisplay;  // the ayanamsha without its minus sign
  std::string strLookupSign;        // the lagna's sign abbreviation
  std::string strLagnaName;         // "Mesha" .. "Meena", or empty
  std::string strLookupNakshatra;   // the Moon's nakshatra
  std::string strRashiName;         // the Moon sign
  std::string strSegmentLord;       // lord of the nakshatra, or empty
  std::string strSegmentPadaCount;  // its pada count, or empty
  // Compact positions of Sun .. Ketu, Ascendant, Midheaven.
  std::array<std::string, 11> planetPositions;
  BirthChartBoxes boxes;
};

// Writes a checked input into a chart engine instance: the fourteen inputs,
// the name (as typed) and the place (trimmed), and the zone values.
void WriteEngineInputs(const BirthChartInput& input, engine::Engine& engine);

// Runs the engine for a checked input (ValidateBirthChartInput passed) and
// derives the chart. Every derived text is found afresh: a text that cannot
// be derived is empty, never a value of an earlier chart.
BirthChart CalculateBirthChart(const BirthChartInput& input, engine::Engine& engine);

}  // namespace qra::charts
