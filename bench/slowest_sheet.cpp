// The slowest sheet of each level over a range of seeds, with the mean, and
// a digest of every sheet's text and draw count, so that two builds can be
// compared for identical output over many more seeds than the golden files.
//   tovak_slowest_sheet first_seed last_seed level...
// Each level runs on its own thread.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "frame/sheet_maker.h"
#include "frame/worksheet_text.h"
#include "tovak/tovak.h"

namespace {

using Clock = std::chrono::steady_clock;

struct LevelRun {
  int level = 0;
  int slowest_seed = 0;
  double slowest_ms = 0;
  double total_ms = 0;
  uint64_t digest = 14695981039346656037ULL;  // FNV-1a offset basis
};

void Mix(uint64_t& digest, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    digest ^= bytes[i];
    digest *= 1099511628211ULL;
  }
}

void RunLevel(int first_seed, int last_seed, LevelRun& run) {
  char text[TOVAK_TEXT_BUFFER_SIZE];
  for (int seed = first_seed; seed <= last_seed; ++seed) {
    const auto start = Clock::now();
    Worksheet sheet;
    const uint64_t draws = tovak::ChosenSheetMaker()(run.level, seed, sheet);
    tovak::EncodeWorksheet(sheet, text);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.total_ms += ms;
    if (ms > run.slowest_ms) {
      run.slowest_ms = ms;
      run.slowest_seed = seed;
    }
    Mix(run.digest, text, sizeof text);
    Mix(run.digest, &draws, sizeof draws);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s first_seed last_seed level...\n", argv[0]);
    return 2;
  }
  const int first_seed = std::atoi(argv[1]);
  const int last_seed = std::atoi(argv[2]);
  std::vector<LevelRun> runs(static_cast<std::size_t>(argc - 3));
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].level = std::atoi(argv[3 + i]);
    threads.emplace_back(RunLevel, first_seed, last_seed, std::ref(runs[i]));
  }
  for (auto& t : threads) t.join();
  std::printf("seeds %d to %d\n| level | slowest seed | slowest ms | mean ms | digest |\n",
              first_seed, last_seed);
  std::printf("|---|---|---|---|---|\n");
  const int sheets = last_seed - first_seed + 1;
  for (const LevelRun& r : runs) {
    std::printf("| %d | %d | %.1f | %.3f | %016llx |\n", r.level, r.slowest_seed, r.slowest_ms,
                r.total_ms / sheets, static_cast<unsigned long long>(r.digest));
  }
  return 0;
}
