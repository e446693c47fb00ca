// Measures how far the engine's and the panchanga's positions lie from a
// precise ephemeris, the figures that engine/Engine.h and
// panchanga/PanchangaEphemeris.h state:
//
//   measure_accuracy [<swetest>]
//
// The reference is swetest, the command-line program of the Swiss Ephemeris,
// with its built-in Moshier ephemeris (-emos, no data files). Install it
// first; on Debian: apt-get install swetest. <swetest> names the program when
// it is not on the PATH. The build does not run this program.
//
// It walks the calculators' years in three ranges, 1900-1960, 1961-2024 and
// 2025-2050, every 727 minutes of universal time from 1 January 0h of the
// first year (about 109000 moments, at whole minutes as the engine takes
// them), and prints for each range the largest difference and the rms in
// arcseconds:
// - the engine (a birth-chart copy, zone 0 at Greenwich, run as a calculator
//   runs it): its Moon, Sun and planets at the same instant, the engine's
//   time argument read as dynamical time, against swetest's geometric places
//   on the mean equinox of date (-true -nonut); and its Moon against the sky:
//   the same universal-time moment against swetest's apparent Moon (-ut);
// - the panchanga: its Moon and Sun at the same instant in dynamical time
//   against swetest's apparent places; and against the sky: the universal-time
//   moment turned into dynamical time with the panchanga's own Delta-T, as the
//   panchanga of a moment does, against swetest's apparent places at that
//   moment (-ut), with the panchanga's Delta-T less swetest's;
// - the two Moons against each other at the same moment, each in its own time
//   scale.
// The longitudes compared are tropical: the engine's sidereal Moon has its
// own ayanamsha taken off again, and its planets are the orbits' J2000
// longitudes plus the precession, before the ayanamsha.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "panchanga/PanchangaCalendar.h"

namespace {

using qra::engine::Engine;

constexpr int kStepMinutes = 727;
// Moments per swetest call: its output stops after 36525 lines, and the
// geometric call prints seven bodies per moment.
constexpr int kChunk = 5000;

struct Range {
  int firstYear, lastYear;
};
constexpr Range kRanges[] = {{1900, 1960}, {1961, 2024}, {2025, 2050}};

// The engine's bodies as swetest numbers them (0 Sun, 1 Moon, 2 Mercury ...
// 6 Saturn) and as the orbits do.
struct Planet {
  const char* name;
  int swetestBody;
  int orbitsBody;
};
constexpr Planet kPlanets[] = {{"Sun", 0, qra::engine::kEarthMoon},  {"Mercury", 2, qra::engine::kMercury},
                               {"Venus", 3, qra::engine::kVenus},    {"Mars", 4, qra::engine::kMars},
                               {"Jupiter", 5, qra::engine::kJupiter}, {"Saturn", 6, qra::engine::kSaturn}};
constexpr int kPlanetCount = 6;

// The bodies of the geometric call: the Moon, then the planets in the order
// above.
std::string GeometricBodies() {
  std::string bodies = "1";
  for (const Planet& planet : kPlanets) bodies += static_cast<char>('0' + planet.swetestBody);
  return bodies;
}

// Largest and rms difference of one row in one range.
struct Tally {
  double largest = 0, sumOfSquares = 0;
  long count = 0;
  double low = HUGE_VAL, high = -HUGE_VAL;  // signed extremes (the Delta-T row)
  void Add(double x) {
    largest = std::fmax(largest, std::fabs(x));
    sumOfSquares += x * x;
    ++count;
    low = std::fmin(low, x);
    high = std::fmax(high, x);
  }
  void Add(const Tally& other) {
    largest = std::fmax(largest, other.largest);
    sumOfSquares += other.sumOfSquares;
    count += other.count;
    low = std::fmin(low, other.low);
    high = std::fmax(high, other.high);
  }
  double Rms() const { return count > 0 ? std::sqrt(sumOfSquares / static_cast<double>(count)) : 0.0; }
};

// a - b in arcseconds, over the shorter way round the circle.
double ArcsecondsApart(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d * 3600.0;
}

std::string g_swetest = "swetest";

// Runs swetest for `count` moments from Julian day `first`, one step apart,
// and returns value[moment][body] for the bodies listed (swetest letters;
// 'q' is Delta-T in seconds). Every line is checked against the moment it
// should belong to; anything unexpected ends the program.
std::vector<std::vector<double>> AskSwetest(double first, int count, const std::string& bodies,
                                            const std::string& options) {
  char head[160];
  std::snprintf(head, sizeof head, " -emos -j%.9f -n%d -s%dm -head -fpJl -g, -ep -p", first, count, kStepMinutes);
  const std::string command = g_swetest + head + bodies + " " + options + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::fprintf(stderr, "cannot start: %s\n", command.c_str());
    std::exit(2);
  }
  std::vector<std::vector<double>> values(static_cast<std::size_t>(count),
                                          std::vector<double>(bodies.size(), NAN));
  std::size_t line = 0;
  char text[512];
  bool bad = false;
  while (std::fgets(text, sizeof text, pipe) != nullptr) {
    // "<body number>,<Julian day>,<value>"; the body is -1 for Delta-T.
    char* end = nullptr;
    const long body = std::strtol(text, &end, 10);
    const double jd = *end == ',' ? std::strtod(end + 1, &end) : NAN;
    const double value = *end == ',' ? std::strtod(end + 1, &end) : NAN;
    const std::size_t moment = line / bodies.size();
    const std::size_t slot = line % bodies.size();
    const char letter = bodies[slot];
    const long wanted = letter == 'q' ? -1 : letter - '0';
    const double wantedJd = first + static_cast<double>(moment) * kStepMinutes / 1440.0;
    if (moment >= values.size() || body != wanted || !(std::fabs(jd - wantedJd) < 2e-5) || std::isnan(value)) {
      if (!bad) std::fprintf(stderr, "unexpected answer from swetest: %s", text);
      bad = true;
    } else {
      values[moment][slot] = value;
    }
    ++line;
  }
  const int status = pclose(pipe);
  if (bad || status != 0 || line != values.size() * bodies.size()) {
    std::fprintf(stderr,
                 "swetest gave %zu of %zu lines (exit status %d) for:\n  %s\n"
                 "Is it installed (Debian: apt-get install swetest)?\n",
                 line, values.size() * bodies.size(), status, command.c_str());
    std::exit(2);
  }
  return values;
}

// The rows of the table, in print order.
enum Row {
  kEngineMoon,
  kEngineMoonSky,
  kEnginePlanets,  // kPlanetCount rows
  kPanchangaMoon = kEnginePlanets + kPlanetCount,
  kPanchangaSun,
  kPanchangaMoonSky,
  kPanchangaSunSky,
  kPanchangaDeltaT,
  kTwoMoons,
  kRowCount
};

void MeasureRange(const Range& range, Tally* tally) {
  using namespace qra::engine;
  const auto firstDay = static_cast<long long>(JulianDayNumber(1, 1, range.firstYear));
  const auto endDay = static_cast<long long>(JulianDayNumber(1, 1, range.lastYear + 1));
  const long moments = ((endDay - firstDay) * 1440 - 1) / kStepMinutes + 1;

  Engine engine(EngineKind::BirthChart);
  qra::panchanga::PanchangaCalendar panchanga;
  for (long start = 0; start < moments; start += kChunk) {
    const int count = static_cast<int>(std::min<long>(kChunk, moments - start));
    const double firstJd = static_cast<double>(firstDay) - 0.5 + static_cast<double>(start * kStepMinutes) / 1440.0;
    const auto sky = AskSwetest(firstJd, count, "01q", "-ut");
    const auto apparent = AskSwetest(firstJd, count, "01", "");
    const auto geometric = AskSwetest(firstJd, count, GeometricBodies(), "-true -noaberr -nodefl -nonut");

    for (int i = 0; i < count; ++i) {
      const long long minutes = (start + i) * static_cast<long long>(kStepMinutes);
      const std::optional<CalendarDate> date = CalendarFromJulianDayNumber(firstDay + minutes / 1440);
      if (!date) std::exit(3);
      const int hour = static_cast<int>(minutes % 1440 / 60);
      const int minute = static_cast<int>(minutes % 60);

      // The engine, as the birth chart runs it, at Greenwich with zone 0.
      engine.intYear = static_cast<std::int16_t>(date->year);
      engine.intMonth = static_cast<std::int16_t>(date->month);
      engine.intDay = static_cast<std::int16_t>(date->day);
      engine.intHour = static_cast<std::int16_t>(hour);
      engine.intMinute = static_cast<std::int16_t>(minute);
      engine.CalculateAscendantAndMC();
      engine.CalculateMoon();
      engine.CalculatePlanetPositions();
      const double engineMoon = engine.varMoonLongitude - engine.MoonPart().varAyanamsha;
      const auto& g = geometric[static_cast<std::size_t>(i)];
      const auto& s = sky[static_cast<std::size_t>(i)];
      const auto& a = apparent[static_cast<std::size_t>(i)];
      tally[kEngineMoon].Add(ArcsecondsApart(engineMoon, g[0]));
      tally[kEngineMoonSky].Add(ArcsecondsApart(engineMoon, s[1]));
      PlanetOrbits orbits = engine.Orbits();  // with the constants the run set
      const double d = engine.varDaysSinceJ2000;
      for (int p = 0; p < kPlanetCount; ++p) {
        orbits.GeocentricLongitude(kPlanets[p].orbitsBody, d);
        const double longitude = orbits.varGeocentricLongitude + PrecessionFromJ2000(d);
        tally[kEnginePlanets + p].Add(ArcsecondsApart(longitude, g[static_cast<std::size_t>(p) + 1]));
      }

      // The panchanga at the same instant in dynamical time.
      const double jd = firstJd + static_cast<double>(i * kStepMinutes) / 1440.0;
      tally[kPanchangaMoon].Add(ArcsecondsApart(panchanga.CalculateMoonLongitude(jd), a[1]));
      tally[kPanchangaSun].Add(ArcsecondsApart(panchanga.CalculateSunLongitude(jd), a[0]));

      // The panchanga of the universal-time moment, as the panchanga of a
      // moment turns the date and clock time into dynamical time.
      const double jdut = qra::panchanga::DateToJulianDay(date->month, date->day, date->year) +
                          (hour + minute / 60.0) / 24.0;
      const double deltaT = panchanga.CalculateDeltaT(jdut);
      const double jde = jdut + deltaT / 24.0;
      const double panchangaMoon = panchanga.CalculateMoonLongitude(jde);
      tally[kPanchangaMoonSky].Add(ArcsecondsApart(panchangaMoon, s[1]));
      tally[kPanchangaSunSky].Add(ArcsecondsApart(panchanga.CalculateSunLongitude(jde), s[0]));
      tally[kPanchangaDeltaT].Add(deltaT * 3600.0 - s[2]);
      tally[kTwoMoons].Add(ArcsecondsApart(engineMoon, panchangaMoon));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::fprintf(stderr, "usage: measure_accuracy [<swetest>]\n");
    return 1;
  }
  if (argc == 2) g_swetest = argv[1];

  // One column per range and a last one for all of them together.
  constexpr int kRangeCount = static_cast<int>(std::size(kRanges));
  constexpr int kColumnCount = kRangeCount + 1;
  std::vector<Tally> tallies(static_cast<std::size_t>(kColumnCount * kRowCount));
  for (int r = 0; r < kRangeCount; ++r) {
    MeasureRange(kRanges[r], &tallies[static_cast<std::size_t>(r * kRowCount)]);
    for (int row = 0; row < kRowCount; ++row) {
      tallies[static_cast<std::size_t>(kRangeCount * kRowCount + row)].Add(
          tallies[static_cast<std::size_t>(r * kRowCount + row)]);
    }
  }

  std::printf("Against swetest -emos (Moshier), tropical longitudes, every %d minutes of UT.\n", kStepMinutes);
  std::printf("Largest difference and rms, arcseconds; Delta-T in seconds of time.\n\n");
  std::printf("%-48s", "");
  for (int r = 0; r < kColumnCount; ++r) {
    const Range& range = r < kRangeCount ? kRanges[r] : Range{kRanges[0].firstYear, kRanges[r - 1].lastYear};
    char label[24];
    std::snprintf(label, sizeof label, "%d-%d", range.firstYear, range.lastYear);
    std::printf("%15s   ", label);
  }
  std::printf("\n");
  for (int row = 0; row < kRowCount; ++row) {
    std::string name;
    switch (row) {
      case kEngineMoon: name = "Engine Moon, same instant (geometric, mean)"; break;
      case kEngineMoonSky: name = "Engine Moon against the sky (UT, apparent)"; break;
      case kPanchangaMoon: name = "Panchanga Moon, same instant (TT, apparent)"; break;
      case kPanchangaSun: name = "Panchanga Sun, same instant (TT, apparent)"; break;
      case kPanchangaMoonSky: name = "Panchanga Moon against the sky (UT)"; break;
      case kPanchangaSunSky: name = "Panchanga Sun against the sky (UT)"; break;
      case kPanchangaDeltaT: name = "Panchanga Delta-T less swetest's, from..to"; break;
      case kTwoMoons: name = "Engine Moon less panchanga Moon, same UT"; break;
      default: name = std::string("Engine ") + kPlanets[row - kEnginePlanets].name + ", same instant (geometric, mean)";
    }
    std::printf("%-48s", name.c_str());
    for (int r = 0; r < kColumnCount; ++r) {
      const Tally& t = tallies[static_cast<std::size_t>(r * kRowCount + row)];
      if (row == kPanchangaDeltaT) {
        std::printf("  %+6.1f..%+6.1f  ", t.low, t.high);
      } else {
        std::printf("  %7.1f (%5.1f) ", t.largest, t.Rms());
      }
    }
    std::printf("\n");
  }
  return 0;
}
