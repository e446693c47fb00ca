/*
 * Computes the weekday, paksha, tithi, yoga and karana of a moment, along with the spans of the
 * current tithi, yoga and karana. CalculateForMoment turns the civil date, clock time and zone
 * into universal and dynamical Julian days and reads the Moon and Sun longitudes from the
 * inherited calendar. It derives the yoga from the sum of their raw sidereal longitudes, and the
 * tithi and karana from their elongation. The name tables are fixed at compile time and indexed by
 * the rows that DivisionsOfElongation and YogaRowOfSum return. Results land in the inherited value
 * fields, and the call also returns a copy of them.
 */
#include "panchanga/TithiYogaKarana.h"

#include <cmath>

#include "engine/CivilDate.h"
#include "engine/Engine.h"
#include "panchanga/PanchangaAngles.h"

namespace qra::panchanga {
namespace {

constexpr std::array<TithiRow, 15> kBrightHalf = {{
    {1, "Pratipada", "Nanda", "Agni (Fire)", "Vriddhi (Increase)", "Pratipad"},
    {2, "Dwitiya", "Bhadra", "Brahma (God of creation)", "Auspicious happenings", "Dwithiai"},
    {3, "Tritiya", "Jaya", "Gauri (Goddess - wife of Lord Shiva)", "Power giving", "Trithiai"},
    {4, "Chaturthi", "Rikta", "Ganesha (God of Fulfilment)", "Khala", "Chathurthi"},
    {5, "Panchami", "Poorna", "Naga (Serpants)", "Laxmi (wealth)", "Panchami"},
    {6, "Shasthi", "Nanda", "Kartikeya (Lord of Valour)", "Fame giving", "Shashti"},
    {7, "Saptami", "Bhadra", "Sun", "Friendly", "Saptami"},
    {8, "Ashtami", "Jaya", "Shiva (Lord of destruction)", "Conflict", "Ashtami"},
    {9, "Navami", "Rikta", "Durga (Goddess of Power)", "Aggression", "Navami"},
    {10, "Dashami", "Poorna", "Yama (God of Death)", "Sober", "Dasami"},
    {11, "Ekadashi", "Nanda", "Vishwedeva", "Enjoyments", "Ekadasi"},
    {12, "Dwadashi", "Bhadra", "Vishnu", "Fame && good qualities", "Dwadasi"},
    {13, "Triyodashi", "Jaya", "Kamadeva (God of Sex)", "Victory", "Triodasi"},
    {14, "Chaturdashi", "Rikta", "Shiva (God of destruction)", "Aggressive", "Chaturdasi"},
    {15, "Purnima", "Poorna", "Moon", "Sober", "Poornami"},
}};

constexpr TithiRow kNewMoonDay = {30, "Amavashya", "Poorna", "Pitara (Ancestors)", "Not Applicable", "Ammavasai"};

// The dark half repeats the first fourteen tithis of the bright half with
// numbers 16 to 29 and ends with the new-moon day; row 30 stays empty.
constexpr std::array<TithiRow, 31> BuildTithiTable() {
  std::array<TithiRow, 31> rows{};
  for (std::size_t r = 0; r < 15; ++r) rows[r] = kBrightHalf[r];
  // Rows 15 to 28 copy bright rows 0 to 13 under new numbers, so row 15 is Pratipada numbered 16
  // and row 28 is Chaturdashi numbered 29.
  for (std::size_t r = 0; r < 14; ++r) {
    rows[15 + r] = kBrightHalf[r];
    rows[15 + r].number = static_cast<std::int32_t>(16 + r);
  }
  rows[29] = kNewMoonDay;
  rows[30] = {0, "", "", "", "", ""};
  return rows;
}

// Yoga sum offsets: whole turns short of the raw longitudes' counts since
// 1900, subtracted with all their digits.
constexpr double kMoonSumOffset = 491143.076989739;
constexpr double kSunSumOffset = 36976.912405792;

}  // namespace

const std::array<TithiRow, 31> kTithiTable = BuildTithiTable();

const std::array<std::string_view, 12> strKaranaNames = {
    "Bava", "Balava", "Kaulava", "Taitula", "Garija", "Vanija", "Visti", "Sakuna", "Chatuspada", "Naga", "Kimstughna", ""};

const std::array<std::string_view, 28> strYogaNames = {
    "Vishkambha", "Prithi", "Ayushman", "Saubhagya", "Sobhana", "Atiganda", "Sukarman",
    "Dhrithi",    "Soola",  "Ganda",    "Vridhi",    "Dhruva",  "Vyaghata", "Harshana",
    "Vajra",      "Siddhi", "Vyatipata", "Variyan",  "Parigha", "Siva",     "Siddha",
    "Sadhya",     "Subha",  "Sukla",    "Bramha",    "Indra",   "Vaidhruthi", ""};

ElongationDivisions DivisionsOfElongation(double elongation) {
  // A full turn is new moon again: the first tithi and the first karana.
  const double e = (elongation >= 0.0 && elongation < 360.0) ? elongation : 0.0;
  ElongationDivisions result;
  // Each tithi spans 12 degrees and each karana 6, so an elongation of 100 degrees gives tithi
  // index 8 and half tithi 16.
  result.tithiIndex = static_cast<int>(std::floor(e / 12.0));
  result.halfTithi = static_cast<int>(std::floor(e / 6.0));
  const int k = result.halfTithi;
  // Half tithi 0 is Kimstughna (row 10). Half tithis 1 to 56 cycle through the seven movable
  // karanas, so 16 gives (16-1)%7 = 1, Balava. Half tithis 57 to 59 take the fixed rows 7 to 9, so
  // 345 degrees, half tithi 57, is Sakuna.
  if (k == 0) {
    result.karanaRow = 10;
  } else if (k <= 56) {
    result.karanaRow = (k - 1) % 7;
  } else {
    result.karanaRow = k - 50;
  }
  return result;
}

int YogaRowOfSum(double yogaSum) {
  // Steps of 13 degrees 20 minutes; 27 of them, a whole turn, are yoga 0.
  double v = ReduceIntoTurn(6.0 * yogaSum / 80.0, 27.0);
  // A NaN, or a value that reaches 27, falls back to row 0, so the index into strYogaNames stays
  // within the 27 yogas.
  if (!(v < 27.0)) v = 0.0;
  return static_cast<int>(std::floor(v));
}

TithiYogaKarana::TithiYogaKarana(engine::Engine& engine) : engine_(&engine) {}

std::optional<TithiYogaKaranaValues> TithiYogaKarana::CalculateTithiYogaKarana() {
  const engine::EngineFrame& f = engine_->MoonPart();
  return CalculateForMoment(f.varDateMonth, f.varDateDay, f.varDateYear, f.dblLocalHours, f.dblZoneEast);
}

std::optional<TithiYogaKaranaValues> TithiYogaKarana::CalculateForMoment(int month, int day, int year,
                                                                        double localHours, double zoneEast) {
  const double jd0 = DateToJulianDay(month, day, year);
  const double z = zoneEast;
  // For example, 6.5 clock hours in a zone of 5.5 hours east give jd0 plus 1/24.
  const double jdut = jd0 + (localHours - z) / 24.0;
  const auto inRange = [](double jd) { return jd >= kFirstCalendarJulianDay && jd < kEndCalendarJulianDay; };
  // All three instants are checked, so an hour or zone that pushes universal time past an end of
  // the range also fails. On failure the kept values are emptied before nothing is returned.
  if (!inRange(jd0) || !inRange(jd0 + localHours / 24.0) || !inRange(jdut)) {
    ClearResults();
    return std::nullopt;
  }

  // The weekday of the civil date changes at local midnight.
  varWeekdayNumber = WeekdayNumberOfJulianDay(jd0);
  // Weekday numbers start at 1 for Sunday, so the table index is one less.
  varWeekdayName = engine::kWeekdayNames[static_cast<std::size_t>(varWeekdayNumber - 1)];

  const double dT = CalculateDeltaT(jdut);
  const double jde = jdut + dT / 24.0;
  dblJulianDayUT = jdut;
  dblJulianEphemerisDay = jde;

  varSiderealCorrection = AyanamshaCorrectionFromJD(jde);
  const double moon = CalculateMoonLongitude(jde);
  const double sun = CalculateSunLongitude(jde);

  // The yoga reads the raw longitudes of the moment before the span searches
  // move them.
  const double s = (varSiderealCorrection + varMoonLongitudeRaw - kMoonSumOffset) +
                   (varSiderealCorrection + varSunLongitudeRaw - kSunSumOffset);
  varYogaName = strYogaNames[static_cast<std::size_t>(YogaRowOfSum(s))];
  varYogaSpan = FindYogaSpan(jde, s, z);

  // Both longitudes lie in 0 to 360, so the elongation gains a turn when the Moon trails: Moon 10
  // and Sun 350 give 20 degrees, tithi 1. Moon 360 and Sun 0 give 360, which DivisionsOfElongation
  // counts as 0.
  double e = moon - sun;
  if (moon < sun) e += 360.0;
  NameTithiAndKarana(e);
  const ElongationDivisions divisions = DivisionsOfElongation(e);
  varTithiSpan = FindTithiSpan(jde, divisions.tithiIndex, z, 12.0);
  // The karana span reuses the tithi search with 6-degree steps and the half-tithi index.
  varKaranaSpan = FindTithiSpan(jde, divisions.halfTithi, z, 6.0);
  // The optional holds a copy of the value base only, so later calculations do not change what the
  // caller got.
  return static_cast<const TithiYogaKaranaValues&>(*this);
}

// Assigning a default TithiYogaKaranaValues resets every text to empty and every number, the
// Julian days included, to 0. The calendar base and the engine pointer are left as they were.
void TithiYogaKarana::ClearResults() { static_cast<TithiYogaKaranaValues&>(*this) = TithiYogaKaranaValues{}; }

void TithiYogaKarana::NameTithiAndKarana(double elongation) {
  const ElongationDivisions divisions = DivisionsOfElongation(elongation);
  varTithiIndex = divisions.tithiIndex;
  const TithiRow& row = kTithiTable[static_cast<std::size_t>(varTithiIndex)];
  varTithiDisplayName = row.displayName;
  // Fortnights of fifteen tithis: the bright one from new moon to full moon.
  strPaksha = varTithiIndex < 15 ? "Shukla Paksha" : "Krishna Paksha";
  intTithiNumber = static_cast<std::int16_t>(row.number);
  strTithiName = row.name;
  strTithiClass = row.tithiClass;
  strTithiDeity = row.deity;
  strTithiEffect = row.effect;
  varKaranaName = strKaranaNames[static_cast<std::size_t>(divisions.karanaRow)];
}

}  // namespace qra::panchanga
