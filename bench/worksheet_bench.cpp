// Worksheets per second for every level, with the random draws a sheet
// costs: sheets are drawn by rejection, so draws measure the work.
//   tovak_bench --benchmark_format=json
#include <benchmark/benchmark.h>

#include "frame/generate_level.h"

namespace {

void BM_Worksheet(benchmark::State& bench) {
  const int level = static_cast<int>(bench.range(0));
  uint64_t draws = 0;
  int32_t seed = 1;
  for (auto _ : bench) {
    tovak::GeneratorState state{};
    tovak::InitGenerator(state, seed++);
    tovak::GenerateUntilComplete(level, state);
    benchmark::DoNotOptimize(state.sheet);
    draws += state.random.draws();
  }
  bench.counters["sheets/s"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
  bench.counters["draws/sheet"] =
      benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Worksheet)->DenseRange(1, 10)->ArgName("level")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
