#pragma once
// The astronomical engine, for the calculators' years 1900 to 2050.
//
// What it follows:
// - Moon: the mean elements, linear in time, and the first 25 periodic terms
//   of the principal lunar longitude series (Meeus, Astronomical Algorithms,
//   table 47.A), on the mean equinox of date, without nutation.
// - Sun and planets: Keplerian orbits from mean elements of the J2000 ecliptic
//   and equinox with linear rates per century (Orbits.h), heliocentric and
//   geometric, the Earth-Moon barycentre standing for the Earth, and the
//   general precession added to reach the equinox of date; no light-time, no
//   aberration, no nutation. Rahu is the mean lunar node.
// - Ascendant and midheaven: the mean sidereal time counted from 1900 and the
//   mean obliquity of date.
// - Sidereal longitudes: the Lahiri ayanamsha (Ayanamsha.h).
//
// Accuracy, measured with tools/measure_accuracy against swetest's built-in
// Moshier ephemeris (Swiss Ephemeris 2.10, swetest -emos), tropical
// longitudes, every 727 minutes of universal time over 1900-2050. The largest
// difference and the rms, in arcseconds, in 1900-1960 / 1961-2024 /
// 2025-2050:
// - Moon at the same instant (the engine's universal time read as dynamical
//   time) against the geometric place on the mean equinox of date, the
//   truncated series alone: 110.3 (25.4) / 127.5 (27.9) / 106.2 (24.5).
// - Moon against the sky, the apparent place at the same universal time with
//   swetest's Delta-T: 126.2 (31.7) / 165.9 (49.3) / 156.7 (50.1). This adds
//   the Moon's motion over Delta-T (see Time scale) and the nutation; after
//   2024 it rests on swetest's forecast of Delta-T (69 s in 2025, 75 s in
//   2050).
// - geometric longitudes of date at the same instant, at most over
//   1900-2050: Sun 30.5", Mercury 51.4", Venus 85.6", Mars 341.5" (5.7'),
//   Jupiter 660.1" (11.0'), Saturn 706.9" (11.8'). The apparent Sun lies a
//   further 20.5" back by aberration, and the nutation (up to 17") is not
//   applied.
// - mean sidereal time: within 0.1 s of time of the IAU 2006 value over
//   1900-2050, checked against that formula, not by the tool.
//
// Units: every angle given out is in degrees (the series work in radians);
// time in days and in Julian centuries of 36525 days, counted from 1900
// January 0.5 for the ascendant and its ayanamsha and from J2000.0 for the
// Moon and the planets.
//
// Time scale: universal time throughout. The positions take universal time
// where their theories want dynamical time (no Delta-T): the Moon, the
// fastest, then runs behind the sky by its motion over Delta-T, 0.55" per
// second of time, about 35" around 2000 (Delta-T 64 s).
//
// The panchanga (panchanga/PanchangaEphemeris.h) has a Moon of its own: a
// longer series in dynamical time, with the nutation, and the Moon's daily
// motion that its span searches need. The two are different theories whose
// longitudes at the same universal time, each Moon in its own time scale,
// differ by up to 173.5" (47.0" rms) over 1900-2050 (tools/measure_accuracy);
// each calculator's verified results rest on its own Moon, so both stay.
//
// One calculator's copy of the engine: its birth-data inputs, the working
// values of a run and the results. A calculator writes the inputs, calls the
// entry procedures in the order CalculateAscendantAndMC, CalculateMoon and
// (chart instances only) CalculatePlanetPositions, then reads the result
// texts. The engine validates nothing and shows nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Names.h"
#include "engine/Orbits.h"

namespace qra::engine {

// Working values that one set of entry procedures writes from the inputs.
struct EngineFrame {
  std::string varSignAbbrevList;
  double dblDegToRad = 0;
  double varRadToDeg = 0;
  std::int16_t varDateMonth = 0;
  std::int16_t varDateDay = 0;
  std::int16_t varDateYear = 0;
  double dblLocalHours = 0;  // clock time in hours
  double varZoneHours = 0;   // zone offset in hours, daylight saving applied
  // The zone as the moment uses it, in hours east of Greenwich with daylight
  // saving applied: universal time = clock time - dblZoneEast.
  double dblZoneEast = 0;
  double varLongitude = 0;   // degrees, west positive
  double varLatitude = 0;    // degrees, north positive
  double varScratchValue = 0;  // UT in hours; the Moon later keeps its argument of latitude here
  double varJulianDay = 0;
  double varT = 0;
  double varAyanamsha = 0;  // minus the ayanamsha, degrees
};

class Engine {
 public:
  explicit Engine(EngineKind kind);

  EngineKind kind() const { return kind_; }
  // Birth-chart and divisional instances: a position part and a Moon part,
  // and a zone that carries its sign (hours west of Greenwich).
  bool IsChartInstance() const;

  // --- the fourteen inputs (16-bit; a flag counts as set when non-zero) ---
  std::string strBirthName;
  std::int16_t intMonth = 0;
  std::int16_t intDay = 0;
  std::int16_t intYear = 0;
  std::int16_t intHour = 0;
  std::int16_t intMinute = 0;
  std::int16_t intZoneHours = 0;    // magnitude
  std::int16_t intZoneMinutes = 0;  // magnitude
  std::int16_t intLonDeg = 0;
  std::int16_t intLonMin = 0;
  std::int16_t intLatDeg = 0;
  std::int16_t intLatMin = 0;
  std::int16_t bEastLongitude = 0;
  std::int16_t bSouthLatitude = 0;
  std::int16_t bDaylightSaving = 0;

  // --- chart instances, and any instance whose bSignedZone is set: the
  // chosen zone west of Greenwich (east negative, minutes with the sign of
  // the hours), without daylight saving ---
  int varZoneHoursWest = 0;
  int varZoneMinutesWest = 0;
  // Set: the zone is taken from varZoneHoursWest / varZoneMinutesWest, as in
  // the chart instances, and not from the magnitudes and the hemisphere.
  std::int16_t bSignedZone = 0;
  std::string strBirthCity;
  std::string strBirthState;
  std::string strBirthCountry;

  // --- results ---
  std::string varAscendantText;
  std::string varMidheavenText;
  std::string varAyanamshaText;
  std::string varMoonText;
  std::string varNakshatraName;
  std::string varMoonSignName;
  std::array<std::string, 28> varNakshatraNames;
  double varMoonLongitude = 0;  // sidereal, degrees
  // Muhurtha instance only.
  std::string NakshatraLordName;
  std::string MoonSignLord;
  // Birth chart: Sun..Ketu, Ascendant, Midheaven. Divisional: Sun..Ketu.
  std::array<std::string, 11> strPlanetPositions;
  std::array<std::string, 11> strPlanetNamesSanskrit;
  std::array<std::string, 9> varPlanetPositions;
  std::array<std::string, 9> varBodyPositionTexts;  // by body number
  std::string strRahuText;
  std::string strKetuText;
  double varDaysSinceJ2000 = 0;  // the planets' moment, days from J2000.0 (UT)

  // Hands a zone picked from a zone list: hours west of Greenwich with their
  // sign (east negative) and the minutes of a half-hour zone, which take the
  // sign of the hours. Writes the magnitudes intZoneHours / intZoneMinutes,
  // the signed varZoneHoursWest / varZoneMinutesWest and sets bSignedZone,
  // and returns true. Both magnitudes must fit the 16-bit inputs (at most
  // 32767); for any other value it changes nothing and returns false.
  [[nodiscard]] bool SetSignedZone(int hoursWest, int minutes);

  void CalculateAscendantAndMC();
  void CalculateMoon();
  void CalculatePlanetPositions();  // chart instances only; does nothing elsewhere

  // Working values left by CalculateAscendantAndMC (the position part) and by
  // CalculateMoon (the Moon part). In the one-part instances both are the
  // same set, holding CalculateMoon's values after a full run.
  const EngineFrame& PositionPart() const { return frame_; }
  const EngineFrame& MoonPart() const { return IsChartInstance() ? moonFrame_ : frame_; }
  // The set that CalculateMoon works on.
  EngineFrame& WorkingValues() { return IsChartInstance() ? moonFrame_ : frame_; }
  const PlanetOrbits& Orbits() const { return orbits_; }

  // Universal time of the moment in hours, as all three procedures use it:
  // the clock time less dblZoneEast.
  static double UniversalHours(const EngineFrame& frame);

 private:
  void FrameSteps(EngineFrame& frame);

  EngineKind kind_;
  EngineFrame frame_;
  EngineFrame moonFrame_;
  PlanetOrbits orbits_;
};

// A longitude of exactly one full turn taken as 0, so that a sign, a
// nakshatra and a text can be taken from it; larger ones lose their whole
// turns. Below 0 and NaN stay as they are, infinity becomes NaN.
double FoldFullTurn(double longitude);

// Tropical longitude of the mean lunar node (Rahu) d days after J2000.0.
double MeanLunarNode(double d);

// General precession in longitude from J2000.0 to d days later, in degrees.
double PrecessionFromJ2000(double d);

}  // namespace qra::engine
