#include "charts/Divisional_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/PositionText.h"

namespace qra::charts::Divisional_chart {
namespace {

enum Chart { Hora, Drekkana, Chaturthamsa, Saptamsa, Navamsa, Dasamsa, Dwadasamsa, kChartCount };
constexpr std::array<int, kChartCount> kBase = {kHoraBase,     kDrekkanaBase, kChaturthamsaBase, kSaptamsaBase,
                                                kNavamsaBase,  kDasamsaBase,  kDwadasamsaBase};
constexpr std::array<int, kChartCount> kParts = {2, 3, 4, 7, 9, 10, 12};
constexpr std::array<const char*, kChartCount> kChartNames = {"Hora",    "Drekkana", "Chaturthamsa", "Saptamsa",
                                                              "Navamsa", "Dasamsa",  "Dwadasamsa"};

int Sign(std::string_view abbrev) {
  for (int k = 0; k < kSignCount; ++k) {
    if (engine::SignAbbreviation(k) == abbrev) return k;
  }
  ADD_FAILURE() << "no sign " << abbrev;
  return -1;
}

std::string Compact(int degrees, std::string_view sign, int minutes) {
  auto twoDigits = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  return twoDigits(degrees) + " " + std::string(sign) + " " + twoDigits(minutes);
}

// The sign box in which the chart shows the Sun alone at `position`; -1 when
// the Sun is in no box, -2 when it is in more than one or something else is
// in the block.
int SunSign(const ChartBoxes& boxes, Chart chart) {
  int found = -1;
  for (int k = 0; k < kSignCount; ++k) {
    const std::string& box = boxes[static_cast<std::size_t>(kBase[chart] + k)];
    if (box.empty()) continue;
    if (box != "\r\nSun" || found != -1) return -2;
    found = k;
  }
  return found;
}

ChartBoxes SunOnly(const std::string& position) {
  PlanetPositions p;  // the other planets have no position text and are not placed
  p[0] = position;
  return DrawAllCharts(p);
}

TEST(DivisionalChart, PlanetNameByIndex) {
  const std::string_view names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Asc"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(PlanetNameByIndex(i), names[i]);
  EXPECT_EQ(PlanetNameByIndex(-1), "");
  EXPECT_EQ(PlanetNameByIndex(10), "");
}

TEST(DivisionalChart, SignIndexFromAbbrevCountsUnknownTextsAsAries) {
  EXPECT_EQ(SignIndexFromAbbrev("Ari"), 0);
  EXPECT_EQ(SignIndexFromAbbrev("Sag"), 8);
  EXPECT_EQ(SignIndexFromAbbrev("Pis"), 11);
  EXPECT_EQ(SignIndexFromAbbrev("pis"), 0);
  EXPECT_EQ(SignIndexFromAbbrev(""), 0);
  EXPECT_EQ(SignIndexFromAbbrev("Pisces"), 0);
}

struct OneChartCase {
  const char* position;
  Chart chart;
  const char* target;
};

TEST(DivisionalChart, WorkedExamples) {
  const OneChartCase cases[] = {
      // Hora: odd signs Leo then Cancer, even signs the reverse; 15°00' is the first half.
      {"15 Ari 00", Hora, "Leo"},
      {"15 Ari 01", Hora, "Can"},
      {"15 Tau 00", Hora, "Can"},
      {"15 Tau 01", Hora, "Leo"},
      // Drekkana: 10°00' is still the first part; then the 5th sign.
      {"10 Ari 00", Drekkana, "Ari"},
      {"10 Ari 01", Drekkana, "Leo"},
      {"20 Ari 00", Drekkana, "Leo"},
      {"20 Ari 01", Drekkana, "Sag"},
      // Chaturthamsa: 7°30' is the first quarter.
      {"07 Gem 30", Chaturthamsa, "Gem"},
      {"07 Gem 31", Chaturthamsa, "Vir"},
      // Saptamsa: limits are whole arc-minutes of sevenths (1542 = 25°42').
      {"25 Ari 50", Saptamsa, "Lib"},
      {"25 Ari 42", Saptamsa, "Vir"},
      {"04 Ari 17", Saptamsa, "Ari"},  // 257: the first limit
      {"04 Ari 18", Saptamsa, "Tau"},
      {"04 Tau 18", Saptamsa, "Sag"},  // even signs count from the 7th
      // Navamsa.
      {"00 Gem 00", Navamsa, "Lib"},
      {"29 Aqu 59", Navamsa, "Gem"},
      {"29 Ari 59", Navamsa, "Sag"},
      {"00 Tau 00", Navamsa, "Cap"},
      {"03 Leo 20", Navamsa, "Ari"},  // 200: the first limit
      {"03 Leo 21", Navamsa, "Tau"},
      // Dasamsa: even signs count from the 9th.
      {"28 Pis 00", Dasamsa, "Leo"},
      {"28 Ari 00", Dasamsa, "Cap"},
      {"03 Tau 00", Dasamsa, "Cap"},
      {"03 Tau 01", Dasamsa, "Aqu"},
      // Dwadasamsa.
      {"02 Sco 30", Dwadasamsa, "Sco"},
      {"02 Sco 31", Dwadasamsa, "Sag"},
  };
  for (const OneChartCase& c : cases) {
    EXPECT_EQ(SunSign(SunOnly(c.position), c.chart), Sign(c.target)) << c.position << " " << kChartNames[c.chart];
  }
  // The Pisces example lands in box 52, the Aries one in box 57.
  EXPECT_EQ(SunOnly("28 Pis 00")[52], "\r\nSun");
  EXPECT_EQ(SunOnly("28 Ari 00")[57], "\r\nSun");
}

struct AllChartsCase {
  const char* position;
  std::array<const char*, kChartCount> targets;  // Hora .. Dwadasamsa in Chart order
};

// 0°00' lies in the first part of every chart and 29°59' in the last, for odd
// and even signs, one sign of each element, and Pisces at the end of the ring.
TEST(DivisionalChart, FirstAndLastMinuteOfASign) {
  const AllChartsCase cases[] = {
      //               Hora   Drek   Chat   Sapt   Nav    Das    Dwad
      {"00 Ari 00", {"Leo", "Ari", "Ari", "Ari", "Ari", "Ari", "Ari"}},
      {"29 Ari 59", {"Can", "Sag", "Cap", "Lib", "Sag", "Cap", "Pis"}},
      {"00 Tau 00", {"Can", "Tau", "Tau", "Sco", "Cap", "Cap", "Tau"}},
      {"29 Tau 59", {"Leo", "Cap", "Aqu", "Tau", "Vir", "Lib", "Ari"}},
      {"00 Gem 00", {"Leo", "Gem", "Gem", "Gem", "Lib", "Gem", "Gem"}},
      {"29 Gem 59", {"Can", "Aqu", "Pis", "Sag", "Gem", "Pis", "Tau"}},
      {"00 Can 00", {"Can", "Can", "Can", "Cap", "Can", "Pis", "Can"}},
      {"29 Can 59", {"Leo", "Pis", "Ari", "Can", "Pis", "Sag", "Gem"}},
      {"00 Pis 00", {"Can", "Pis", "Pis", "Vir", "Can", "Sco", "Pis"}},
      {"29 Pis 59", {"Leo", "Sco", "Sag", "Pis", "Pis", "Leo", "Aqu"}},
  };
  for (const AllChartsCase& c : cases) {
    const ChartBoxes boxes = SunOnly(c.position);
    for (int chart = 0; chart < kChartCount; ++chart) {
      EXPECT_EQ(SunSign(boxes, static_cast<Chart>(chart)), Sign(c.targets[static_cast<std::size_t>(chart)]))
          << c.position << " " << kChartNames[static_cast<std::size_t>(chart)];
    }
  }
}

// Every minute of every sign: the part is the smallest n with m <= 1800 n / N
// (so a planet on a limit stays in the lower part), and the target sign
// follows the chart's rule as astrologers state it.
TEST(DivisionalChart, EveryMinuteOfEverySign) {
  for (int s = 0; s < kSignCount; ++s) {
    const bool odd = s % 2 == 0;
    for (int m = 0; m < 1800; ++m) {
      const ChartBoxes boxes = SunOnly(Compact(m / 60, engine::SignAbbreviation(s), m % 60));
      for (int chart = 0; chart < kChartCount; ++chart) {
        const int parts = kParts[static_cast<std::size_t>(chart)];
        const int n = std::max(1, (parts * m + 1799) / 1800);
        int t = 0;
        switch (chart) {
          case Hora: t = (odd == (n == 1)) ? 4 : 3; break;
          case Drekkana: t = s + 4 * (n - 1); break;        // 1st, 5th, 9th
          case Chaturthamsa: t = s + 3 * (n - 1); break;    // 1st, 4th, 7th, 10th
          case Saptamsa: t = (odd ? s : s + 6) + n - 1; break;
          case Navamsa: t = 9 * s + n - 1; break;           // the navamsas run on around the zodiac
          case Dasamsa: t = (odd ? s : s + 8) + n - 1; break;
          case Dwadasamsa: t = s + n - 1; break;
        }
        ASSERT_EQ(SunSign(boxes, static_cast<Chart>(chart)), t % 12)
            << engine::SignAbbreviation(s) << " m=" << m << " " << kChartNames[static_cast<std::size_t>(chart)];
      }
    }
  }
}

TEST(DivisionalChart, PlanetsShareABoxInPlanetOrderAfterABlankLine) {
  PlanetPositions p;
  p.fill("05 Ari 23");
  const ChartBoxes boxes = DrawAllCharts(p);
  const std::string all = "\r\nSun\r\nMoon\r\nMercury\r\nVenus\r\nMars\r\nJupiter\r\nSaturn\r\nRahu\r\nKetu";
  for (int chart = 0; chart < kChartCount; ++chart) {
    int filled = 0;
    for (int k = 0; k < kSignCount; ++k) {
      const std::string& box = boxes[static_cast<std::size_t>(kBase[static_cast<std::size_t>(chart)] + k)];
      if (box.empty()) continue;
      ++filled;
      EXPECT_EQ(box, all) << kChartNames[static_cast<std::size_t>(chart)];
    }
    EXPECT_EQ(filled, 1);
  }
  p = {"10 Ari 00", "10 Tau 00", "10 Gem 00", "10 Can 00", "10 Ari 00",
       "10 Vir 00", "10 Lib 00", "10 Aqu 00", "10 Aqu 00"};
  const ChartBoxes mixed = DrawAllCharts(p);
  EXPECT_EQ(mixed[kDwadasamsaBase + 3], "\r\nSun\r\nMars");  // 10° Aries: 4th dwadasamsa, Cancer
}

TEST(DivisionalChart, NodesArePlacedByTheirOwnTexts) {
  PlanetPositions p;
  p[7] = "12 Aqu 00";  // Rahu
  p[8] = "12 Aqu 00";  // Ketu given the same text, not the opposite sign
  const ChartBoxes boxes = DrawAllCharts(p);
  EXPECT_EQ(boxes[kDwadasamsaBase + 2], "\r\nRahu\r\nKetu");  // 12° Aquarius: 5th part, Gemini
  EXPECT_EQ(boxes[kDrekkanaBase + 2], "\r\nRahu\r\nKetu");    // second part: 5th from Aquarius
}

TEST(DivisionalChart, EachPlacerClearsOnlyItsOwnBlockAndRepeatsItself) {
  PlanetPositions p = {"21 Aqu 04", "25 Vir 36", "23 Aqu 23", "04 Ari 28", "08 Leo 46",
                       "10 Leo 29", "00 Vir 48", "04 Leo 55", "04 Aqu 55"};
  const ChartBoxes first = DrawAllCharts(p);
  ChartBoxes again = first;
  DrawAllCharts(p, again);
  EXPECT_EQ(again, first);

  ChartBoxes stale;
  stale.fill("old");
  DrawHoraChart(p, stale);
  for (int i = 0; i < kBoxCount; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    if (i < kHoraBase + kSignCount) {
      EXPECT_EQ(stale[idx], first[idx]) << i;
    } else {
      EXPECT_EQ(stale[idx], "old") << i;
    }
  }
  // Sun 21° Aquarius (odd), Mercury 23° Aquarius: second hora, Cancer; Moon
  // 25° Virgo (even): second hora, Leo.
  EXPECT_EQ(first[kHoraBase + 3].substr(0, 14), "\r\nSun\r\nMercury");
  EXPECT_NE(first[kHoraBase + 4].find("\r\nMoon"), std::string::npos);
}

TEST(DivisionalChart, TextsThatAreNoPositionPlaceNothing) {
  const char* texts[] = {"", "5 Ari 23", "ab Ari cd", "05 Ari 2", "31 Ari 00", "99 Pis 99"};
  for (const char* text : texts) {
    const ChartBoxes boxes = SunOnly(text);
    for (const std::string& box : boxes) EXPECT_EQ(box, "") << text;
  }
  // An unknown abbreviation counts as Aries; 30°00' is the end of the last part.
  EXPECT_EQ(SunSign(SunOnly("05 Xyz 23"), Dwadasamsa), 2);
  EXPECT_EQ(SunSign(SunOnly("30 Ari 00"), Dwadasamsa), 11);
}

}  // namespace
}  // namespace qra::charts::Divisional_chart
