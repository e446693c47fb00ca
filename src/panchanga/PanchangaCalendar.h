#pragma once
// Calendar and time routines of the panchanga: Julian days and date texts,
// Delta-T, the ayanamsha of a Julian day, new moons, and the searches for the
// start and end of the current tithi, karana and yoga.
#include <string>

#include "engine/Calendar.h"
#include "panchanga/PanchangaEphemeris.h"

namespace qra::panchanga {

// Julian day of a calendar date (whole month and year); the day may carry a
// fraction. Dates after 15 October 1582 are Gregorian. A whole day gives the
// Julian day at 0h (.5): the engine's JulianDayNumber less half a day.
double DateToJulianDay(double month, double day, double year);

// The panchanga's calendar range: from 1 January of the year 1 (Julian
// calendar) at 0h up to, not including, 1 January 10000 at 0h, the years
// that the four-digit years of the date texts show; the Julian days are
// those DateToJulianDay gives for the two dates.
inline constexpr double kFirstCalendarJulianDay = 1721423.5;
inline constexpr double kEndCalendarJulianDay = 5373484.5;

// Calendar date and clock time of a Julian day, hours and minutes truncated.
// The conversion holds for Julian days from 0 up to 2^31; for any other
// value (NaN and the infinities among them) every field is 0.
struct CalendarMoment : engine::CalendarDate {
  int hours = 0;
  int minutes = 0;
};
CalendarMoment JulianDayToCalendar(double jd);

// Weekday of a Julian day at 0h of a date (a value ending in .5), 1 = Sunday
// to 7 = Saturday; 0 for a day that is not within 2^31 days of day 0.
int WeekdayNumberOfJulianDay(double jd0);

// Minus the Lahiri ayanamsha at a Julian day, degrees (negative). The engine's
// AyanamshaCorrection (engine/Ayanamsha.h) has the same terms with other
// digits in the node and the Sun and its sums grouped otherwise: the two
// agree within 0.0001" over 1900-2050 but not to the last bit, and each
// calculator's verified results rest on its own, so both stay.
double AyanamshaCorrectionFromJD(double jd);

// JDE of new moon number k (k = 0 the mean new moon at JDE 2415020.75933);
// jde gives the centuries for the slow terms.
double CalculateNewMoon(double jde, double k);

// Number of the formula's new moon nearest to jde.
double NearestNewMoonNumber(double jde);

class PanchangaCalendar : public PanchangaEphemeris {
 public:
  // "d.mm.yyyy hh:mm" with a leading blank for a day below 10; also sets
  // varConvYear, varConvMonth and varConvDay. Empty for a Julian day that
  // JulianDayToCalendar does not convert, with the year 0 and the month and
  // day texts empty.
  std::string JulianDayToDateText(double jd);
  // Delta-T in hours for a Julian day in universal time.
  double CalculateDeltaT(double jd);
  // Start and end of the tithi (width 12) or karana (width 6) of number index
  // that holds the moment jde, as local times for a zone in hours east.
  std::string FindTithiSpan(double jde, double index, double zone, double width);
  // Start and end of the yoga of the moment jde whose yoga sum is s.
  std::string FindYogaSpan(double jde, double s, double zone);

  // The last converted date: year, month as two digits ("03") and day with a
  // leading blank below 10 (" 5").
  int varConvYear = 0;
  std::string varConvMonth;
  std::string varConvDay;
  // Minus the ayanamsha at the moment of the current panchanga; the yoga
  // search holds it fixed.
  double varSiderealCorrection = 0;
};

}  // namespace qra::panchanga
