/*
 * Computes one calculator's results from its birth inputs. FrameSteps turns the 16-bit inputs into
 * a working frame: signed degrees, the zone in hours east, the Julian day number and the UT hours.
 * CalculateAscendantAndMC fills frame_ and derives sidereal time, midheaven and ascendant.
 * CalculateMoon sums the lunar series in the set that WorkingValues picks.
 * CalculatePlanetPositions, for chart instances only, places the bodies. The planets reuse
 * frame_'s ayanamsha and the Moon's and ascendant's texts, so the three must run in that order.
 */
#include "engine/Engine.h"

#include <cmath>
#include <limits>

#include "engine/Ayanamsha.h"
#include "engine/Calendar.h"
#include "engine/PositionText.h"

namespace qra::engine {
namespace {

// One periodic term of the Moon's longitude: coefficient (degrees) times the
// sine of d*D + m*M + mp*M' + f*F, times E where the Sun's anomaly enters.
struct MoonTerm {
  // Multipliers of D, M, M' and F in the term's argument.
  int d, m, mp, f;
  double coefficient;
  // Every row marked here has m = 1 or -1, so one factor E is enough.
  bool timesE;
};

// The first 25 rows of the principal lunar longitude series.
constexpr MoonTerm kMoonTerms[] = {
    {0, 0, 1, 0, 6.288774, false},   {2, 0, -1, 0, 1.274027, false}, {2, 0, 0, 0, 0.658314, false},
    {0, 0, 2, 0, 0.213618, false},   {0, 1, 0, 0, -0.185116, true},  {0, 0, 0, 2, -0.114332, false},
    {2, 0, -2, 0, 0.058793, false},  {2, -1, -1, 0, 0.057066, true}, {2, 0, 1, 0, 0.053322, false},
    {2, -1, 0, 0, 0.045758, true},   {0, 1, -1, 0, -0.040923, true}, {1, 0, 0, 0, -0.034720, false},
    {0, 1, 1, 0, -0.030383, true},   {2, 0, 0, -2, 0.015327, false}, {0, 0, 1, 2, -0.012528, false},
    {0, 0, 1, -2, 0.010980, false},  {4, 0, -1, 0, 0.010675, false}, {0, 0, 3, 0, 0.010034, false},
    {4, 0, -2, 0, 0.008548, false},  {2, 1, -1, 0, -0.007888, true}, {2, 1, 0, 0, -0.006766, true},
    {1, 0, -1, 0, -0.005163, false}, {1, 1, 0, 0, 0.004987, true},   {2, -1, 1, 0, 0.004036, true},
    {2, 0, 2, 0, 0.003994, false},
};

// Display order of the birth chart's eleven slots: seven bodies, Rahu, Ketu, Ascendant, Midheaven.
constexpr std::array<std::string_view, 11> kSanskritNames = {
    "Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru", "Shani", "Rahu", "Ketu", "Ascendant", "Midheaven"};

}  // namespace

double FoldFullTurn(double longitude) {
  // std::fmod is exact: the same value as taking 360 off again and again,
  // in one step however large the angle.
  if (longitude >= 360.0) longitude = std::fmod(longitude, 360.0);
  // For example, 360 gives 0 and 725.5 gives 5.5; values below 360 pass unchanged.
  return longitude;
}

double MeanLunarNode(double d) {
  // The node's rate belongs to a day count that starts 1.5 days before J2000.
  const double node = 125.1228 - 0.0529538083 * (d + 1.5);
  // Negative node values fold up into a full turn: d = 10000 gives -404.5, which becomes 315.5.
  return ReduceRadians(node * kDegToRad) * (180.0 / kPi);
}

double PrecessionFromJ2000(double d) {
  // Julian centuries of 36525 days; d = 36525 gives T = 1 and about 1.3973 degrees.
  const double T = d / 36525.0;
  return (5029.0966 * T + 1.11113 * (T * T)) / 3600.0;
}

Engine::Engine(EngineKind kind) : kind_(kind) {}

bool Engine::IsChartInstance() const {
  // Only these two kinds have a separate Moon frame and a signed zone.
  return kind_ == EngineKind::BirthChart || kind_ == EngineKind::Divisional;
}

bool Engine::SetSignedZone(int hoursWest, int minutes) {
  // Compared before any negation: the magnitude of INT_MIN is no int.
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  if (hoursWest < -kLargest || hoursWest > kLargest || minutes < -kLargest || minutes > kLargest) return false;
  const int minuteMagnitude = minutes < 0 ? -minutes : minutes;
  intZoneHours = static_cast<std::int16_t>(hoursWest < 0 ? -hoursWest : hoursWest);
  intZoneMinutes = static_cast<std::int16_t>(minuteMagnitude);
  varZoneHoursWest = hoursWest;
  // The minutes take the sign of the hours: (-5, 30) becomes -5 h -30 min west, that is 5.5 hours
  // east.
  varZoneMinutesWest = hoursWest < 0 ? -minuteMagnitude : minuteMagnitude;
  // Any non-zero value counts as set.
  bSignedZone = -1;
  return true;
}

// A zone east of Greenwich makes UT earlier than the clock.
double Engine::UniversalHours(const EngineFrame& frame) { return frame.dblLocalHours - frame.dblZoneEast; }

void Engine::FrameSteps(EngineFrame& frame) {
  frame.varSignAbbrevList.assign(kSignAbbrevList);
  frame.dblDegToRad = kDegToRad;
  frame.varRadToDeg = kRadToDeg;
  frame.varDateMonth = intMonth;
  frame.varDateDay = intDay;
  frame.varDateYear = intYear;
  frame.dblLocalHours = intHour + intMinute / 60.0;
  frame.varZoneHours = intZoneHours + intZoneMinutes / 60.0;
  frame.varLongitude = intLonDeg + intLonMin / 60.0;
  frame.varLatitude = intLatDeg + intLatMin / 60.0;
  // Longitudes are kept west-positive, so east ones turn negative.
  if (bEastLongitude != 0) frame.varLongitude = -frame.varLongitude;
  if (bSouthLatitude != 0) frame.varLatitude = -frame.varLatitude;
  if (IsChartInstance() || bSignedZone != 0) {
    // The zone's sign is known: UT = clock + hours west, less the
    // daylight-saving hour (the clock runs one hour ahead).
    frame.varZoneHours = varZoneHoursWest + varZoneMinutesWest / 60.0;
    if (bDaylightSaving != 0) frame.varZoneHours -= 1.0;
    // Example: -5 h -30 min west with daylight saving gives -6.5, so dblZoneEast is 6.5 and UT is
    // the clock less 6.5 h.
    frame.dblZoneEast = -frame.varZoneHours;
  } else {
    // A typed magnitude takes the sign of the longitude's hemisphere; a place
    // counts as east when its longitude is east and not 0 degrees 00 minutes.
    const bool east = frame.varLongitude < 0;
    if (bDaylightSaving != 0) frame.varZoneHours += east ? 1.0 : -1.0;
    // Example: a west place at magnitude 5 with daylight saving gives 4, so dblZoneEast is -4 and
    // UT is the clock plus 4 h.
    frame.dblZoneEast = east ? frame.varZoneHours : -frame.varZoneHours;
  }
  frame.varJulianDay = JulianDayNumber(frame.varDateMonth, frame.varDateDay, frame.varDateYear);
  // UT hours are passed on through the scratch value; CalculateMoon later overwrites it.
  frame.varScratchValue = UniversalHours(frame);
}

void Engine::CalculateAscendantAndMC() {
  EngineFrame& f = frame_;
  FrameSteps(f);
  const double ut = f.varScratchValue;
  // The day number counts from noon, so subtracting half a day gives days from JD 2415020.0: 1900
  // January 1, 0h UT gives 0.5 days.
  const double T = (((f.varJulianDay - 2415020.0) + ut / 24.0) - 0.5) / 36525.0;
  f.varT = T;
  f.varAyanamsha = AyanamshaCorrection(T, f.dblDegToRad);
  varAyanamshaText = FormatDegrees(f.varAyanamsha);

  // Sidereal hours at Greenwich times 15, less the west-positive longitude. A negative result is
  // left unfolded; the trigonometry below does not need it folded.
  double lst = 15.0 * (6.6460656 + 2400.0513 * T + 0.0000258 * (T * T) + ut) - f.varLongitude;
  while (lst >= 360.0) lst -= 360.0;
  const double ramc = lst * f.dblDegToRad;
  const double eps = (23.452294 - 0.0130125 * T) * f.dblDegToRad;

  double mc = ATan2(std::tan(ramc), std::cos(eps));
  // The atan lies within ±90 degrees because cos eps > 0. Lifting it into 0..180 and adding 180
  // when sin ramc < 0 puts the MC in the half of RAMC: ramc 200 degrees gives 21.6, then 201.6.
  if (mc < 0) mc += kPi;
  if (std::sin(ramc) < 0) mc += kPi;
  mc *= f.varRadToDeg;

  double asc = ATan2(std::cos(ramc),
                     -std::sin(ramc) * std::cos(eps) - std::sin(eps) * std::tan(f.varLatitude * f.dblDegToRad));
  if (asc < 0) asc += kPi;
  // The same quadrant rule, keyed on cos ramc.
  if (std::cos(ramc) < 0) asc += kPi;
  asc *= f.varRadToDeg;
  while (asc >= 360.0) asc -= 360.0;

  // Adding minus the ayanamsha turns both tropical places into sidereal ones.
  asc += f.varAyanamsha;
  mc += f.varAyanamsha;
  varAscendantText = FormatSignPosition(FoldFullTurn(Normalize360(asc)));
  varMidheavenText = FormatSignPosition(FoldFullTurn(Normalize360(mc)));

  if (kind_ == EngineKind::Muhurtha) {
    // The text ends in the three-letter sign abbreviation. An abbreviation that is not recognised
    // is kept as it is.
    const std::string last(LastChars(varAscendantText, 3));
    const int sign = SignIndexFromAbbreviation(last);
    varAscendantText = sign >= 0 ? std::string(MuhurthaAscendantNames()[static_cast<std::size_t>(sign)]) : last;
  }
}

void Engine::CalculateMoon() {
  const auto& names = NakshatraNames(kind_);
  for (std::size_t i = 0; i < names.size(); ++i) varNakshatraNames[i] = names[i];
  // Slot 27 stays empty; it is the name for an index outside 0..27, including NaN.
  varNakshatraNames[27].clear();

  // Chart instances work on moonFrame_, so the 1900-based values in frame_ survive for
  // CalculatePlanetPositions.
  EngineFrame& f = WorkingValues();
  FrameSteps(f);
  const double ut = f.varScratchValue;
  const double T = (((f.varJulianDay - 2451545.0) + ut / 24.0) - 0.5) / 36525.0;
  f.varT = T;
  f.varAyanamsha = AyanamshaCorrection2000(T, f.dblDegToRad);

  const double meanLongitude = 218.3164591 + 481267.88134236 * T;
  const double D = (297.8502042 + 445267.1115168 * T) * f.dblDegToRad;
  const double M = (357.5291092 + 35999.0502909 * T) * f.dblDegToRad;
  const double Mp = (134.9634114 + 477198.8676313 * T) * f.dblDegToRad;
  const double F = (93.2720993 + 483202.0175273 * T) * f.dblDegToRad;
  // This replaces the UT hours that FrameSteps left here.
  f.varScratchValue = F;
  // The eccentricity factor for the Sun's anomaly.
  const double E = (1.0 - 0.002516 * T) - (0.0000074 * T) * T;

  double sum = 0.0;
  for (const MoonTerm& term : kMoonTerms) {
    const double argument = term.d * D + term.m * M + term.mp * Mp + term.f * F;
    double value = term.coefficient * std::sin(argument);
    if (term.timesE) value *= E;
    sum += value;
  }

  double longitude = meanLongitude + sum;
  while (longitude < 0) longitude += 360.0;
  while (longitude > 360.0) longitude -= 360.0;
  longitude += f.varAyanamsha;
  // A single addition is enough because the ayanamsha is well under one turn.
  if (longitude < 0) longitude += 360.0;
  longitude = FoldFullTurn(longitude);
  varMoonLongitude = longitude;

  varMoonText = FormatSignPosition(longitude);
  // A nakshatra spans 800 arcminutes (13 degrees 20 minutes): 100 degrees gives 7.5, so index 7.
  const double index = std::floor((longitude * 60.0) / 800.0);
  const int k = (index >= 0 && index <= 27) ? static_cast<int>(index) : 27;
  varNakshatraName = varNakshatraNames[static_cast<std::size_t>(k)];
  if (kind_ == EngineKind::Muhurtha) NakshatraLordName = std::string(NakshatraLord(k));

  // The sign is read back from the formatted text rather than from the number.
  const int sign = SignIndexFromAbbreviation(LastChars(TrimBlanks(varMoonText), 3));
  if (sign >= 0) {
    varMoonSignName = std::string(MoonSignNames(kind_)[static_cast<std::size_t>(sign)]);
    if (kind_ == EngineKind::Muhurtha) MoonSignLord = std::string(MoonSignLords()[static_cast<std::size_t>(sign)]);
  }
}

void Engine::CalculatePlanetPositions() {
  // Divisional and birth-chart instances only.
  if (!IsChartInstance()) return;
  orbits_.varDegToRad = kDegToRad;
  orbits_.varKeplerTolerance = 1e-12;

  // The universal-time moment by day-number arithmetic: hour 24 is 0 h of the
  // next day and a day past the end of its month runs into the next month.
  const auto clockDay = static_cast<long long>(JulianDayNumber(intMonth, intDay, intYear));
  // UT minutes from 0h of the clock date. 23:30 at 5 h west gives 1710, that is the next day at
  // 04:30. 02:00 at 5 h 30 min east gives -210, and FloorDiv then moves to 20:30 of the previous
  // day.
  const long long minutes = static_cast<long long>(intHour) * 60 + intMinute +
                            static_cast<long long>(varZoneHoursWest) * 60 + varZoneMinutesWest -
                            (bDaylightSaving != 0 ? 60 : 0);
  const long long dayShift = FloorDiv(minutes, 1440);
  const long long minuteOfDay = minutes - dayShift * 1440;
  // Every 16-bit date has its day: the check only guards the conversion.
  const std::optional<CalendarDate> utDate = CalendarFromJulianDayNumber(clockDay + dayShift);
  if (!utDate) return;
  const double d = DaysSinceJ2000(utDate->year, utDate->month, utDate->day, static_cast<int>(minuteOfDay / 60),
                                  static_cast<int>(minuteOfDay % 60));
  varDaysSinceJ2000 = d;

  const double precession = PrecessionFromJ2000(d);
  // Taken from frame_, so CalculateAscendantAndMC must have run; its magnitude is subtracted.
  const double ayanamsha = std::fabs(frame_.varAyanamsha);
  for (int body = 0; body < kBodyCount; ++body) {
    // The result is read back from varGeocentricLongitude.
    orbits_.GeocentricLongitude(body, d);
    // Precession carries the J2000 place to the equinox of date.
    double value = orbits_.varGeocentricLongitude + precession;
    value -= ayanamsha;
    while (value < 0) value += 360.0;
    value = FoldFullTurn(value);
    orbits_.varGeocentricLongitude = value;
    varBodyPositionTexts[static_cast<std::size_t>(body)] = FormatSignPosition(value);
  }

  double rahu = MeanLunarNode(d);
  rahu -= ayanamsha;
  while (rahu < 0) rahu += 360.0;
  rahu = FoldFullTurn(rahu);
  strRahuText = FormatSignPosition(rahu);
  // Ketu lies opposite Rahu.
  double ketu = rahu + 180.0;
  while (ketu > 360.0) ketu -= 360.0;
  ketu = FoldFullTurn(ketu);
  strKetuText = FormatSignPosition(std::fabs(ketu));

  // Slot 0 is the Earth-Moon body's geocentric place, the Sun; the Moon comes from CalculateMoon's
  // text.
  const std::array<std::string, 9> nine = {
      CompactPosition(varBodyPositionTexts[kEarthMoon]), CompactPosition(varMoonText),
      CompactPosition(varBodyPositionTexts[kMercury]),   CompactPosition(varBodyPositionTexts[kVenus]),
      CompactPosition(varBodyPositionTexts[kMars]),      CompactPosition(varBodyPositionTexts[kJupiter]),
      CompactPosition(varBodyPositionTexts[kSaturn]),    CompactPosition(strRahuText),
      CompactPosition(strKetuText)};
  if (kind_ == EngineKind::BirthChart) {
    for (std::size_t i = 0; i < nine.size(); ++i) strPlanetPositions[i] = nine[i];
    strPlanetPositions[9] = CompactPosition(varAscendantText);
    strPlanetPositions[10] = CompactPosition(varMidheavenText);
    for (std::size_t i = 0; i < kSanskritNames.size(); ++i) strPlanetNamesSanskrit[i] = kSanskritNames[i];
  } else {
    // Divisional instances get the nine bodies without the ascendant or midheaven.
    varPlanetPositions = nine;
  }
}

}  // namespace qra::engine
