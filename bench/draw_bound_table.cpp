// How close each level comes to the cost of its own draws. The rules fix
// every draw, so a sheet can never cost less than its draws times the cost
// of one draw reduced by a run-time bound; the ratio says how much the work
// around the draws adds.
//   tovak_draw_bound [first_seed last_seed] [rounds] [min_ms] [level...]
//   TOVAK_BENCH_BUILD=stepping tovak_draw_bound ...   (the other build)
// Every round times every level once, each after a timing of the reference
// draw, so that the reference sees the same stretches of load as the levels;
// a level's seeds are repeated until one timing lasts at least min_ms
// (default 150), so the fast levels are not timed over a few milliseconds.
// The sheets are made as the exported functions make them, by the build
// that the library chooses on this processor. The table gives each level's median round against the
// median of every reference timing of the run (one reference timing alone wobbles by a few per
// cent), with the ratios of the level's fastest and slowest round.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/sheet_maker.h"
#include "frame/worksheet_text.h"
#include "tovak/tovak.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The reference draw: one PCG32 step (as pcg32_random_r, stream 54), the
// shift to 31 bits and a modulus the compiler cannot see, one value at a
// time. The library's own source may reduce its values otherwise; the bound
// stays this plain draw so that tables before and after compare.
double NanosecondsPerDraw(int draws) {
  volatile int32_t bound = 7;
  uint64_t state = 0x853c49e6748fea9bULL;
  const int32_t n = bound;
  uint32_t sink = 0;
  const auto start = Clock::now();
  for (int i = 0; i < draws; ++i) {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 109u;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    const uint32_t value = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    sink += static_cast<uint32_t>(static_cast<int32_t>(value >> 1) % n);
  }
  const double ns = Seconds(start) * 1e9 / draws;
  if (sink == 1) std::puts("");  // keeps the loop
  return ns;
}

// The build the library chooses, or the one TOVAK_BENCH_BUILD names
// ("stepping" or "blocks"), to time the other build on this processor.
tovak::SheetMaker Maker() {
  const char* name = std::getenv("TOVAK_BENCH_BUILD");
  if (name != nullptr && std::strcmp(name, "stepping") == 0) return tovak::SteppingSheetMaker();
  if (name != nullptr && std::strcmp(name, "blocks") == 0 && tovak::BlockSheetMaker() != nullptr) {
    return tovak::BlockSheetMaker();
  }
  return tovak::ChosenSheetMaker();
}

struct Pass {
  double seconds = 0;
  uint64_t draws = 0;
};

// Every seed `repeats` times, composed and encoded as the text functions do.
Pass TimeSeeds(int level, int first_seed, int last_seed, int repeats) {
  Pass pass;
  const tovak::SheetMaker make = Maker();
  char text[TOVAK_TEXT_BUFFER_SIZE];
  const auto start = Clock::now();
  for (int repeat = 0; repeat < repeats; ++repeat) {
    for (int seed = first_seed; seed <= last_seed; ++seed) {
      Worksheet sheet;
      pass.draws += make(level, seed, sheet);
      tovak::EncodeWorksheet(sheet, text);
    }
  }
  pass.seconds = Seconds(start);
  return pass;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct LevelRounds {
  int repeats = 1;
  double draws_per_sheet = 0;
  std::vector<double> ms_per_sheet;
};

}  // namespace

int main(int argc, char** argv) {
  const int first_seed = argc > 2 ? std::atoi(argv[1]) : 1;
  const int last_seed = argc > 2 ? std::atoi(argv[2]) : 20;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  const double min_ms = argc > 4 ? std::max(1, std::atoi(argv[4])) : 150;
  const int sheets = last_seed - first_seed + 1;
  std::vector<int> chosen;
  for (int i = 5; i < argc; ++i) chosen.push_back(std::clamp(std::atoi(argv[i]), 1, 10));
  if (chosen.empty()) {
    for (int level = 1; level <= 10; ++level) chosen.push_back(level);
  }

  std::vector<LevelRounds> levels(10);
  std::vector<double> draw_ns;
  // One untimed pass per level warms the caches and says how many repeats
  // reach min_ms.
  for (const int level : chosen) {
    const Pass warm = TimeSeeds(level, first_seed, last_seed, 1);
    LevelRounds& l = levels[static_cast<std::size_t>(level - 1)];
    l.repeats = std::max(1, static_cast<int>(min_ms / 1e3 / std::max(warm.seconds, 1e-9) + 0.999));
    l.draws_per_sheet = static_cast<double>(warm.draws) / sheets;
  }
  for (int round = 0; round < rounds; ++round) {
    for (const int level : chosen) {
      LevelRounds& l = levels[static_cast<std::size_t>(level - 1)];
      // The reference over about a quarter of the level's draws, at least
      // ten million, so that both timings see the same stretch of load.
      const double level_draws = l.draws_per_sheet * sheets * l.repeats;
      const int ref_draws = static_cast<int>(std::clamp(level_draws / 4, 1e7, 1e8));
      draw_ns.push_back(NanosecondsPerDraw(ref_draws));
      const Pass pass = TimeSeeds(level, first_seed, last_seed, l.repeats);
      l.ms_per_sheet.push_back(pass.seconds * 1e3 / (sheets * l.repeats));
    }
  }
  const double one_draw_ns = Median(draw_ns);

  std::printf(
      "%s%s\n",
      Maker() == tovak::BlockSheetMaker() ? "draws in blocks" : "draws stepped one at a time",
      Maker() == tovak::ChosenSheetMaker() ? " (the build the library chooses here)"
                                           : " (not the build the library chooses here)");
  std::printf(
      "seeds %d to %d, median of %d rounds, at least %.0f ms per timing; one draw costs %.2f ns "
      "(median of %zu timings, %.2f to %.2f)\n",
      first_seed, last_seed, rounds, min_ms, one_draw_ns, draw_ns.size(),
      *std::min_element(draw_ns.begin(), draw_ns.end()),
      *std::max_element(draw_ns.begin(), draw_ns.end()));
  std::printf(
      "| level | ms per sheet | draws per sheet | ns per draw | draw-bound ms | ratio | fastest "
      "| slowest |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const int level : chosen) {
    const LevelRounds& l = levels[static_cast<std::size_t>(level - 1)];
    const double ms = Median(l.ms_per_sheet);
    const double bound_ms = l.draws_per_sheet * one_draw_ns / 1e6;
    std::printf("| %d | %.3f | %.0f | %.2f | %.3f | %.2f | %.2f | %.2f |\n", level, ms,
                l.draws_per_sheet, ms * 1e6 / l.draws_per_sheet, bound_ms, ms / bound_ms,
                *std::min_element(l.ms_per_sheet.begin(), l.ms_per_sheet.end()) / bound_ms,
                *std::max_element(l.ms_per_sheet.begin(), l.ms_per_sheet.end()) / bound_ms);
  }
  return 0;
}
