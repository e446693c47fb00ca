// One whole judgement per category of the activity page, offscreen, as the
// user makes it: the category label, the activity, both input pages typed
// and picked (zones through the picker, North/South, East/West and daylight
// saving as each place needs), the wait page, the three result tabs and the
// printed report.
//
// The expected moments were worked out apart from this program: the weekday
// of each date from the calendar, the Moon's sign and nakshatra, the lagna,
// tithi, yoga and karana from an independent ephemeris (Lahiri), every moment
// at least 1.5 degrees away from the edges of its divisions. The factor lines
// follow by hand from each activity's rules: Tarabala from the tara counted
// from the birth star (the birth star itself the first, the ninth taken as
// 0), Chandrabala from the house counted from the birth Moon sign, then the
// activity's own table. Every place option in a row changes at least one
// expected slot when swapped.
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "DialogHooks.h"
#include "MuhurthaWindowSteps.h"
#include "PageRecorder.h"
#include "TestHooks.h"
#include "muhurtha/frmMuhurthaMain.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace {

using qra::test::MessageLog;
using qra::test::PrintLog;
using namespace qra::test::muhurtha;

// ---- the places and their zones, as the picker lists them ---------------------

constexpr const char* kIndianTime = "Indian Time, IST, -5.5";
constexpr const char* kAustralianEastern = "Australian Eastern Standard Time,AEST,-10.0";
constexpr const char* kAustralianWestern = "Australian Western Standard Time,AWST,-8.0";
constexpr const char* kGulf = "USSR Zone 3,USZ3,-4.0";
constexpr const char* kPacific = "Pacific Standard Time,PST,8.0";
constexpr const char* kEastern = "Eastern Standard Time,EST,5.0";
constexpr const char* kJapan = "Japan Standard Time,JST,-9.0";
constexpr const char* kSouthAfrica = "Eastern European Time,EET,-2.0";
constexpr const char* kArgentina = "Brazil Zone 2,BZT2,3.0";

struct Place {
  const char* city;
  const char* state;
  const char* country;
  const char* latDeg;  // as typed
  const char* latMin;
  bool south;
  const char* lonDeg;
  const char* lonMin;
  bool west;
  const char* zone;
};

const Place kChennai{"Chennai", "Tamil Nadu", "India", "13", "05", false, "80", "16", false, kIndianTime};
const Place kSydney{"Sydney", "New South Wales", "Australia", "33", "52", true, "151", "13", false, kAustralianEastern};
const Place kMelbourne{"Melbourne", "Victoria", "Australia", "37", "49", true, "144", "58", false, kAustralianEastern};
const Place kBengaluru{"Bengaluru", "Karnataka", "India", "12", "58", false, "77", "35", false, kIndianTime};
const Place kNewDelhi{"New Delhi", "Delhi", "India", "28", "39", false, "77", "13", false, kIndianTime};
const Place kKochi{"Kochi", "Kerala", "India", "9", "58", false, "76", "16", false, kIndianTime};
const Place kDubai{"Dubai", "", "United Arab Emirates", "25", "16", false, "55", "18", false, kGulf};
const Place kPerth{"Perth", "Western Australia", "Australia", "31", "57", true, "115", "52", false, kAustralianWestern};
const Place kLosAngeles{"Los Angeles", "California", "USA", "34", "03", false, "118", "15", true, kPacific};
const Place kNewYork{"New York", "New York", "USA", "40", "43", false, "74", "00", true, kEastern};
const Place kMumbai{"Mumbai", "Maharashtra", "India", "19", "04", false, "72", "53", false, kIndianTime};
const Place kHyderabad{"Hyderabad", "Telangana", "India", "17", "23", false, "78", "29", false, kIndianTime};
const Place kTokyo{"Tokyo", "", "Japan", "35", "41", false, "139", "41", false, kJapan};
const Place kCapeTown{"Cape Town", "Western Cape", "South Africa", "33", "55", true, "18", "25", false, kSouthAfrica};
const Place kJohannesburg{"Johannesburg", "Gauteng", "South Africa", "26", "12", true, "28", "03", false, kSouthAfrica};
const Place kKolkata{"Kolkata", "West Bengal", "India", "22", "34", false, "88", "22", false, kIndianTime};
const Place kBuenosAires{"Buenos Aires", "", "Argentina", "34", "36", true, "58", "23", true, kArgentina};
const Place kToronto{"Toronto", "Ontario", "Canada", "43", "39", false, "79", "23", true, kEastern};

struct PageMoment {
  int day;
  const char* month;
  int year;
  int hour;
  int minute;
  Place place;
  bool daylightSaving;
};

// Moon sign, its lord, nakshatra, its lord, lagna, tithi, yoga, karana, weekday.
using Slots = std::array<const char*, 9>;

struct FactorLine {
  const char* text;
  int points;
};

// A section of the report: its heading and the word under it.
using Section = std::pair<std::string, std::string>;

struct CategoryRun {
  int category;
  const char* activity;
  PageMoment chosen;
  const char* weekdayOfDate;  // preselected once the date is chosen
  const char* weekdayChoice;  // the user's choice instead; nullptr: kept
  const char* name;
  bool female;
  PageMoment birth;
  Slots chosenSlots;
  Slots birthSlots;
  std::vector<FactorLine> lines;
  const char* afterLines;  // in the caption between the lines and the total
  int count;               // factors judged not unfavourable
  int threshold;
  const char* verdict;
  const char* afterVerdict;  // in the caption after the verdict
  std::vector<Section> sections;  // after the overall effect, in report order
};

constexpr const char* kNoException = "\r\n\r\n";  // an empty exception text and its two line breaks

// clang-format off
const CategoryRun kRuns[] = {
    // Bharani is the 21st star from Ashlesha, tara 3: unfavourable; Mesha the
    // 10th sign from Kataka. Born on 10 January, chosen on 8 August: six
    // completed months, neutral for a boy (a girl's would be favourable).
    {0, "First feeding of Solid Food (Annaprasan)",
     {8, "August", 2023, 10, 0, kChennai, false}, "Tuesday", nullptr,
     "Arjun Menon", false, {10, "January", 2023, 5, 55, kChennai, false},
     {"Mesha", "Mars", "Bharani", "Venus", "Kanya", "Ashtami", "Ganda", "Balava", "Tuesday"},
     {"Kataka", "Moon", "Ashlesha", "Mercury", "Dhanus", "Trithiai", "Prithi", "Visti", "Tuesday"},
     {{"Tara Stength - Unfavourable", -1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Unfavourable", -1},
      {"Tithi - Neutral", 0}, {"Day of Week - Neutral", 0}, {"Month - Neutral", 0}, {"Yoga - Unfavourable", -1},
      {"Karana - Neutral", 0}, {"Rashi - Unfavourable", -1}},
     "", 5, 4, "Good", "",
     {{"Strength of Star (Tarabala)", "Bad"}, {"Strength of Moon (Chandrabala)", "Good"}, {"Nakshatra: Bharani", "Bad"},
      {"Tithi: Ashtami", "Good"}, {"Weekday: Tuesday", "Good"}, {"Rashi: Mesha", "Bad"}, {"Karana: Balava", "Good"},
      {"Birth Yogas", "Bad"}}},

    // Uttara Ashadha is the 20th star from Bharani, tara 2; Makara the 10th
    // sign from Mesha. The dark half's third tithi (18) is neutral and not
    // counted.
    {1, "Engagement",
     {24, "June", 2024, 11, 20, kSydney, false}, "Monday", nullptr,
     "Chloe Martin", true, {23, "November", 1996, 21, 50, kMelbourne, true},
     {"Makara", "Saturn", "Uttara Ashadha", "Sun", "Simha", "Trithiai", "Indra", "Vanija", "Monday"},
     {"Mesha", "Mars", "Bharani", "Venus", "Vrishabha", "Chaturdasi", "Variyan", "Garija", "Saturday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Favourable", 1},
      {"Tithi - Neutral", 0}, {"Weekday - Neutral", 0}},
     "", 4, 2, "Good", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Good"},
      {"Nakshatra: Uttara Ashadha", "Good"}, {"Tithi: Trithiai", "Good"}, {"Weekday: Monday", "Good"}}},

    // Hasta is the 20th star from Uttara Ashadha, tara 2; Kanya the 9th sign
    // from Makara. A Wednesday in
    // Hasta: Saraswati Yoga. The table lagna of April at 16:00 is Leo (618
    // minutes), its tenth sign Taurus, where Venus stands.
    {2, "Learning of a Trade",
     {29, "April", 2026, 16, 0, kBengaluru, false}, "Wednesday", nullptr,
     "Ravi Kumar", false, {3, "July", 2004, 15, 35, kBengaluru, false},
     {"Kanya", "Mercury", "Hasta", "Moon", "Kanya", "Triodasi", "Harshana", "Taitula", "Wednesday"},
     {"Makara", "Saturn", "Uttara Ashadha", "Sun", "Vrischika", "Dwithiai", "Vaidhruthi", "Taitula", "Saturday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Favourable", 1}, {"Tithi - Neutral", 0},
      {"Weekday - Favourable", 0}, {"Saraswati Yoga - Favourable", 1}},
     "", 5, 2, "Good", "\r\n\r\nPlanet in the 10th House from the position of Asc \r\nVenus\r\n\r\n",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Good"},
      {"Tithi: Triodasi", "Good"}, {"Weekday: Wednesday", "Good"}, {"Saraswati Yoga", "Good"}}},

    // Ashwini is the 2nd star from Revati; Mesha the 2nd sign from Meena. A
    // Tuesday in Ashwini: Sarvartha Siddha and Amrita Siddhi Yoga, the latter
    // not for entering a house. 2 December: Pausa.
    {3, "Entering a New House",
     {2, "December", 2025, 10, 0, kNewDelhi, false}, "Tuesday", nullptr,
     "Meera Iyer", true, {19, "September", 1978, 1, 10, kKochi, false},
     {"Mesha", "Mars", "Ashwini", "Ketu", "Dhanus", "Dwadasi", "Variyan", "Balava", "Tuesday"},
     {"Meena", "Jupiter", "Revati", "Mercury", "Mithuna", "Trithiai", "Dhruva", "Vanija", "Tuesday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Favourable", 1}, {"Very Bad Nakshatra - Unfavourable", -1},
      {"Tithi - Favourable", 1}, {"Very Bad Weekday - Unfavourable", -1}, {"Hindu Lunar Month - Favourable", 1},
      {"Siddhi Yoga - Neutral", 0}, {"Sarvartha Siddha Yoga - Favourable", 1}, {"Amrita Siddhi Yoga - Favourable", 1}},
     "Not Favourable for Griha Pravesha\r\n\r\n", 7, 4, "Good", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Good"}, {"Nakshatra: Ashwini", "Bad"},
      {"Tithi: Dwadasi", "Good"}, {"Weekday: Tuesday", "Bad"}, {"Hindu Months", "Good"}, {"Siddha Yoga", "Good"},
      {"Savartha Siddha Yoga", "Good"}, {"Amrita Siddhi Yoga", "Good"}}},

    // Pushya is the 27th star from Ashlesha, tara 9 (0): very favourable; the
    // Moon in the birth Moon's sign. A Sunday in Pushya: Sarvartha Siddha Yoga
    // only.
    {4, "Start On A New Job",
     {6, "April", 2025, 9, 30, kDubai, false}, "Sunday", nullptr,
     "Liam Walker", false, {28, "February", 1999, 11, 51, kPerth, false},
     {"Kataka", "Moon", "Pushya", "Saturn", "Vrishabha", "Navami", "Sukarman", "Kaulava", "Sunday"},
     {"Kataka", "Moon", "Ashlesha", "Mercury", "Mesha", "Triodasi", "Sobhana", "Taitula", "Sunday"},
     {{"Tara Stength - Very Favourable", 2}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Favourable", 1},
      {"Tithi - Neutral", 0}, {"Weekday - Favourable", 1}, {"Siddhi Yoga - Neutral", 0},
      {"Sarvartha Siddha Yoga - Favourable", 1}, {"Amrita Siddhi Yoga - Neutral", 0}},
     kNoException, 8, 4, "Good", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Good"}, {"Nakshatra: Pushya", "Good"},
      {"Tithi: Navami", "Good"}, {"Weekday: Sunday", "Good"}, {"Siddha Yoga", "Good"},
      {"Savartha Siddha Yoga", "Good"}, {"Amrita Siddhi Yoga", "Good"}}},

    // Revati is the 2nd star from Uttara Bhadrapada; the Moon in the birth
    // Moon's sign. A Friday in Revati: Sarvartha Siddha and Amrita Siddhi Yoga, without an exception.
    {5, "Start A New Business",
     {23, "May", 2025, 14, 0, kLosAngeles, true}, "Friday", nullptr,
     "Grace Lee", true, {14, "April", 1988, 16, 40, kLosAngeles, true},
     {"Meena", "Jupiter", "Revati", "Mercury", "Simha", "Dwadasi", "Ayushman", "Kaulava", "Friday"},
     {"Meena", "Jupiter", "Uttara Bhadrapada", "Saturn", "Simha", "Chaturdasi", "Indra", "Visti", "Thursday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Favourable", 1},
      {"Tithi - Neutral", 0}, {"Weekday - Favourable", 1}, {"Siddhi Yoga - Neutral", 0},
      {"Sarvartha Siddha Yoga - Favourable", 1}, {"Amrita Siddhi Yoga - Favourable", 1}, {"Yoga - Neutral", 0},
      {"Karana - Neutral", 0}},
     kNoException, 10, 4, "Good", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Good"}, {"Nakshatra: Revati", "Good"},
      {"Tithi: Dwadasi", "Good"}, {"Weekday: Friday", "Good"}, {"Karana: Kaulava", "Good"}, {"Birth Yogas", "Good"},
      {"Siddha Yoga", "Good"}, {"Savartha Siddha Yoga", "Good"}, {"Amrita Siddhi Yoga", "Good"}}},

    // The native's own nakshatra: the first tara, unfavourable, and the
    // nakshatra line neutral although Vishakha is on the unfavourable list.
    // The Moon in the birth Moon's sign. Lagnas Mithuna (birth) and Kanya:
    // distance 3.
    // Table lagna of September at 9:50: 872 minutes, Libra, the birth Moon's
    // sign and not the birth lagna. Shashti on a Sunday: Mrityu Yoga.
    {6, "Foreign Journey",
     {5, "September", 2027, 9, 50, kNewYork, true}, "Sunday", nullptr,
     "Vikram Shah", false, {6, "June", 1990, 7, 30, kMumbai, false},
     {"Thula", "Venus", "Vishakha", "Jupiter", "Kanya", "Shashti", "Indra", "Kaulava", "Sunday"},
     {"Thula", "Venus", "Vishakha", "Jupiter", "Mithuna", "Triodasi", "Siva", "Taitula", "Wednesday"},
     {{"Tara Stength - Unfavourable", -1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Neutral", 0},
      {"Tithi - Neutral", 0}, {"Weekday - Neutral", 0}, {"Rashi - Favourable", 1},
      {"Muhurtha Lagna from Birth Lagna - Neutral", 0}, {"Muhurtha Lagna with Birth Rashi and Lagna - Favourable", 1},
      {"Siddhi Yoga - Neutral", 0}, {"Sarvartha Siddha Yoga - Neutral", 0}, {"Tripushkar Yoga - Neutral", 0},
      {"Amrita Siddhi Yoga - Neutral", 0}, {"Mrityu Yoga - Unfavourable", -1}, {"Dagdha Yoga - Neutral", 0},
      {"Yamaghata Yoga - Neutral", 0}},
     "", 11, 7, "Good", "",
     {{"Strength of Star (Tarabala)", "Bad"}, {"Strength of Moon (Chandrabala)", "Good"},
      {"Nakshatra: Vishakha", "Good"}, {"Tithi: Shashti", "Good"}, {"Weekday: Sunday", "Good"}, {"Rashi: Thula", "Good"},
      {"Siddha Yoga", "Good"}, {"Savartha Siddha Yoga", "Good"}, {"Mrityu Yoga", "Bad"}, {"Tripushkar Yoga", "Good"},
      {"Amrita Siddhi Yoga", "Good"}}},

    // Ashlesha is the 21st star from Vishakha, tara 3; Kataka the 9th sign
    // from Vrishcika. 9 December: Pausa.
    {7, "Starting the Construction of a House",
     {9, "December", 2025, 9, 0, kHyderabad, false}, "Tuesday", nullptr,
     "Lakshmi Rao", true, {25, "December", 1970, 16, 20, kHyderabad, false},
     {"Kataka", "Moon", "Ashlesha", "Mercury", "Dhanus", "Panchami", "Indra", "Taitula", "Tuesday"},
     {"Vrishcika", "Mars", "Vishakha", "Jupiter", "Vrishabha", "Dwadasi", "Dhrithi", "Taitula", "Friday"},
     {{"Tara Stength - Unfavourable", -1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Neutral", 0},
      {"Tithi - Neutral", 0}, {"Weekday - Unfavourable", -1}, {"Hindu Lunar Month - Favourable", 1},
      {"Rashi - Neutral", 0}},
     "", 5, 3, "Good", "",
     {{"Strength of Star (Tarabala)", "Bad"}, {"Strength of Moon (Chandrabala)", "Good"},
      {"Nakshatra: Ashlesha", "Good"}, {"Tithi: Panchami", "Good"}, {"Weekday: Tuesday", "Bad"},
      {"Hindu Months", "Good"}, {"Rashi: Kataka", "Good"}}},

    // The native's own nakshatra again: the first tara, unfavourable, and the
    // nakshatra line unfavourable too; the Moon in the birth Moon's sign.
    // Navami of the bright half. No weekday line.
    {8, "Borrowing Money",
     {6, "February", 2025, 10, 0, kTokyo, false}, "Thursday", nullptr,
     "Hiroshi Tanaka", false, {2, "March", 1982, 6, 30, kTokyo, false},
     {"Vrishabha", "Venus", "Krittika", "Sun", "Mesha", "Navami", "Bramha", "Balava", "Thursday"},
     {"Vrishabha", "Venus", "Krittika", "Sun", "Kumbha", "Saptami", "Vaidhruthi", "Garija", "Tuesday"},
     {{"Tara Stength - Unfavourable", -1}, {"Moon Stength - Favourable", 1}, {"Nakshatra - Unfavourable", -1},
      {"Tithi - Unfavourable", -1}},
     "", 1, 2, "Bad", "",
     {{"Strength of Star (Tarabala)", "Bad"}, {"Strength of Moon (Chandrabala)", "Good"},
      {"Nakshatra: Krittika", "Bad"}, {"Tithi: Navami", "Bad"}}},

    // Krittika is the 12th star from Moola, tara 3; Vrishabha the 6th sign
    // from Dhanush: both unfavourable.
    {9, "Legal",
     {16, "August", 2025, 15, 0, kCapeTown, false}, "Saturday", nullptr,
     "Pieter van Wyk", false, {17, "August", 1975, 12, 25, kJohannesburg, false},
     {"Vrishabha", "Venus", "Krittika", "Sun", "Dhanus", "Ashtami", "Dhruva", "Kaulava", "Saturday"},
     {"Dhanush", "Jupiter", "Moola", "Ketu", "Vrischika", "Ekadasi", "Vishkambha", "Visti", "Sunday"},
     {{"Tara Stength - Unfavourable", -1}, {"Moon Stength - Unfavourable", -1}, {"Nakshatra - Neutral", 0},
      {"Tithi - Neutral", 0}, {"Weekday - Unfavourable", -1}},
     "", 2, 2, "Average", "",
     {{"Strength of Star (Tarabala)", "Bad"}, {"Strength of Moon (Chandrabala)", "Bad"},
      {"Nakshatra: Krittika", "Good"}, {"Tithi: Ashtami", "Good"}, {"Weekday: Saturday", "Bad"}}},

    // Uttara Phalguni is the 11th star from Bharani, tara 2; Kanya the 6th
    // sign from Mesha, unfavourable. The date is a Wednesday but the user chooses
    // Sunday, no good weekday: the nakshatra is not judged (line 2 stays
    // empty and out of the caption, no Nakshatra section), while the report's
    // weekday heading names the date's own weekday.
    {10, "Starting medical treatment for chronic disease or recurring illness",
     {1, "April", 2026, 10, 15, kKolkata, false}, "Wednesday", "Sunday",
     "Anita Desai", true, {7, "October", 1960, 11, 35, kKolkata, false},
     {"Kanya", "Mercury", "Uttara Phalguni", "Sun", "Mithuna", "Poornami", "Vridhi", "Visti", "Wednesday"},
     {"Mesha", "Mars", "Bharani", "Venus", "Dhanus", "Trithiai", "Vajra", "Vanija", "Friday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Unfavourable", -1}, {"Weekday - Neutral", 0}},
     "", 2, 2, "Average", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Bad"},
      {"Weekday: Wednesday", "Good"}}},

    // Poorva Phalguni is the 26th star from Hasta, tara 8; Simha the 12th
    // sign from Kanya, unfavourable.
    // The new moon, and a Kumbha lagna that is neither the birth Moon's sign
    // (Kanya) nor the birth lagna (Meena); the Lagna section still reads Good.
    {11, "Sell Item",
     {10, "September", 2026, 17, 0, kBuenosAires, false}, "Thursday", nullptr,
     "Oliver Smith", false, {12, "May", 1965, 4, 10, kToronto, true},
     {"Simha", "Sun", "Poorva Phalguni", "Venus", "Kumbha", "Ammavasai", "Sadhya", "Naga", "Thursday"},
     {"Kanya", "Mercury", "Hasta", "Moon", "Meena", "Dwadasi", "Vajra", "Balava", "Wednesday"},
     {{"Tara Stength - Favourable", 1}, {"Moon Stength - Unfavourable", -1}, {"Nakshatra - Favourable", 1},
      {"Tithi - Unfavourable", -1}, {"Lagna - Unfavourable", -1}, {"Sale time Lagna - Neutral", 0}},
     "", 3, 3, "Average", "",
     {{"Strength of Star (Tarabala)", "Good"}, {"Strength of Moon (Chandrabala)", "Bad"},
      {"Nakshatra: Poorva Phalguni", "Good"}, {"Tithi: Ammavasai", "Bad"}, {"Lagna: Kumbha", "Good"}}},
};
// clang-format on

// ---- filling a page ---------------------------------------------------------

std::string Number(int n) { return std::to_string(n); }

void Enter(const frmMuhurthaMain::InputPage& page, const PageMoment& m) {
  Choose(page.year, Number(m.year).c_str());
  Choose(page.month, m.month);
  Choose(page.day, Number(m.day).c_str());
  Choose(page.hour, Number(m.hour).c_str());
  Choose(page.minute, Number(m.minute).c_str());
  TypeCoordinates(page, m.place.latDeg, m.place.latMin, m.place.lonDeg, m.place.lonMin);
  page.place.lat[m.place.south ? 1 : 0]->click();
  page.place.lon[m.place.west ? 1 : 0]->click();
  if (m.daylightSaving) page.zone.dst->click();
  page.place.city->setText(QString::fromLatin1(m.place.city));
  page.place.state->setText(QString::fromLatin1(m.place.state));
  page.place.country->setText(QString::fromLatin1(m.place.country));
  PickZone(page.zone.help, m.place.zone);
}

// ---- what the result pages show ------------------------------------------------

std::string DateLine(const PageMoment& m) {
  return std::string(m.month) + " " + Number(m.day) + " " + Number(m.year) + " MM:DD:YYYY";
}
std::string TimeLine(const PageMoment& m) { return Number(m.hour) + " " + Number(m.minute) + " HH:MM"; }
std::string PlaceLine(const Place& p) { return std::string(p.city) + " " + p.state + " " + p.country; }

qra::muhurtha::MomentResults Record(const Slots& texts) {
  qra::muhurtha::MomentResults record{};
  for (std::size_t i = 0; i < texts.size(); ++i) record[i] = texts[i];
  return record;
}

std::string ExpectedCaption(const CategoryRun& run) {
  std::string caption;
  int total = 0;
  for (const FactorLine& line : run.lines) {
    caption += std::string(line.text) + " - " + Number(line.points) + " Point\r\n\r\n";
    total += line.points;
  }
  caption += run.afterLines;
  caption += "Total Score - " + Number(total) + " Points\r\n\r\n";
  caption += std::string("Muhurtha: ") + run.verdict + run.afterVerdict;
  return caption;
}

// The caption read on its own: the points of its factor lines and the total
// it states.
struct CaptionSums {
  int sumOfLines = 0;
  int total = 0;
  bool hasTotal = false;
};

CaptionSums ReadCaption(const QString& caption) {
  static const QRegularExpression factor(QStringLiteral("^.* - (-?\\d+) Point$"));
  static const QRegularExpression total(QStringLiteral("^Total Score - (-?\\d+) Points$"));
  CaptionSums sums;
  for (const QString& line : caption.split(QStringLiteral("\r\n"))) {
    if (const QRegularExpressionMatch m = factor.match(line); m.hasMatch()) sums.sumOfLines += m.captured(1).toInt();
    if (const QRegularExpressionMatch m = total.match(line); m.hasMatch()) {
      sums.total = m.captured(1).toInt();
      sums.hasTotal = true;
    }
  }
  return sums;
}

// Each section's heading with the rating word under it, in report order.
std::vector<Section> ReportSections(const QString& report) {
  const QStringList lines = report.split(QLatin1Char('\n'));
  std::vector<Section> sections;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& word = lines[i];
    if (word == QLatin1String("Good") || word == QLatin1String("Bad") || word == QLatin1String("Average")) {
      sections.emplace_back(lines[i - 1].toStdString(), word.toStdString());
    }
  }
  return sections;
}

// Keeps a picture of the window and the printout of each category when
// pictures are asked for.
void KeepForLooking(QWidget* window, const QString& pdf, int category) {
  const QString folder = qEnvironmentVariable("QRA_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString name = QStringLiteral("muhurtha_category_%1").arg(category);
  QCoreApplication::processEvents();
  window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  const QString kept = QDir(folder).filePath(name + QStringLiteral(".pdf"));
  QFile::remove(kept);
  QFile::copy(pdf, kept);
}

// The text without its blanks and line ends: printed lines that break after
// a hyphen join without a blank.
std::string WithoutSpaces(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s"))).toStdString();
}

TEST(MuhurthaWindowCategories, EveryCategoryFromItsLabelToAPrintedReport) {
  int category = 0;
  for (const CategoryRun& run : kRuns) {
    SCOPED_TRACE(run.activity);
    ASSERT_EQ(run.category, category++);  // one run per category, in label order
    frmMuhurthaMain* w = OpenMuhurthaWindow();
    PrintLog::Clear();
    const qra::muhurtha::MuhurthaState& state = qra::muhurtha::modMuhurtha();

    // The activity page: the category's label, then the activity.
    ClickLabel(w->lblMainOptions[static_cast<std::size_t>(run.category)]);
    const int row = static_cast<int>(Items(w->lstOptions).indexOf(QString::fromLatin1(run.activity)));
    ASSERT_GE(row, 0) << Items(w->lstOptions).join(QStringLiteral(" | ")).toStdString();
    ToggleCheck(w->lstOptions, row);
    ASSERT_EQ(state.context.strSelectedActivity, run.activity);
    w->cmdNext[0]->click();
    ASSERT_EQ(w->PageInFront(), w->picSearchMode);

    // The chosen moment.
    Enter(w->chosenPage, run.chosen);
    EXPECT_EQ(w->chosenPage.weekday->currentText().toStdString(), run.weekdayOfDate);
    if (run.weekdayChoice) Choose(w->chosenPage.weekday, run.weekdayChoice);
    w->cmdNext[1]->click();
    ASSERT_EQ(w->PageInFront(), w->picBirthDetails) << MessageLog::Texts().join(QStringLiteral(" | ")).toStdString();

    // The native.
    w->txtBirthName->setText(QString::fromLatin1(run.name));
    w->optSex[run.female ? 1 : 0]->click();
    Enter(w->birthPage, run.birth);
    ASSERT_EQ(NextWithInjectedPause(w), 1);
    EXPECT_TRUE(MessageLog::Texts().isEmpty()) << MessageLog::Texts().join(QStringLiteral(" | ")).toStdString();

    // What the judgement read.
    EXPECT_EQ(state.context.strNativeSex, run.female ? "Female" : "Male");
    EXPECT_EQ(state.context.cboMuhurthaWeekday, run.weekdayChoice ? run.weekdayChoice : run.weekdayOfDate);
    EXPECT_EQ(state.context.strMuhurthaResults, Record(run.chosenSlots));
    EXPECT_EQ(state.context.strBirthResults, Record(run.birthSlots));

    // "Birth Details" in front.
    ASSERT_EQ(w->PageInFront(), w->picMuhurthaResult);
    EXPECT_EQ(w->TS->currentIndex(), 0);
    EXPECT_EQ(w->ResultPageInFront(), w->picResultBirth);
    EXPECT_EQ(w->lblResultBirth[0]->text().toStdString(), run.name);
    EXPECT_EQ(w->lblResultBirth[1]->text().toStdString(), DateLine(run.birth));
    EXPECT_EQ(w->lblResultBirth[2]->text().toStdString(), TimeLine(run.birth));
    EXPECT_EQ(w->lblResultBirth[3]->text().toStdString(), PlaceLine(run.birth.place));
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(w->lblResultBirth[i + 4]->text().toStdString(), run.birthSlots[i]) << i;
    }

    // "Muhurtha Details".
    ClickTab(w->TS, 1);
    EXPECT_EQ(w->ResultPageInFront(), w->picMuhurthaDetails);
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(w->lblMuhurthaDetails[i]->text().toStdString(), run.chosenSlots[i]) << i;
    }
    EXPECT_EQ(w->lblMuhurthaDetails[9]->text().toStdString(), run.name);
    EXPECT_EQ(w->lblMuhurthaDetails[10]->text().toStdString(), DateLine(run.chosen));
    EXPECT_EQ(w->lblMuhurthaDetails[11]->text().toStdString(), TimeLine(run.chosen));
    EXPECT_EQ(w->lblMuhurthaDetails[12]->text().toStdString(), PlaceLine(run.chosen.place));

    // The verdict: the factor lines, their total and the verdict word, which
    // follows from the count against the activity's threshold.
    const QString caption = w->lblResult->text();
    EXPECT_EQ(caption.toStdString(), ExpectedCaption(run));
    const CaptionSums sums = ReadCaption(caption);
    EXPECT_TRUE(sums.hasTotal);
    EXPECT_EQ(sums.total, sums.sumOfLines);
    EXPECT_EQ(state.evaluation.intFactorCount, run.count);
    const char* verdict = run.count > run.threshold ? "Good" : run.count == run.threshold ? "Average" : "Bad";
    EXPECT_STREQ(run.verdict, verdict);
    EXPECT_EQ(state.evaluation.strOverallResult, run.verdict);

    // "Muhurtha Analysis": the picture, the title, the activity, the date and
    // the rated sections in report order.
    ClickTab(w->TS, 2);
    EXPECT_EQ(w->ResultPageInFront(), w->picResultMuhurtha);
    const QString report = w->RTB->toPlainText();
    EXPECT_TRUE(report.startsWith(QChar(QChar::ObjectReplacementCharacter)));
    EXPECT_TRUE(report.contains(QStringLiteral("\nQuarvel Dadevovu Duvizevod Report\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\n%1\n").arg(QString::fromLatin1(run.activity))));
    EXPECT_TRUE(report.contains(QStringLiteral("\nChosen Muhurtha Date\n%1 %2, %3\n")
                                    .arg(QString::fromLatin1(run.chosen.month))
                                    .arg(run.chosen.day)
                                    .arg(run.chosen.year)));
    std::vector<Section> sections{{"Overall Effect of Muhurtha", run.verdict}};
    sections.insert(sections.end(), run.sections.begin(), run.sections.end());
    EXPECT_EQ(ReportSections(report), sections);

    // "Muhurtha Details" again, then back to the report, and print it.
    ClickTab(w->TS, 1);
    EXPECT_EQ(w->ResultPageInFront(), w->picMuhurthaDetails);
    ClickTab(w->TS, 2);
    w->RTB->selectAll();
    w->cmdSave->click();
    ASSERT_EQ(PrintLog::PdfFiles().size(), 1);
    QFile pdf(PrintLog::PdfFiles()[0]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray printed = pdf.readAll();
    EXPECT_TRUE(printed.startsWith("%PDF"));
    EXPECT_TRUE(printed.contains("/Subtype /Image"));  // the picture went to the printer
    EXPECT_TRUE(MessageLog::Texts().isEmpty());
    KeepForLooking(w, PrintLog::PdfFiles()[0], run.category);

    // Every report runs over pages; each of its lines is printed once, on the
    // page that shows it (a PDF file would keep a line drawn out of sight too).
    const qra::test::RecordedPage pages = qra::test::RecordPrintJob([&] { w->cmdSave->click(); });
    ASSERT_TRUE(pages.rendered);
    EXPECT_GE(pages.lines.size(), 2u);
    for (const QStringList& hidden : pages.hiddenLines) EXPECT_EQ(hidden.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_EQ(WithoutSpaces(qra::test::LinesWithoutPageNumbers(pages).join(QString())),
              WithoutSpaces(QString(report).remove(QChar(QChar::ObjectReplacementCharacter))));  // the picture holds no text
  }
  qra::test::UnloadAllForms();
}

}  // namespace
