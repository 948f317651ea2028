// How making sheets scales with threads, through the exported functions as a
// host makes them: for each thread count, the same sheets (seeds 1 to N)
// shared out one at a time, with the wall time, the speedup over one thread,
// and the CPU time each sheet took on its thread.
//   tovak_thread_scaling level sheets threads...   (the first count, usually 1, is the reference)
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tovak/tovak.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Run {
  double wall_s = 0;
  double cpu_ms_per_sheet = 0;
};

Run MakeSheets(int level, int sheets, int threads) {
  std::atomic<int> next{1};
  std::vector<double> cpu(static_cast<std::size_t>(threads), 0.0);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      char text[TOVAK_TEXT_BUFFER_SIZE];
      const double before = ThreadCpuSeconds();
      for (int seed = next++; seed <= sheets; seed = next++) {
        GetLevelToStringWithSeed(level, text, seed);
      }
      cpu[static_cast<std::size_t>(t)] = ThreadCpuSeconds() - before;
    });
  }
  for (auto& p : pool) p.join();
  Run run;
  run.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double total = 0;
  for (double c : cpu) total += c;
  run.cpu_ms_per_sheet = total * 1e3 / sheets;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s level sheets threads...\n", argv[0]);
    return 2;
  }
  const int level = std::atoi(argv[1]);
  const int sheets = std::atoi(argv[2]);
  std::printf("level %d, %d sheets (seeds 1 to %d)\n", level, sheets, sheets);
  std::printf("| threads | wall s | speedup | speedup / threads | CPU ms per sheet |\n");
  std::printf("|---|---|---|---|---|\n");
  double one = 0;
  for (int i = 3; i < argc; ++i) {
    const int threads = std::atoi(argv[i]);
    const Run run = MakeSheets(level, sheets, threads);
    if (one == 0) one = run.wall_s * threads;  // the reference row, as if on one thread
    const double speedup = one / run.wall_s;
    std::printf("| %d | %.2f | %.2f | %.2f | %.3f |\n", threads, run.wall_s, speedup,
                speedup / threads, run.cpu_ms_per_sheet);
    std::fflush(stdout);
  }
  return 0;
}
