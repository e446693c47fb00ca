// Panchanga throughput on one core: one full panchanga of a moment (weekday,
// tithi, yoga, karana and their three spans), alone and together with the
// Muhurtha engine run that precedes it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "panchanga/TithiYogaKarana.h"

namespace {

using qra::engine::Engine;
using qra::engine::EngineKind;
using qra::panchanga::TithiYogaKarana;

// Moments spread over the calculator's years and over the lunar month, so
// that the span searches take their usual numbers of rounds.
void WriteMoment(Engine& e, int n) {
  e.intMonth = static_cast<std::int16_t>(1 + n % 12);
  e.intDay = static_cast<std::int16_t>(1 + (n * 7) % 28);
  e.intYear = static_cast<std::int16_t>(1900 + (n * 37) % 151);
  e.intHour = static_cast<std::int16_t>((n * 5) % 24);
  e.intMinute = static_cast<std::int16_t>((n * 13) % 60);
  e.intLonDeg = 77;
  e.intLonMin = 13;
  e.intLatDeg = 28;
  e.intLatMin = 38;
  e.bEastLongitude = -1;
  e.bSouthLatitude = 0;
  e.bDaylightSaving = 0;
  const bool zoneTaken = e.SetSignedZone(-5, 30);
  benchmark::DoNotOptimize(zoneTaken);
}

void BM_PanchangaOfAMoment(benchmark::State& state) {
  // The moments as the engine leaves them: date, clock time and zone.
  Engine engine(EngineKind::Muhurtha);
  std::vector<qra::engine::EngineFrame> moments;
  for (int n = 0; n < 64; ++n) {
    WriteMoment(engine, n);
    engine.CalculateAscendantAndMC();
    engine.CalculateMoon();
    moments.push_back(engine.MoonPart());
  }
  TithiYogaKarana panchanga(engine);
  std::size_t n = 0;
  for (auto _ : state) {
    const qra::engine::EngineFrame& f = moments[n++ % moments.size()];
    const bool computed =
        panchanga.CalculateForMoment(f.varDateMonth, f.varDateDay, f.varDateYear, f.dblLocalHours, f.dblZoneEast)
            .has_value();
    benchmark::DoNotOptimize(computed);
    benchmark::DoNotOptimize(panchanga.varKaranaSpan.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PanchangaOfAMoment);

void BM_MomentWithEngine(benchmark::State& state) {
  Engine engine(EngineKind::Muhurtha);
  TithiYogaKarana panchanga(engine);
  int n = 0;
  for (auto _ : state) {
    WriteMoment(engine, n++);
    engine.CalculateAscendantAndMC();
    engine.CalculateMoon();
    const bool computed = panchanga.CalculateTithiYogaKarana().has_value();
    benchmark::DoNotOptimize(computed);
    benchmark::DoNotOptimize(panchanga.varKaranaSpan.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MomentWithEngine);

}  // namespace
