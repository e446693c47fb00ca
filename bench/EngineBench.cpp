// Engine throughput: one full birth-chart run (ascendant, Moon, planets and
// every result text) and one Lagna run, on one core.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

using qra::engine::Engine;
using qra::engine::EngineKind;

void WriteBirth(Engine& e, int minute) {
  e.intMonth = 3;
  e.intDay = 5;
  e.intYear = 1985;
  e.intHour = 14;
  e.intMinute = static_cast<std::int16_t>(minute);
  e.intZoneHours = 5;
  e.intZoneMinutes = 30;
  e.intLonDeg = 73;
  e.intLonMin = 51;
  e.intLatDeg = 18;
  e.intLatMin = 31;
  e.bEastLongitude = -1;
  e.bSouthLatitude = 0;
  e.bDaylightSaving = 0;
  e.varZoneHoursWest = -5;
  e.varZoneMinutesWest = -30;
}

void BM_BirthChartRun(benchmark::State& state) {
  Engine e(EngineKind::BirthChart);
  int minute = 0;
  for (auto _ : state) {
    WriteBirth(e, minute);
    minute = (minute + 7) % 60;
    e.CalculateAscendantAndMC();
    e.CalculateMoon();
    e.CalculatePlanetPositions();
    benchmark::DoNotOptimize(e.strPlanetPositions.data());
    benchmark::DoNotOptimize(e.varNakshatraName.data());
    benchmark::DoNotOptimize(e.varMoonSignName.data());
    benchmark::DoNotOptimize(e.varAyanamshaText.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BirthChartRun);

void BM_LagnaRun(benchmark::State& state) {
  Engine e(EngineKind::Lagna);
  int minute = 0;
  for (auto _ : state) {
    WriteBirth(e, minute);
    minute = (minute + 7) % 60;
    e.CalculateAscendantAndMC();
    e.CalculateMoon();
    benchmark::DoNotOptimize(e.varAscendantText.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LagnaRun);

}  // namespace
