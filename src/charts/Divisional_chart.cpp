#include "charts/Divisional_chart.h"

namespace qra::charts::Divisional_chart {
namespace {

LookupTables MakeTables() {
  const ReferenceTables& birthChart = InitReferenceTables();
  LookupTables t{};
  for (std::size_t k = 0; k < t.strSignAbbrevs.size(); ++k) t.strSignAbbrevs[k] = birthChart.strSignAbbrevs[k];
  t.strRashiNames = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha",  "Kanya",
                     "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};
  t.strPlanetShortNames = {"Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru", "Shani", "Rahu", "Ketu"};
  // The birth chart's segments row for row, with this calculator's spellings
  // of the two Ashadhas and the two Bhadrapadas.
  t.strNakshatraSegments = birthChart.strNakshatraSegments;
  t.strNakshatraLords = birthChart.strNakshatraLords;
  t.strNakshatraPadas = birthChart.strNakshatraPadas;
  t.strNakshatraSegments[25] = "P.Shadya";
  t.strNakshatraSegments[26] = "U.Shadya";
  t.strNakshatraSegments[27] = "U.Shadya";
  t.strNakshatraSegments[32] = "Purbha Phadra";
  t.strNakshatraSegments[33] = "Purbha Phadra";
  t.strNakshatraSegments[34] = "Uttara Phadra";
  return t;
}

constexpr int kArcMinutesPerSign = 1800;

// One divisional chart: where its block starts, how many equal parts a sign
// has, and the target sign of part n (1-based) of sign s, before reduction
// modulo 12.
struct Division {
  int base;
  int parts;
  int (*target)(int s, int n);
};

constexpr bool IsOddSign(int s) { return s % 2 == 0; }  // Aries, Gemini, Leo, ...

constexpr Division kHora{kHoraBase, 2, [](int s, int n) {
                           // Odd signs: Leo then Cancer; even signs: Cancer then Leo.
                           if (IsOddSign(s)) return n == 1 ? 4 : 3;
                           return n == 1 ? 3 : 4;
                         }};
constexpr Division kDrekkana{kDrekkanaBase, 3, [](int s, int n) { return s + 4 * (n - 1); }};
constexpr Division kChaturthamsa{kChaturthamsaBase, 4, [](int s, int n) { return s + 3 * (n - 1); }};
constexpr Division kSaptamsa{kSaptamsaBase, 7,
                             [](int s, int n) { return (IsOddSign(s) ? s : s + 6) + n - 1; }};
constexpr Division kNavamsa{kNavamsaBase, 9, [](int s, int n) {
                              // Fire signs start from Aries, earth from Capricorn,
                              // air from Libra, water from Cancer.
                              constexpr std::array<int, 4> kStart = {0, 9, 6, 3};
                              return kStart[static_cast<std::size_t>(s % 4)] + n - 1;
                            }};
constexpr Division kDasamsa{kDasamsaBase, 10,
                            [](int s, int n) { return (IsOddSign(s) ? s : s + 8) + n - 1; }};
constexpr Division kDwadasamsa{kDwadasamsaBase, 12, [](int s, int n) { return s + n - 1; }};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Arc-minutes within the sign from a compact position text, or -1 when the
// text does not have two-digit degrees (characters 1-2) and minutes (8-9)
// within the sign.
int ArcMinutes(std::string_view p) {
  if (p.size() < 9 || !IsDigit(p[0]) || !IsDigit(p[1]) || !IsDigit(p[7]) || !IsDigit(p[8])) return -1;
  const int degrees = (p[0] - '0') * 10 + (p[1] - '0');
  const int minutes = (p[7] - '0') * 10 + (p[8] - '0');
  const int m = 60 * degrees + minutes;
  return m <= kArcMinutesPerSign ? m : -1;
}

// The first part whose limit is not less than m; the limit of part k is the
// whole arc-minutes of k / parts of a sign, fractions dropped (1800 for the
// last part).
int PartNumber(int m, int parts) {
  for (int k = 1; k < parts; ++k) {
    if (m <= kArcMinutesPerSign * k / parts) return k;
  }
  return parts;
}

void Place(const Division& division, const PlanetPositions& positions, ChartBoxes& boxes) {
  const auto base = static_cast<std::size_t>(division.base);
  for (std::size_t k = 0; k < kSignCount; ++k) boxes[base + k].clear();
  for (int i = 0; i < kPlanetCount; ++i) {
    const std::string& p = positions[static_cast<std::size_t>(i)];
    const int s = SignIndexFromAbbrev(p.size() >= 6 ? std::string_view(p).substr(3, 3) : std::string_view());
    const int m = ArcMinutes(p);
    if (m < 0) continue;
    const int n = PartNumber(m, division.parts);
    const int t = division.target(s, n) % kSignCount;
    std::string& box = boxes[base + static_cast<std::size_t>(t)];
    box += "\r\n";
    box += PlanetNameByIndex(i);
  }
}

}  // namespace

const LookupTables& Tables() {
  static const LookupTables tables = MakeTables();
  return tables;
}

std::optional<SegmentLookup> LookupLordAndPada(std::string_view nakshatraName, std::string_view moonSignName) {
  const LookupTables& t = Tables();
  for (std::string_view rashi : t.strRashiNames) {
    if (rashi != moonSignName) continue;
    for (std::size_t w = 0; w < t.strNakshatraSegments.size(); ++w) {
      if (t.strNakshatraSegments[w] == nakshatraName) {
        return SegmentLookup{t.strNakshatraLords[w], t.strNakshatraPadas[w]};
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::string_view PlanetNameByIndex(int index) {
  static constexpr std::array<std::string_view, 10> kNames = {"Sun",     "Moon",   "Mercury", "Venus", "Mars",
                                                              "Jupiter", "Saturn", "Rahu",    "Ketu",  "Asc"};
  if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::int16_t SignIndexFromAbbrev(std::string_view abbrev) {
  const LookupTables& t = Tables();
  for (std::size_t k = 0; k < t.strSignAbbrevs.size(); ++k) {
    if (t.strSignAbbrevs[k] == abbrev) return static_cast<std::int16_t>(k);
  }
  return 0;
}

void DrawHoraChart(const PlanetPositions& p, ChartBoxes& b) { Place(kHora, p, b); }
void DrawDrekkanaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kDrekkana, p, b); }
void DrawChaturthamsaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kChaturthamsa, p, b); }
void DrawSaptamsaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kSaptamsa, p, b); }
void DrawNavamsaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kNavamsa, p, b); }
void DrawDasamsaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kDasamsa, p, b); }
void DrawDwadasamsaChart(const PlanetPositions& p, ChartBoxes& b) { Place(kDwadasamsa, p, b); }

void DrawAllCharts(const PlanetPositions& p, ChartBoxes& b) {
  DrawHoraChart(p, b);
  DrawChaturthamsaChart(p, b);
  DrawDrekkanaChart(p, b);
  DrawSaptamsaChart(p, b);
  DrawNavamsaChart(p, b);
  DrawDasamsaChart(p, b);
  DrawDwadasamsaChart(p, b);
}

ChartBoxes DrawAllCharts(const PlanetPositions& p) {
  ChartBoxes boxes;
  DrawAllCharts(p, boxes);
  return boxes;
}

}  // namespace qra::charts::Divisional_chart
