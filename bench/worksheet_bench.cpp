// Worksheets per second for every level, with the random draws a sheet
// costs: sheets are drawn by rejection, so draws measure the work. Each
// sheet is made by the build of the generators that the exported functions
// choose on this processor.
//   tovak_bench --benchmark_format=json
#include <benchmark/benchmark.h>

#include "frame/sheet_maker.h"

namespace {

void BM_Worksheet(benchmark::State& bench) {
  const int level = static_cast<int>(bench.range(0));
  uint64_t draws = 0;
  int32_t seed = 1;
  const tovak::SheetMaker make = tovak::ChosenSheetMaker();
  for (auto _ : bench) {
    Worksheet sheet;
    draws += make(level, seed++, sheet);
    benchmark::DoNotOptimize(sheet);
  }
  bench.counters["sheets/s"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
  bench.counters["draws/sheet"] =
      benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Worksheet)->DenseRange(1, 10)->ArgName("level")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
