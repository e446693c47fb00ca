#pragma once
// "Export Chart As Text": the chart on view as 33 labelled lines in
// Windows-1252, each ended by CR LF; the three separator lines hold a lone CR.
#include <array>
#include <string>

namespace qra::charts {

// What the birth-chart window shows, as its labels hold it (UTF-8).
struct ChartTextExportData {
  // The header values after "Name: ", "Date of Birth: ", "Time of Birth: ",
  // "Latitude: ", "Longitude: ", "City: ", "State: ", "Country: ".
  std::string name;
  std::string dateOfBirth;
  std::string timeOfBirth;
  std::string latitude;
  std::string longitude;
  std::string city;
  std::string state;
  std::string country;
  // Captions of Planet 0..10 (Sun .. Ketu, Ascendant, Midheaven); exported
  // trimmed of blanks. The midheaven is not exported.
  std::array<std::string, 11> planet;
  // Captions of the "Other Revoz Details" labels, exported as they stand.
  std::string lblAyanamsha;
  std::string lblLagna;
  std::string lblNakshatra;
  std::string lblRashi;
  std::string lblPada;
  std::string lblLord;
};

inline constexpr int kChartTextExportLines = 33;

// The file's bytes. A character Windows-1252 cannot carry is written as '?'
// and appended to `unmappable` when it is given, so the window can warn.
std::string ChartTextExportBytes(const ChartTextExportData& data, std::u32string* unmappable = nullptr);

}  // namespace qra::charts
