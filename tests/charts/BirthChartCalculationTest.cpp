/*
 * Checks the birth chart calculation. The checks cover the order in which input checks run and the
 * message, field, critical flag and focus flag each one reports. They also pin the lagna name
 * lookup, how planets are sorted into the twelve sign boxes, the header texts, a full chart for a
 * fixed New Delhi input, and the values written into the engine with their time zone split. Each
 * test starts from the same fixture and changes only what it checks. The last test asks that a
 * birth given in zone time and the same moment given in Greenwich time give the same positions.
 */
#include "charts/BirthChartCalculation.h"

#include <gtest/gtest.h>

#include <functional>

#include "charts/ReferenceTables.h"
#include "engine/Engine.h"

namespace qra::charts {
namespace {

// 5 March 1980, 7:05 Indian time, New Delhi (28° 36' N, 77° 12' E).
BirthChartInput NewDelhi() {
  // Every field is held as typed text, so the tests can feed in blanks, letters and out-of-range
  // numbers.
  BirthChartInput in;
  in.name = "Ravi Kumar";
  in.day = "5";
  in.month = "March";
  in.year = "1980";
  in.hour = "7";
  in.minute = "5";
  in.latDeg = "28";
  in.latMin = "36";
  in.lonDeg = "77";
  in.lonMin = "12";
  in.city = "New Delhi";
  in.state = "Delhi";
  in.country = "India";
  // Index 34 is the zone that EngineInputsAndZones expects to give 5 h 30 min, stored as -5 and
  // -30 west.
  in.zoneIndex = 34;  // "Indian Time, IST, -5.3"
  return in;
}

// change edits a fresh fixture; latChosen and lonChosen stand for the direction choices. An empty
// message means the input must pass, and the remaining fields are then unused.
struct ValidationCase {
  const char* what;
  std::function<void(BirthChartInput&)> change;
  bool latChosen = true;
  bool lonChosen = true;
  // Expected: no message when empty.
  std::string_view message;
  BirthChartInputField field = BirthChartInputField::Name;
  bool critical = false;
  bool focus = false;
};

TEST(BirthChartValidation, ChecksInOrderWithTheirMessages) {
  using F = BirthChartInputField;
  // Where a case breaks two things, the expected message shows which check runs first: the name
  // before the latitude, the latitude minutes' range before the missing longitude degrees, and the
  // directions before the date.
  const ValidationCase cases[] = {
      {"valid", [](BirthChartInput&) {}, true, true, {}},
      {"blank name passes", [](BirthChartInput& in) { in.name = " "; }, true, true, {}},
      {"blank place passes", [](BirthChartInput& in) { in.city = in.state = in.country = " "; }, true, true, {}},
      {"no name", [](BirthChartInput& in) { in.name.clear(); }, true, true, "Please Enter Your Name", F::Name, false,
       true},
      {"name before latitude",
       [](BirthChartInput& in) {
         // A name of one blank passes but an empty one fails, so only emptiness is checked.
         in.name.clear();
         in.latDeg.clear();
       },
       true, true, "Please Enter Your Name", F::Name, false, true},
      {"no lat deg", [](BirthChartInput& in) { in.latDeg.clear(); }, true, true, "Please Enter Degree of Latitude",
       F::LatDeg, false, true},
      {"lat deg letters", [](BirthChartInput& in) { in.latDeg = "ab"; }, true, true,
       "Please Enter Degree of Latitude", F::LatDeg, false, true},
      {"lat deg blank", [](BirthChartInput& in) { in.latDeg = " "; }, true, true, "Please Enter Degree of Latitude",
       F::LatDeg, false, true},
      {"lat deg fraction", [](BirthChartInput& in) { in.latDeg = "2.5"; }, true, true,
       "Please Enter Degree of Latitude", F::LatDeg, false, true},
      {"lat deg 90", [](BirthChartInput& in) { in.latDeg = "90"; }, true, true,
       "Please Enter Value Between 0 And 89 in the Degree of Latitude", F::LatDeg, false, true},
      {"lat deg 95 with blanks", [](BirthChartInput& in) { in.latDeg = " 95 "; }, true, true,
       "Please Enter Value Between 0 And 89 in the Degree of Latitude", F::LatDeg, false, true},
      {"lat deg of ten digits", [](BirthChartInput& in) { in.latDeg = "1234567890"; }, true, true,
       "Please Enter Value Between 0 And 89 in the Degree of Latitude", F::LatDeg, false, true},
      {"lat deg 89 and blanks pass", [](BirthChartInput& in) { in.latDeg = " 89"; }, true, true, {}},
      {"lat deg 0 passes", [](BirthChartInput& in) { in.latDeg = "000"; }, true, true, {}},
      {"lat deg 28 of ten digits", [](BirthChartInput& in) { in.latDeg = "0000000028"; }, true, true,
       "Please Enter Degree of Latitude", F::LatDeg, false, true},
      {"lat min 60", [](BirthChartInput& in) { in.latMin = "60"; }, true, true,
       "Please Enter Value Between 0 And 59 in the Minutes of Latitude", F::LatMin, false, true},
      {"lat min 59 passes", [](BirthChartInput& in) { in.latMin = "59"; }, true, true, {}},
      {"lat min letters", [](BirthChartInput& in) { in.latMin = "x"; }, true, true,
       "Please Enter Minutes of Latitude", F::LatMin, false, true},
      {"no lat min", [](BirthChartInput& in) { in.latMin.clear(); }, true, true,
       "Please Enter Minutes of Latitude", F::LatMin, false, true},
      {"lon deg 180", [](BirthChartInput& in) { in.lonDeg = "180"; }, true, true,
       "Please Enter Value Between 0 And 179 in the Degree of Longitude", F::LonDeg, false, true},
      {"no lon deg", [](BirthChartInput& in) { in.lonDeg.clear(); }, true, true,
       "Please Enter Degree of Longitude", F::LonDeg, false, true},
      {"lon deg 179 passes", [](BirthChartInput& in) { in.lonDeg = "179"; }, true, true, {}},
      {"lon deg negative", [](BirthChartInput& in) { in.lonDeg = "-5"; }, true, true,
       "Please Enter Degree of Longitude", F::LonDeg, false, true},
      {"lon min 1e1", [](BirthChartInput& in) { in.lonMin = "1e1"; }, true, true, "Please Enter Minute of Longitude",
       F::LonMin, false, true},
      {"lon min 99", [](BirthChartInput& in) { in.lonMin = "99"; }, true, true,
       "Please Enter Value Between 0 And 59 in the Minute of Longitude", F::LonMin, false, true},
      {"no lon min", [](BirthChartInput& in) { in.lonMin.clear(); }, true, true,
       "Please Enter Minute of Longitude", F::LonMin, false, true},
      {"range of the first bad field",
       [](BirthChartInput& in) {
         // 75 minutes is a range error, reported before the empty longitude degrees that come
         // later.
         in.latMin = "75";
         in.lonDeg = "";
       },
       true, true, "Please Enter Value Between 0 And 59 in the Minutes of Latitude", F::LatMin, false, true},
      {"no city", [](BirthChartInput& in) { in.city.clear(); }, true, true, "Please Enter Your City name", F::City,
       false, true},
      {"no state", [](BirthChartInput& in) { in.state.clear(); }, true, true, "Please Enter Your State name",
       F::State, false, true},
      {"no country", [](BirthChartInput& in) { in.country.clear(); }, true, true, "Please Enter Your Country name",
       F::Country, false, true},
      {"no latitude direction", [](BirthChartInput&) {}, false, true, "Please Select Direction For The Latitude",
       F::LatDirection, true, false},
      {"no longitude direction", [](BirthChartInput&) {}, true, false, "Please Select Direction For The Longitude",
       F::LonDirection, true, false},
      {"direction before date",
       [](BirthChartInput& in) {
         // The date is bad too, but the missing latitude direction is reported first, as a
         // critical problem that focuses no field.
         in.month = "February";
         in.day = "30";
       },
       false, false, "Please Select Direction For The Latitude", F::LatDirection, true, false},
      {"30 February 2000",
       [](BirthChartInput& in) {
         in.month = "February";
         in.day = "30";
         in.year = "2000";
       },
       true, true, "Please Enter Correct Date Or Month!", F::Date},
      {"31 February 1981",
       [](BirthChartInput& in) {
         in.month = "February";
         in.day = "31";
         in.year = "1981";
       },
       true, true, "Please Enter Correct Date Or Month!", F::Date},
      {"29 February 1901",
       [](BirthChartInput& in) {
         in.month = "February";
         in.day = "29";
         in.year = "1901";
       },
       true, true, "Please Enter Correct Date Or Month!", F::Date},
      {"29 February 1900 is no date",
       [](BirthChartInput& in) {
         // 1900 is divisible by 100 but not 400, so it has no 29 February, while 2000 does.
         in.month = "February";
         in.day = "29";
         in.year = "1900";
       },
       true, true, "Please Enter Correct Date Or Month!", F::Date},
      {"29 February 2000 passes",
       [](BirthChartInput& in) {
         in.month = "February";
         in.day = "29";
         in.year = "2000";
       }, true, true, {}},
      {"28 February 1900 passes",
       [](BirthChartInput& in) {
         in.month = "February";
         in.day = "28";
         in.year = "1900";
       }, true, true, {}},
      {"31 April",
       [](BirthChartInput& in) {
         // The April and November cases expect "Month !" with a space before the mark, unlike the
         // February cases; the comparison is exact.
         in.month = "April";
         in.day = "31";
       },
       true, true, "Please Enter Correct Date Or Month !", F::Date},
      {"31 November",
       [](BirthChartInput& in) {
         in.month = "November";
         in.day = "31";
       },
       true, true, "Please Enter Correct Date Or Month !", F::Date},
      {"31 December passes",
       [](BirthChartInput& in) {
         in.month = "December";
         in.day = "31";
       }, true, true, {}},
      {"hour 24 is no entry", [](BirthChartInput& in) { in.hour = "24"; }, true, true,
       "Please Enter Correct Date Or Month!", F::Date},
      {"month in lower case is no entry", [](BirthChartInput& in) { in.month = "march"; }, true, true,
       "Please Enter Correct Date Or Month!", F::Date},
  };
  // Each case starts from a fresh fixture, so no change carries over to the next case.
  for (const ValidationCase& c : cases) {
    BirthChartInput in = NewDelhi();
    c.change(in);
    const auto problem = ValidateBirthChartInput(in, c.latChosen, c.lonChosen);
    if (c.message.empty()) {
      // The streamed text is evaluated only when the expectation fails, which is exactly when a
      // problem is present, so the dereference is sound.
      EXPECT_FALSE(problem.has_value()) << c.what << ": " << problem->message;
      continue;
    }
    // ASSERT ends the whole test at the first case that wrongly passes, so later cases in the
    // table are not run.
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->message, c.message) << c.what;
    EXPECT_EQ(problem->field, c.field) << c.what;
    EXPECT_EQ(problem->critical, c.critical) << c.what;
    EXPECT_EQ(problem->focusField, c.focus) << c.what;
  }
}

TEST(BirthChartCalculation, LagnaNamesBySignAbbreviation) {
  const char* names[] = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha",  "Kanya",
                         "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};
  const auto& abbrevs = InitReferenceTables().strSignAbbrevs;
  // Names follow the table's sign abbreviations in order; a lower-case abbreviation and an empty
  // string both give an empty name.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(LagnaNameOf(abbrevs[i]), names[i]);
  EXPECT_EQ(LagnaNameOf("ari"), "");
  EXPECT_EQ(LagnaNameOf(""), "");
}

TEST(BirthChartCalculation, BoxesListAscThenPlanetsInPlanetOrder) {
  std::array<std::string, 11> positions = {"10 Leo 00", "05 Sco 10", "20 Leo 31", "01 Vir 00",
                                           "13 Pis 44", "29 Pis 59", "00 Ari 00", "04 Can 55",
                                           "04 Cap 55", "15 Leo 00", "12 Tau 00"};
  std::array<std::string, 11> names = {"Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru",
                                       "Shani", "Rahu",    "Ketu",  "Ascendant", "Midheaven"};
  // Boxes are indexed by sign from Aries as 0: Leo is box 4, Scorpio 7, Pisces 11. The lagna sign
  // adds "Asc" at the top of its box, entries are joined by CRLF, and the Ascendant and Midheaven
  // entries are not listed under their own names.
  BirthChartBoxes boxes = FillChartBoxes("Leo", positions, names);
  EXPECT_EQ(boxes[4], "Asc\r\nSurya\r\nBudha");
  EXPECT_EQ(boxes[11], "Mangala\r\nGuru");
  EXPECT_EQ(boxes[0], "Shani");
  EXPECT_EQ(boxes[1], "");  // the midheaven is not placed
  EXPECT_EQ(boxes[7], "Chandra");

  // No lagna sign: no "Asc"; a position without a sign leaves its planet out.
  positions[0] = "garbage";
  positions[1] = "";
  boxes = FillChartBoxes("", positions, names);
  EXPECT_EQ(boxes[4], "Budha");
  EXPECT_EQ(boxes[7], "");
  for (const std::string& box : boxes) EXPECT_EQ(box.find("Asc"), std::string::npos);
}

TEST(BirthChartCalculation, HeaderTexts) {
  BirthChartInput in = NewDelhi();
  in.name = " Ravi Kumar ";
  BirthChartHeader h = HeaderOf(in);
  // The name is trimmed, and the minute is padded to two digits, giving 7:05.
  EXPECT_EQ(h.name, "Ravi Kumar");
  EXPECT_EQ(h.dateOfBirth, "5 March 1980");
  EXPECT_EQ(h.timeOfBirth, "7:05");
  EXPECT_EQ(h.latitude, "28\u00B0 36' North");
  EXPECT_EQ(h.longitude, "77\u00B0 12' East");
  EXPECT_EQ(h.city, "New Delhi");
  in.north = false;
  in.east = false;
  // A leading zero of the degrees is dropped, as 05 becomes 5.
  in.latDeg = "05";
  in.minute = "40";
  h = HeaderOf(in);
  EXPECT_EQ(h.latitude, "5\u00B0 36' South");
  EXPECT_EQ(h.longitude, "77\u00B0 12' West");
  EXPECT_EQ(h.timeOfBirth, "7:40");
}

TEST(BirthChartCalculation, NewDelhiChart) {
  engine::Engine e(engine::EngineKind::BirthChart);
  const BirthChart chart = CalculateBirthChart(NewDelhi(), e);
  // Expected values for the fixture. The lagna sign Aqu gives Kumbha and box 10. Surya at 21 Aqu,
  // Budha at 23 Aqu and Ketu at 04 Aqu join Asc there; Mangala, Guru and Rahu in Leo fill box 4,
  // and Chandra and Shani in Virgo fill box 5.
  EXPECT_EQ(chart.varAyanamshaDisplay, "23\u00B0 34' 42\"");
  EXPECT_EQ(chart.strLookupSign, "Aqu");
  EXPECT_EQ(chart.strLagnaName, "Kumbha");
  EXPECT_EQ(chart.strLookupNakshatra, "Chitra");
  EXPECT_EQ(chart.strRashiName, "Kanya");
  EXPECT_EQ(chart.strSegmentLord, "Mars");
  EXPECT_EQ(chart.strSegmentPadaCount, "2");
  const std::array<std::string, 11> positions = {"21 Aqu 04", "25 Vir 36", "23 Aqu 23", "04 Ari 28",
                                                 "08 Leo 46", "10 Leo 29", "00 Vir 48", "04 Leo 55",
                                                 "04 Aqu 55", "27 Aqu 44", "00 Sag 49"};
  EXPECT_EQ(chart.planetPositions, positions);
  EXPECT_EQ(chart.boxes[10], "Asc\r\nSurya\r\nBudha\r\nKetu");
  EXPECT_EQ(chart.boxes[4], "Mangala\r\nGuru\r\nRahu");
  EXPECT_EQ(chart.boxes[5], "Chandra\r\nShani");
  EXPECT_EQ(chart.boxes[0], "Shukra");
  // The calculation writes the name into the engine as well.
  EXPECT_EQ(e.strBirthName, "Ravi Kumar");
}

TEST(BirthChartCalculation, EngineInputsAndZones) {
  struct ZoneCase {
    int zone;
    int hours, minutes, west, westMinutes;
  };
  // Only zone 34 gives negative west values; the other three give the same hours and minutes in
  // both pairs.
  const ZoneCase zones[] = {{34, 5, 30, -5, -30},   // "Indian Time, IST, -5.3"
                            {70, 8, 0, 8, 0},       // "Yukon War Time,YWT,8.0"
                            {50, 3, 30, 3, 30},     // Newfoundland
                            {0, 9, 0, 9, 0}};
  for (const ZoneCase& z : zones) {
    engine::Engine e(engine::EngineKind::BirthChart);
    BirthChartInput in = NewDelhi();
    in.zoneIndex = z.zone;
    in.name = " Ravi ";
    in.city = "  New Delhi ";
    in.north = false;
    in.east = false;
    in.daylightSaving = true;
    in.latDeg = " 7";
    // The name is written untrimmed while the city is trimmed. " 7" still reads as 7, the month
    // name becomes 3, and the direction and daylight flags are stored as 0 or 1.
    WriteEngineInputs(in, e);
    EXPECT_EQ(e.intZoneHours, z.hours) << z.zone;
    EXPECT_EQ(e.intZoneMinutes, z.minutes) << z.zone;
    EXPECT_EQ(e.varZoneHoursWest, z.west) << z.zone;
    EXPECT_EQ(e.varZoneMinutesWest, z.westMinutes) << z.zone;
    EXPECT_EQ(e.strBirthName, " Ravi ");
    EXPECT_EQ(e.strBirthCity, "New Delhi");
    EXPECT_EQ(e.intMonth, 3);
    EXPECT_EQ(e.intDay, 5);
    EXPECT_EQ(e.intYear, 1980);
    EXPECT_EQ(e.intHour, 7);
    EXPECT_EQ(e.intMinute, 5);
    EXPECT_EQ(e.intLatDeg, 7);
    EXPECT_EQ(e.intLatMin, 36);
    EXPECT_EQ(e.intLonDeg, 77);
    EXPECT_EQ(e.intLonMin, 12);
    EXPECT_EQ(e.bEastLongitude, 0);
    EXPECT_EQ(e.bSouthLatitude, 1);
    EXPECT_EQ(e.bDaylightSaving, 1);
  }
}

// A zone east of Greenwich at a west longitude: the ascendant, the Moon and
// the planets are all computed for clock time minus the zone, the same chart
// as the same moment given in Greenwich time.
TEST(BirthChartCalculation, OneMomentForEveryPosition) {
  BirthChartInput ist = NewDelhi();
  ist.lonDeg = "74";
  ist.lonMin = "0";
  ist.east = false;
  ist.latDeg = "40";
  ist.latMin = "42";
  ist.day = "1";
  ist.hour = "3";
  ist.minute = "15";
  BirthChartInput gmt = ist;
  // 3:15 on 1 March minus 5 h 30 min is 21:45 on the day before; 1980 is a leap year, so that day
  // is 29 February.
  gmt.zoneIndex = 29;  // Greenwich: 5 h 30 min earlier, the day before
  gmt.day = "29";
  gmt.month = "February";
  gmt.hour = "21";
  gmt.minute = "45";
  engine::Engine a(engine::EngineKind::BirthChart);
  engine::Engine b(engine::EngineKind::BirthChart);
  const BirthChart byZone = CalculateBirthChart(ist, a);
  const BirthChart byGreenwich = CalculateBirthChart(gmt, b);
  EXPECT_EQ(byZone.planetPositions, byGreenwich.planetPositions);
  EXPECT_EQ(byZone.varAyanamshaDisplay, byGreenwich.varAyanamshaDisplay);
  EXPECT_EQ(a.varAscendantText, b.varAscendantText);
  EXPECT_EQ(a.varMoonText, b.varMoonText);
  EXPECT_EQ(byZone.boxes, byGreenwich.boxes);

  // Daylight saving takes one hour off the zone for every position.
  ist.daylightSaving = true;
  gmt.hour = "20";
  // The engines from the first pair are used again, so these results must not depend on leftover
  // state from the earlier calculation.
  const BirthChart dstZone = CalculateBirthChart(ist, a);
  const BirthChart dstGreenwich = CalculateBirthChart(gmt, b);
  EXPECT_EQ(dstZone.planetPositions, dstGreenwich.planetPositions);
  EXPECT_EQ(a.varMoonText, b.varMoonText);
}

}  // namespace
}  // namespace qra::charts
