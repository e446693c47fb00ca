// The computing part of the Muhurtha driver: reading a page into engine
// inputs, computing a moment, the picker's zone table and the report picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "muhurtha/MuhurthaDriver.h"
#include "engine/Instances.h"
#include "muhurtha/MuhurthaTimeZones.h"
#include "panchanga/TithiYogaKarana.h"
#include "muhurtha/RtfPicture.h"
#include "platform/RtfWriter.h"

namespace qra::muhurtha {
namespace {

TEST(MuhurthaDriver, TextsToWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> value;
  };
  const Case cases[] = {
      {"5", 5},          {" 5 ", 5},      {"-5", -5},           {"+5", 5},       {"0", 0},
      {"5.5", 6},        {"4.5", 4},      {"-5.5", -6},         {".5", 0},       {"1.5", 2},
      {"32767", 32767},  {"-32768", -32768}, {"32768", std::nullopt}, {"-32769", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt}, {"a", std::nullopt}, {"5a", std::nullopt}, {"1e3", std::nullopt},
      {"--5", std::nullopt}, {"5.5.5", std::nullopt}, {"-", std::nullopt}, {"\t5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToInt16(c.text), c.value);
  }
}

MomentPageTexts NewDelhiPage() {
  MomentPageTexts page;
  page.date = {{"5", 4}, {"March", 2}, {"2010", 110}};
  page.hour = "14";
  page.minute = "35";
  page.zoneHour = "-5";
  page.zoneMinute = "30";
  page.coordinates = {"28", "39", "77", "13"};  // latitude, then longitude
  page.daylightSaving = false;
  page.east = true;
  page.south = false;
  return page;
}

TEST(MuhurthaDriver, PageBecomesEngineInputsWithTheZoneSign) {
  const auto inputs = ReadMomentPage(NewDelhiPage());
  ASSERT_TRUE(inputs);
  MomentInputs expected;
  expected.month = 3;
  expected.day = 5;
  expected.year = 2010;
  expected.hour = 14;
  expected.minute = 35;
  expected.zoneHours = 5;
  expected.zoneMinutes = 30;
  expected.zoneHoursWest = -5;
  expected.zoneMinutesWest = -30;  // the minutes follow the hours
  expected.lonDeg = 77;
  expected.lonMin = 13;
  expected.latDeg = 28;
  expected.latMin = 39;
  expected.east = true;
  expected.south = false;
  expected.daylightSaving = false;
  EXPECT_EQ(*inputs, expected);

  // Zones west of Greenwich keep positive minutes; the flags are read as given.
  MomentPageTexts west = NewDelhiPage();
  west.zoneHour = "3";
  west.zoneMinute = "30";
  west.east = false;
  west.south = true;
  west.daylightSaving = true;
  const auto westInputs = ReadMomentPage(west);
  ASSERT_TRUE(westInputs);
  EXPECT_EQ(westInputs->zoneHours, 3);
  EXPECT_EQ(westInputs->zoneMinutes, 30);
  EXPECT_EQ(westInputs->zoneHoursWest, 3);
  EXPECT_EQ(westInputs->zoneMinutesWest, 30);
  EXPECT_FALSE(westInputs->east);
  EXPECT_TRUE(westInputs->south);
  EXPECT_TRUE(westInputs->daylightSaving);

  // December is list position 11.
  MomentPageTexts december = NewDelhiPage();
  december.date.month = {"December", 11};
  EXPECT_EQ(ReadMomentPage(december)->month, 12);
}

TEST(MuhurthaDriver, PageThatDoesNotConvertGivesNothing) {
  auto spoil = [](void (*change)(MomentPageTexts&)) {
    MomentPageTexts page = NewDelhiPage();
    change(page);
    return ReadMomentPage(page);
  };
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.coordinates.degreeLong = "7x"; }));
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.coordinates.minuteLat.clear(); }));
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.date.day.text = "40000"; }));
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.zoneHour = "-"; }));
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.date.month.position = -1; }));
  EXPECT_FALSE(spoil([](MomentPageTexts& p) { p.date.month.position = 12; }));
}

// ---- the picker's zones ---------------------------------------------------------

// The offset at the end of a zone text: "...,-10.5", "..., 2#".
double OffsetOfText(std::string_view text) {
  std::string field(text.substr(text.rfind(',') + 1));
  std::erase(field, ' ');
  std::erase(field, '#');
  return std::stod(field);
}

TEST(MuhurthaDriverZones, HoursAndMinutesAgreeWithEveryText) {
  const auto& zones = MuhurthaZones();
  ASSERT_EQ(zones.size(), 71u);
  int halfHourZones = 0;
  for (const MuhurthaZone& zone : zones) {
    SCOPED_TRACE(std::string(zone.text));
    const double offset = OffsetOfText(zone.text);
    EXPECT_EQ(zone.hours, static_cast<int>(std::trunc(offset)));
    const bool halfHour = std::fabs(offset - std::trunc(offset)) == 0.5;
    EXPECT_EQ(zone.minutes, halfHour ? 30 : 0);
    halfHourZones += halfHour ? 1 : 0;
  }
  EXPECT_EQ(halfHourZones, 17);
}

TEST(MuhurthaDriverZones, PicksWorkedOutByHand) {
  struct Case {
    int position;
    const char* text;
    int hours, minutes;
  };
  const Case cases[] = {
      {34, "Indian Time, IST, -5.5", -5, 30},
      {46, "New Zealand Std Summer Time,NZST,-13.0", -13, 0},
      {29, "Greenwich Mean Time,GMT,0.0", 0, 0},
      {61, "Universal Time, UT, 0#", 0, 0},
      {50, "Newfoundland Standard Time,NST,3.5", 3, 30},
      {5, "Australian Central Daylight Time,ACDT,-10.5", -10, 30},
      {0, "Alaska/Hawaii Daylight Time,AHDT,9.0", 9, 0},
      {70, "Yukon War Time,YWT,8.0", 8, 0},
  };
  for (const Case& c : cases) {
    const auto zone = MuhurthaZoneAt(c.position);
    ASSERT_TRUE(zone) << c.position;
    EXPECT_EQ(zone->text, c.text);
    EXPECT_EQ(zone->hours, c.hours) << c.text;
    EXPECT_EQ(zone->minutes, c.minutes) << c.text;
  }
  EXPECT_FALSE(MuhurthaZoneAt(-1));
  EXPECT_FALSE(MuhurthaZoneAt(71));
}

// ---- the report picture ---------------------------------------------------------

// The first bytes of a PNG file of the given size: signature and IHDR.
std::string PngHeader(unsigned width, unsigned height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (unsigned value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((value >> shift) & 0xFF);
  }
  png += std::string("\x08\x02\0\0\0", 5);
  return png;
}

TEST(MuhurthaDriverPicture, PngSizeFromItsHeader) {
  const auto picture = PictureFromPng(PngHeader(101, 95));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixelWidth, 101);
  EXPECT_EQ(picture->pixelHeight, 95);
  EXPECT_EQ(picture->png, PngHeader(101, 95));
  EXPECT_FALSE(PictureFromPng("GIF89a and more bytes than a header holds"));
  EXPECT_FALSE(PictureFromPng(PngHeader(0, 95)));
  EXPECT_FALSE(PictureFromPng(PngHeader(101, 95).substr(0, 20)));
}

TEST(MuhurthaDriverPicture, PictureGroupAsRtf) {
  const auto picture = PictureFromPng(PngHeader(101, 95));
  ASSERT_TRUE(picture);
  const std::string group = PictureToRtf(*picture);
  // 101 x 95 pixels at 15 twips a pixel.
  const std::string head = "{\\pict\\pngblip\\picw101\\pich95\\picwgoal1515\\pichgoal1425\r\n89504e470d0a1a0a";
  EXPECT_EQ(group.substr(0, head.size()), head);
  EXPECT_EQ(group.back(), '}');
  EXPECT_EQ(group.find_first_of("ABCDEF"), std::string::npos);
  // The report file holds the very same group, and no marker characters.
  platform::RichTextDocument report;
  report.AppendText("Title");
  InsertRtfPicture(report, 0, *picture);
  const std::string rtf = platform::WriteRtf(report);
  EXPECT_NE(rtf.find(group), std::string::npos);
  EXPECT_EQ(rtf.find("\\'9d"), std::string::npos);
  EXPECT_EQ(rtf.find("\\'81"), std::string::npos);
}

TEST(MuhurthaDriverPicture, InsertedAtTheCaretWhichThenFollowsIt) {
  const auto picture = PictureFromPng(PngHeader(2, 2));
  ASSERT_TRUE(picture);
  const std::string obj(platform::kObjectReplacement);

  platform::RichTextDocument empty;
  EXPECT_EQ(InsertRtfPicture(empty, 0, *picture), obj.size());
  empty.AppendText("after");
  EXPECT_EQ(empty.PlainText(), obj + "after");

  platform::RichTextDocument text;
  text.AppendText("abc");
  EXPECT_EQ(InsertRtfPicture(text, 1, *picture), 1 + obj.size());
  EXPECT_EQ(text.PlainText(), "a" + obj + "bc");
  const std::size_t caret = InsertRtfPicture(text, 999, *picture);
  EXPECT_EQ(caret, text.PlainText().size());
  EXPECT_EQ(text.PlainText(), "a" + obj + "bc" + obj);
}

}  // namespace
}  // namespace qra::muhurtha


namespace qra::muhurtha {
namespace {

// The picked zone's sign reaches the engine and the panchanga: 10:30 Indian
// Time on 5 March 2010 is 05:00 UT (Julian day 2455260.7083), whichever
// hemisphere the place lies in, and that day is a Friday.
TEST(MuhurthaDriver, PickedZoneGivesOneUniversalTimeInBothHemispheres) {
  const auto inputs = ReadMomentPage(NewDelhiPage());
  ASSERT_TRUE(inputs);
  MomentInputs east = *inputs;
  east.hour = 10;
  east.minute = 30;
  MomentInputs west = east;
  west.east = false;

  const MomentResults eastMoment = ComputeMoment(east).value();
  const double eastDay = modMuhurtha_Tithi_Yoga_Karana().dblJulianDayUT;
  EXPECT_NEAR(eastDay, 2455260.70833, 1e-5);
  EXPECT_EQ(engine::modMuhurthaEphemeris().PositionPart().dblZoneEast, 5.5);
  EXPECT_EQ(eastMoment[kSlotWeekday], "Friday");

  const MomentResults westMoment = ComputeMoment(west).value();
  EXPECT_EQ(modMuhurtha_Tithi_Yoga_Karana().dblJulianDayUT, eastDay);
  EXPECT_EQ(engine::modMuhurthaEphemeris().PositionPart().dblZoneEast, 5.5);
  // Everything but the lagna belongs to the moment, not to the place.
  for (int slot : {kSlotMoonSign, kSlotMoonSignLord, kSlotNakshatra, kSlotNakshatraLord, kSlotTithi, kSlotYoga,
                   kSlotKarana, kSlotWeekday}) {
    EXPECT_EQ(westMoment[static_cast<std::size_t>(slot)], eastMoment[static_cast<std::size_t>(slot)]) << slot;
  }
  for (std::size_t slot = 0; slot < 9; ++slot) EXPECT_FALSE(eastMoment[slot].empty()) << slot;
  EXPECT_TRUE(eastMoment[9].empty());

  // Daylight saving: the clock runs an hour ahead of the zone.
  MomentInputs summer = east;
  summer.hour = 11;
  summer.daylightSaving = true;
  EXPECT_EQ(ComputeMoment(summer), eastMoment);
  EXPECT_NEAR(modMuhurtha_Tithi_Yoga_Karana().dblJulianDayUT, eastDay, 1e-9);
}

TEST(MuhurthaDriver, BothMomentsIntoTheStateWithTheChosenOneLast) {
  MuhurthaPages pages;
  pages.birth = NewDelhiPage();
  pages.birth.date = {{"15", 14}, {"May", 4}, {"1985", 85}};  // 15 May 1985, 6:45
  pages.birth.hour = "6";
  pages.birth.minute = "45";
  pages.chosen = NewDelhiPage();
  pages.chosen.weekday = "Sunday";
  MuhurthaState state;
  state.context.strMuhurthaResults[0] = "before";
  ASSERT_TRUE(ComputeMoments(pages, state));
  EXPECT_EQ(state.context.strBirthResults, ComputeMoment(*ReadMomentPage(pages.birth)));
  EXPECT_EQ(state.context.strMuhurthaResults, ComputeMoment(*ReadMomentPage(pages.chosen)));
  EXPECT_NE(state.context.strBirthResults, state.context.strMuhurthaResults);
  EXPECT_EQ(state.context.strMuhurthaMonth, "March");
  EXPECT_EQ(state.context.intMuhurthaDay, 5);
  EXPECT_EQ(state.context.intMuhurthaYear, 2010);
  EXPECT_EQ(state.context.intMuhurthaHour, 14);
  EXPECT_EQ(state.context.intMuhurthaMinute, 35);
  EXPECT_EQ(state.context.cboMuhurthaWeekday, "Sunday");  // the user's choice, not the date's
  EXPECT_EQ(state.context.chosenDate.month.position, 2);
  const panchanga::TithiYogaKarana& tithiYogaKarana = modMuhurtha_Tithi_Yoga_Karana();
  EXPECT_EQ(state.context.strTithiName, tithiYogaKarana.strTithiName);
  EXPECT_EQ(state.context.intTithiNumber, tithiYogaKarana.intTithiNumber);
  EXPECT_EQ(state.context.strPaksha, tithiYogaKarana.strPaksha);
  EXPECT_GE(state.context.intTithiNumber, 1);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(state.context.strMuhurthaPlanetPositions[i].size(), 9u) << i;
  EXPECT_TRUE(state.context.strMuhurthaPlanetPositions[7].empty());

  // A page that does not convert changes nothing.
  const MuhurthaContext before = state.context;
  pages.chosen.coordinates.degreeLat = "x";
  EXPECT_FALSE(ComputeMoments(pages, state));
  EXPECT_EQ(state.context.strBirthResults, before.strBirthResults);
  EXPECT_EQ(state.context.strMuhurthaResults, before.strMuhurthaResults);
  EXPECT_EQ(state.context.intMuhurthaHour, before.intMuhurthaHour);
}

// A moment the panchanga or the engine refuses is no judgement: before, the
// year 32767 left the tithi, yoga, karana and weekday empty and the rules
// judged the empty slots "Good".
TEST(MuhurthaDriver, RefusedMomentsAreNotJudged) {
  const struct {
    const char* what;
    bool birthPage;  // the birth page, else the chosen-moment page
    const char* year;
  } cases[] = {
      {"chosen year 32767", false, "32767"}, {"chosen year 10000", false, "10000"},
      {"birth year 32767", true, "32767"},   {"chosen year 0", false, "0"},
      {"chosen year -32768", false, "-32768"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MuhurthaPages pages;
    pages.birth = NewDelhiPage();
    pages.chosen = NewDelhiPage();
    pages.chosen.weekday = "Sunday";
    MuhurthaState state;
    state.context.strBirthResults[0] = "birth before";
    state.context.strMuhurthaResults[0] = "chosen before";
    state.context.strTithiName = "tithi before";
    (c.birthPage ? pages.birth : pages.chosen).date.year.text = c.year;
    EXPECT_FALSE(ComputeMoments(pages, state));
    EXPECT_EQ(state.context.strBirthResults[0], "birth before");
    EXPECT_EQ(state.context.strMuhurthaResults[0], "chosen before");
    EXPECT_EQ(state.context.strTithiName, "tithi before");
  }
  // The last year the panchanga shows still counts.
  MuhurthaPages pages;
  pages.birth = NewDelhiPage();
  pages.chosen = NewDelhiPage();
  pages.chosen.date.year.text = "9999";
  MuhurthaState state;
  EXPECT_TRUE(ComputeMoments(pages, state));
  EXPECT_FALSE(state.context.strMuhurthaResults[kSlotTithi].empty());

  // A zone the engine cannot hold.
  MomentInputs inputs = *ReadMomentPage(NewDelhiPage());
  for (int hoursWest : {32768, -32768, std::numeric_limits<int>::min()}) {
    inputs.zoneHoursWest = hoursWest;
    EXPECT_EQ(ComputeMoment(inputs), std::nullopt) << hoursWest;
  }
}

}  // namespace
}  // namespace qra::muhurtha
