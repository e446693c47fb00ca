// One whole Muhurtha judgement on one core, as the Next button of the birth
// page runs it without the wait page and without painting: both moments
// through the engine and the panchanga (and the chosen moment's planets),
// Tarabala, Chandrabala, the evaluation of "Tonsuring of Head" and the
// report's runs with its picture. Bar: under 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "muhurtha/MuhurthaDriver.h"
#include "muhurtha/MuhurthaReport.h"
#include "muhurtha/rules/MuhurthaState.h"

namespace {

using qra::muhurtha::MomentPageTexts;
using qra::muhurtha::MuhurthaPages;
using qra::muhurtha::MuhurthaState;

MomentPageTexts Page(qra::muhurtha::PageDate date, const char* hour, const char* minute, const char* latDeg,
                     const char* lonDeg) {
  MomentPageTexts page;
  page.date = std::move(date);
  page.hour = hour;
  page.minute = minute;
  page.zoneHour = "-5";
  page.zoneMinute = "30";
  page.coordinates = {latDeg, "31", lonDeg, "13"};
  return page;
}

std::string ReadPicture() {
  std::ifstream file(QRA_MUHURTHA_REPORT_PICTURE, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void BM_WholeJudgement(benchmark::State& state) {
  const std::string picture = ReadPicture();
  if (picture.empty()) {
    state.SkipWithError("the report picture could not be read");
    return;
  }
  // Chosen moments a few days apart, so that the spans and the verdicts vary.
  const char* const days[] = {"3", "9", "14", "21", "27"};
  MuhurthaPages pages;
  pages.birth = Page({{"15", 14}, {"May", 4}, {"1985", 85}}, "6", "45", "18", "73");
  MuhurthaState muhurtha;
  muhurtha.context.strSelectedActivity = "Tonsuring of Head";
  muhurtha.context.strNativeSex = "Female";
  std::size_t n = 0;
  for (auto _ : state) {
    const char* day = days[n++ % std::size(days)];
    pages.chosen = Page({{day, std::stoi(day) - 1}, {"March", 2}, {"2010", 110}}, "10", "30", "28", "77");
    pages.chosen.weekday = "Friday";
    if (!qra::muhurtha::ComputeMoments(pages, muhurtha)) state.SkipWithError("moment not computed");
    qra::muhurtha::JudgeActivity(muhurtha);
    const qra::platform::RichTextDocument report = qra::muhurtha::ReportBoxContent(muhurtha, picture);
    benchmark::DoNotOptimize(report.Elements().data());
    benchmark::DoNotOptimize(muhurtha.evaluation.lblResult.data());
  }
  state.counters["judgements/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeJudgement)->Unit(benchmark::kMicrosecond);

}  // namespace
