// tovak_soak: makes N sheets per level on every core, exactly as the
// library's functions make them, and checks each against every rule of a
// finished sheet. Not a CTest test: a long run over fresh seeds, for before
// a release or after a change to the rules.
//
//   tovak_soak [--sheets N] [--first-seed S] [--threads T] [--levels 1,2,...]
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frame/generate_level.h"
#include "sheet_rules.h"

namespace {

struct Settings {
  long sheets = 1000;
  long first_seed = 1;
  unsigned threads = std::thread::hardware_concurrency();
  std::vector<int> levels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

// Accepts only a whole decimal text within low and high; `out` is left alone on failure, so a
// default survives.
bool ParseNumber(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

bool ParseLevels(const std::string& text, std::vector<int>& levels) {
  levels.clear();
  size_t at = 0;
  // The `<=` lets a trailing comma produce one last empty piece, which ParseNumber refuses. For
  // "1,2" the pieces start at 0 and 2, then `at` becomes 4 and the loop ends. A level listed twice
  // is run twice.
  while (at <= text.size()) {
    const size_t comma = std::min(text.find(',', at), text.size());
    long level = 0;
    if (!ParseNumber(text.substr(at, comma - at).c_str(), 1, 10, level)) return false;
    levels.push_back(static_cast<int>(level));
    at = comma + 1;
  }
  return !levels.empty();
}

bool ParseArguments(int argc, char** argv, Settings& s) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    long value = 0;
    if (name == "--sheets" && ParseNumber(argv[i + 1], 1, 100000000, value)) {
      s.sheets = value;
    } else if (name == "--first-seed" && ParseNumber(argv[i + 1], 1, 2147483647, value)) {
      s.first_seed = value;
    } else if (name == "--threads" && ParseNumber(argv[i + 1], 1, 1024, value)) {
      s.threads = static_cast<unsigned>(value);
    } else if (!(name == "--levels" && ParseLevels(argv[i + 1], s.levels))) {
      return false;
    }
  }
  // The program name plus name and value pairs makes an odd count. An even one means a last option
  // without its value, which the loop above never reaches.
  return argc % 2 == 1;
}

// Shared by all workers of one level, hence the atomics.
struct LevelResult {
  std::atomic<long> passed{0};
  std::atomic<long> failed{0};
};

// Keeps failure reports from different threads from mixing on stderr.
std::mutex report_mutex;
constexpr long kFailuresShown = 5;

void CheckSeeds(int level, const Settings& s, std::atomic<long>& next, LevelResult& result) {
  // Failures of this thread's checks land here, not in a test.
  ::testing::TestPartResultArray failures;
  // Must be created on the worker thread itself, since it intercepts only the thread it is made
  // on.
  const ::testing::ScopedFakeTestPartResultReporter reporter(
      ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
  // Each index goes to exactly one thread, and a thread busy with a slow seed doesn't hold up the
  // rest. With 1000 sheets the indices used are 0 to 999; each worker stops at its first index
  // beyond them.
  for (long i = next++; i < s.sheets; i = next++) {
    const auto seed = static_cast<int32_t>(s.first_seed + i);
    tovak::GeneratorState state{};
    // Uses the default clock, which only a seed of 0 reads; --first-seed starts at 1.
    tovak::InitGenerator(state, seed);
    tovak::GenerateUntilComplete(level, state);
    // The array keeps growing over the thread's whole run, so only entries from `before` on belong
    // to this sheet.
    const int before = failures.size();
    tovak::testing::ExpectFinishedSheet(state.sheet, level);
    if (failures.size() == before) {
      ++result.passed;
      continue;
    }
    // The increment yields the old count, so the first five failures of a level are printed across
    // all threads and later ones are only counted.
    if (result.failed++ < kFailuresShown) {
      const std::lock_guard<std::mutex> lock(report_mutex);
      std::fprintf(stderr, "level %d seed %d failed:\n%s\n", level, seed,
                   failures.GetTestPartResult(before).message());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArguments(argc, argv, s)) {
    std::fprintf(stderr,
                 "usage: tovak_soak [--sheets N] [--first-seed S] [--threads T] "
                 "[--levels 1,2,...]\n");
    return 2;
  }
  // hardware_concurrency may return 0 when it can't tell, and without a worker no sheet would be
  // made.
  if (s.threads == 0) s.threads = 1;
  std::printf("%ld sheets per level from seed %ld on %u threads\n", s.sheets, s.first_seed,
              s.threads);
  long all_passed = 0;
  long all_failed = 0;
  for (int level : s.levels) {
    // Fresh for each level. The workers hold references to these locals, so they must be joined
    // before the iteration ends.
    LevelResult result;
    std::atomic<long> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < s.threads; ++t) {
      workers.emplace_back([&] { CheckSeeds(level, s, next, result); });
    }
    for (std::thread& w : workers) w.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("level %2d: %ld passed, %ld failed, %.1f sheets/s (%.1f s)\n", level,
                result.passed.load(), result.failed.load(), static_cast<double>(s.sheets) / seconds,
                seconds);
    // Shows each level's line during a long run even when the output is piped.
    std::fflush(stdout);
    all_passed += result.passed;
    all_failed += result.failed;
  }
  std::printf("%ld passed, %ld failed\n", all_passed, all_failed);
  // Exit status 1 means failed sheets, 2 bad arguments.
  return all_failed == 0 ? 0 : 1;
}
