// Finished chain sections of levels 1 to 4 over many seeds: every rule that
// a sheet must show, checked on each.
#include <gtest/gtest.h>

#include <string>

#include "chain_sheet_checks.h"
#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

// The rare calls that need hundreds of thousands of attempts are cut short
// here, so the run stays quick under sanitizers: levels 1 to 3 by a lowered
// attempt bound, level 4 by a clock that moves one second every
// `reads_per_second` readings (a fixed number of failed attempts, whatever
// the speed of the build). The restarted sheets must keep the rules too.
struct TickingClock {
  int64_t reads_per_second;
  int64_t reads = 0;

  static int64_t Now(void* context) {
    auto* c = static_cast<TickingClock*>(context);
    return c->reads++ / c->reads_per_second;
  }
  Clock AsClock() { return Clock{&TickingClock::Now, this}; }
};

struct PropertyCase {
  int level;
  int seeds;
};

class ChainSheetProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ChainSheetProperties, EverySheetKeepsTheRules) {
  const PropertyCase c = GetParam();
  for (int seed = 1; seed <= c.seeds; ++seed) {
    TickingClock ticking{2000};
    GeneratorState state{};
    InitGenerator(state, seed, ticking.AsClock());
    state.bounds.chain_pair_attempts = 20000;
    GenerateUntilComplete(c.level, state);
    const std::string where = "level " + std::to_string(c.level) + " seed " + std::to_string(seed);
    ExpectChainSection(state.sheet, c.level, where.c_str());
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(ChainLevels, ChainSheetProperties,
                         ::testing::Values(PropertyCase{1, 300}, PropertyCase{2, 300},
                                           PropertyCase{3, 200}, PropertyCase{4, 300}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace tovak::testing
