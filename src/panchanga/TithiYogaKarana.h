#pragma once
// The panchanga of a moment: weekday, paksha, tithi, yoga and karana with the
// start and end of the current tithi, yoga and karana, computed with the
// panchanga's own Moon and Sun, for a moment given directly or for the moment
// that an engine copy was last run for. The Muhurtha calculator keeps its
// instance (muhurtha/MuhurthaDriver.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "panchanga/PanchangaCalendar.h"

namespace qra::engine {
class Engine;
}

namespace qra::panchanga {

// One tithi: its number, name, class, deity, effect and the spelling shown.
struct TithiRow {
  std::int32_t number;
  std::string_view name, tithiClass, deity, effect, displayName;
};
// Rows 0 to 29 from the first lunar day after new moon to the new-moon day;
// row 30 is empty.
extern const std::array<TithiRow, 31> kTithiTable;
// Karanas 0 to 10; entry 11 is empty.
extern const std::array<std::string_view, 12> strKaranaNames;
// Yogas 0 to 26; entry 27 is empty.
extern const std::array<std::string_view, 28> strYogaNames;

// The tithi and karana that an elongation of the Moon from the Sun (0 to 360
// degrees) falls in. An elongation of 360 is the same as 0.
struct ElongationDivisions {
  int tithiIndex = 0;  // 0 to 29
  int halfTithi = 0;   // 0 to 59, the karana's number in the month
  int karanaRow = 0;   // 0 to 10
};
ElongationDivisions DivisionsOfElongation(double elongation);
// Yoga row 0 to 26 of a yoga sum in degrees.
int YogaRowOfSum(double yogaSum);

// The panchanga of one moment: what a calculation returns, and what the
// calculator keeps of the moment it computed last.
struct TithiYogaKaranaValues {
  int varWeekdayNumber = 0;  // 1 = Sunday
  std::string varWeekdayName;
  std::string varYogaName;
  std::string varYogaSpan;
  int varTithiIndex = 0;
  std::string varTithiDisplayName;
  std::string varTithiSpan;
  std::string strPaksha;
  std::int16_t intTithiNumber = 0;
  std::string strTithiName;
  std::string strTithiClass;
  std::string strTithiDeity;
  std::string strTithiEffect;
  std::string varKaranaName;
  std::string varKaranaSpan;

  // The moment as a Julian day in universal time and in dynamical time.
  double dblJulianDayUT = 0;
  double dblJulianEphemerisDay = 0;
};

class TithiYogaKarana : public PanchangaCalendar, public TithiYogaKaranaValues {
 public:
  explicit TithiYogaKarana(engine::Engine& engine);

  // Computes the panchanga of the moment of the engine copy: run its
  // CalculateAscendantAndMC and CalculateMoon for the moment first. Returns
  // what CalculateForMoment returns for that moment.
  [[nodiscard]] std::optional<TithiYogaKaranaValues> CalculateTithiYogaKarana();

  // Computes the panchanga of a moment given directly: the local civil date,
  // the clock time in hours and the zone in hours east of Greenwich
  // (universal time = clock time - zone), keeps it in the values above and
  // returns it. The moment must lie in the calendar range
  // (kFirstCalendarJulianDay up to kEndCalendarJulianDay, the years 1 to
  // 9999): the civil date at 0h, the clock moment and the universal time
  // each, so the hours and the zone are finite. For any other moment it
  // returns nothing and leaves every text above empty and every number 0.
  [[nodiscard]] std::optional<TithiYogaKaranaValues> CalculateForMoment(int month, int day, int year,
                                                                        double localHours, double zoneEast);

  // Sets the tithi, paksha and karana names of an elongation of the Moon from
  // the Sun, 0 to 360 degrees (the spans are left alone).
  void NameTithiAndKarana(double elongation);

 private:
  void ClearResults();

  engine::Engine* engine_;
};

}  // namespace qra::panchanga
