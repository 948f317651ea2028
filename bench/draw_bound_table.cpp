// How close each level comes to the cost of its own draws. The rules fix
// every draw, so a sheet can never cost less than its draws times the cost
// of one draw reduced by a run-time bound; the ratio says how much the work
// around the draws adds.
//   tovak_draw_bound [first_seed last_seed] [rounds]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "frame/generate_level.h"
#include "frame/worksheet_text.h"
#include "tovak/tovak.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The reference draw: one PCG32 step (as pcg32_random_r, stream 54), the
// shift to 31 bits and a modulus the compiler cannot see, one value at a
// time. The library's own source may generate its values in blocks; the
// bound stays this plain draw so that tables before and after compare. The
// best of a few runs, so a busy machine inflates the bound as little as it can.
double NanosecondsPerDraw() {
  volatile int32_t bound = 7;
  constexpr int kDraws = 50'000'000;
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    uint64_t state = 0x853c49e6748fea9bULL;
    const int32_t n = bound;
    uint32_t sink = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kDraws; ++i) {
      const uint64_t old = state;
      state = old * 6364136223846793005ULL + 109u;
      const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
      const auto rot = static_cast<uint32_t>(old >> 59u);
      const uint32_t value = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
      sink += static_cast<uint32_t>(static_cast<int32_t>(value >> 1) % n);
    }
    const double ns = Seconds(start) * 1e9 / kDraws;
    if (sink == 1) std::puts("");  // keeps the loop
    best = std::min(best, ns);
  }
  return best;
}

struct LevelTiming {
  double ms_per_sheet = 0;
  double draws_per_sheet = 0;
};

// Every seed once per round, composed and encoded as the text functions do;
// the best round counts.
LevelTiming TimeLevel(int level, int first_seed, int last_seed, int rounds) {
  LevelTiming t;
  const int sheets = last_seed - first_seed + 1;
  double best = 1e300;
  uint64_t draws = 0;
  for (int round = 0; round < rounds; ++round) {
    draws = 0;
    char text[TOVAK_TEXT_BUFFER_SIZE];
    const auto start = Clock::now();
    for (int seed = first_seed; seed <= last_seed; ++seed) {
      tovak::GeneratorState state{};
      tovak::InitGenerator(state, seed);
      tovak::GenerateUntilComplete(level, state);
      tovak::EncodeWorksheet(state.sheet, text);
      draws += state.random.draws();
    }
    best = std::min(best, Seconds(start));
  }
  t.ms_per_sheet = best * 1e3 / sheets;
  t.draws_per_sheet = static_cast<double>(draws) / sheets;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int first_seed = argc > 2 ? std::atoi(argv[1]) : 1;
  const int last_seed = argc > 2 ? std::atoi(argv[2]) : 20;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  const double draw_ns = NanosecondsPerDraw();
  std::printf("seeds %d to %d, best of %d rounds; one draw costs %.2f ns\n", first_seed, last_seed,
              rounds, draw_ns);
  std::printf("| level | ms per sheet | draws per sheet | ns per draw | draw-bound ms | ratio |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (int level = 1; level <= 10; ++level) {
    const LevelTiming t = TimeLevel(level, first_seed, last_seed, rounds);
    const double ns_per_draw = t.ms_per_sheet * 1e6 / t.draws_per_sheet;
    const double bound_ms = t.draws_per_sheet * draw_ns / 1e6;
    std::printf("| %d | %.3f | %.0f | %.2f | %.3f | %.2f |\n", level, t.ms_per_sheet,
                t.draws_per_sheet, ns_per_draw, bound_ms, t.ms_per_sheet / bound_ms);
  }
  return 0;
}
