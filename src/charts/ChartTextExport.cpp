#include "charts/ChartTextExport.h"

#include <string_view>

#include "engine/PositionText.h"
#include "platform/Win1252.h"

namespace qra::charts {
namespace {

struct PlanetRow {
  std::string_view name;  // the caption of the planet's name label
  std::size_t position;   // index of its Planet label
};

constexpr std::array<PlanetRow, 10> kPlanetRows = {{{"Asc", 9},
                                                    {"Surya / Sun", 0},
                                                    {"Chandra / Moon", 1},
                                                    {"Budha / Mercury", 2},
                                                    {"Shukra / Venus", 3},
                                                    {"Mangala / Mars", 4},
                                                    {"Guru / Jupiter", 5},
                                                    {"Shani / Saturn", 6},
                                                    {"Rahu / North Node", 7},
                                                    {"Ketu / South Node", 8}}};

}  // namespace

std::string ChartTextExportBytes(const ChartTextExportData& d, std::u32string* unmappable) {
  std::string text;
  auto line = [&text](std::string_view a, std::string_view b = {}) {
    text += a;
    text += b;
    text += "\r\n";
  };
  const std::string_view separator = "\r";
  const std::string_view rule18 = "------------------";
  const std::string_view rule17 = "-----------------";

  line("Name: ", d.name);
  line("Date of Birth: ", d.dateOfBirth);
  line("Time of Birth: ", d.timeOfBirth);
  line("Latitude: ", d.latitude);
  line("Longitude: ", d.longitude);
  line("City: ", d.city);
  line("State: ", d.state);
  line("Country: ", d.country);
  line(separator);
  line("Planetary Position");
  line(rule18);
  for (const PlanetRow& row : kPlanetRows) {
    line(std::string(row.name) + ": ", engine::TrimBlanks(d.planet[row.position]));
  }
  line(rule18);
  line(separator);
  line("Lahiri Ayanamsha: ", d.lblAyanamsha);
  line("Lagna: ", d.lblLagna);
  line("Nakshatra: ", d.lblNakshatra);
  line("Rashi: ", d.lblRashi);
  line("Pada: ", d.lblPada);
  line("Lord: ", d.lblLord);
  line(separator);
  line("Vimshottari Dasha");
  line(rule17);
  line(rule17);
  return platform::Utf8ToWin1252(text, unmappable);
}

}  // namespace qra::charts
