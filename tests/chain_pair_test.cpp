// The chain pair builder of levels 1 to 4 and the ways a call gives up: the
// attempt bound, and the width strings that subtracting calls never pick.
#include "chains/chain_pair.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "chain_sheet_checks.h"
#include "chains/width_candidates.h"
#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

constexpr unsigned char kUntouched = 0x5A;

// A fresh state for level/seed whose ten chain entries hold a marker, so a
// call that writes nothing can be told from one that writes.
void Prepare(GeneratorState& state, int32_t seed, Clock clock) {
  state = GeneratorState{};
  InitGenerator(state, seed, clock);
  std::memset(state.sheet.chains, kUntouched, sizeof state.sheet.chains);
}

bool Untouched(const ChainQuestion& q) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&q);
  for (std::size_t i = 0; i < sizeof q; ++i) {
    if (bytes[i] != kUntouched) return false;
  }
  return true;
}

bool SameChain(const ChainQuestion& a, const ChainQuestion& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectHeader(const Worksheet& sheet, int level) {
  EXPECT_EQ(sheet.level, level);
  EXPECT_EQ(sheet.chain_count, 10);
  EXPECT_EQ(sheet.product_count, 10);
  EXPECT_EQ(sheet.quotient_count, 10);
}

// ------------------------------------------------------------- the clock

// Reads `base` plus an hour more at every reading, and counts its readings.
struct JumpingClock {
  int64_t reads = 0;
  static constexpr int64_t kBase = 1700000000;

  static int64_t Now(void* context) {
    auto* c = static_cast<JumpingClock*>(context);
    return kBase + 3600 * c->reads++;
  }
  Clock AsClock() { return Clock{&JumpingClock::Now, this}; }
};

// A non-zero seed is the whole input: no level reads the clock, so a slow
// machine, a jumping clock or a clock held still make the same sheet.
TEST(ChainClock, SeededSheetsNeverReadIt) {
  for (int level = 1; level <= 4; ++level) {
    for (const int32_t seed : {1, 7, 65, 182}) {
      JumpingClock clock;
      GeneratorState jumping;
      Generate(jumping, level, seed, clock.AsClock());
      EXPECT_EQ(clock.reads, 0) << "level " << level << " seed " << seed;
      GeneratorState still;
      Generate(still, level, seed, StillClock());
      EXPECT_EQ(std::memcmp(&jumping.sheet, &still.sheet, sizeof still.sheet), 0)
          << "level " << level << " seed " << seed;
    }
  }
}

// ------------------------------------------------------- the attempt bound

int RunCallZero(GeneratorState& state, int level, int32_t seed, int32_t bound) {
  Prepare(state, seed, StillClock());
  WriteHeader(state, level);  // the level outline's part
  state.bounds.chain_pair_attempts = bound;
  return BuildChainPair(state, ChainProfileOf(level), 0);
}

TEST(ChainPairAttemptBound, GivesUpWhenTheBoundthAttemptFails) {
  for (int level = 1; level <= 4; ++level) {
    const int32_t seed = 2;
    GeneratorState state;
    ASSERT_EQ(RunCallZero(state, level, seed, RetryBounds{}.chain_pair_attempts), 0);
    const ChainQuestion whole = state.sheet.chains[0];
    const ChainQuestion decimal = state.sheet.chains[5];

    // The smallest bound that lets call 0 finish: the attempts it needs.
    int32_t lo = 1, hi = RetryBounds{}.chain_pair_attempts;
    while (lo < hi) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (RunCallZero(state, level, seed, mid) == 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    ASSERT_GT(lo, 1) << "level " << level << ": call 0 should need more than one attempt";

    EXPECT_EQ(RunCallZero(state, level, seed, lo - 1), -1) << "level " << level;
    EXPECT_TRUE(Untouched(state.sheet.chains[0])) << "level " << level;
    EXPECT_TRUE(Untouched(state.sheet.chains[5])) << "level " << level;

    EXPECT_EQ(RunCallZero(state, level, seed, lo), 0) << "level " << level;
    EXPECT_TRUE(SameChain(state.sheet.chains[0], whole)) << "level " << level;
    EXPECT_TRUE(SameChain(state.sheet.chains[5], decimal)) << "level " << level;
  }
}

TEST(ChainPairAttemptBound, LevelGivesUpAtOnceAndStartsAgain) {
  // Below what some call of seed 3 needs at each level.
  constexpr int32_t kBounds[] = {40, 40, 40, 4};
  for (int level = 1; level <= 4; ++level) {
    const int32_t bound = kBounds[level - 1];
    // Call by call, as far as the first call that gives up.
    GeneratorState reference;
    Prepare(reference, 3, StillClock());
    WriteHeader(reference, level);
    reference.bounds.chain_pair_attempts = bound;
    int s = 0;
    while (s < kChainPairs && BuildChainPair(reference, ChainProfileOf(level), s) == 0) ++s;
    ASSERT_LT(s, kChainPairs) << "level " << level << ": no call gave up";

    GeneratorState state;
    Prepare(state, 3, StillClock());
    state.bounds.chain_pair_attempts = bound;
    EXPECT_EQ(GenerateLevel(level, state), -1) << "level " << level;
    // The header is the level's, written even when its chain section gives up.
    ExpectHeader(state.sheet, level);
    // Nothing ran after the call that gave up: same record, same draws.
    EXPECT_EQ(std::memcmp(&state.sheet, &reference.sheet, sizeof state.sheet), 0);
    EXPECT_EQ(state.random.draws(), reference.random.draws());

    // Starting again on the same state, as the host does, ends in a sheet.
    while (GenerateLevel(level, state) == -1) {
    }
    const std::string where = "level " + std::to_string(level) + " after restarts";
    ExpectChainSection(state.sheet, level, where.c_str(), false);
  }
}

// ------------------------------------------------ hopeless width strings

bool IsHopeless(int level, const WidthString& w) {
  for (const char* h : ChainProfileOf(level).hopeless_for_subtraction) {
    if (w == h) return true;
  }
  return false;
}

// These seeds pick a hopeless width string at a subtracting call unless it
// is drawn again: without the redraw such a call runs into a lowered
// attempt bound (it would need far more than any bound allows); with it the
// sheet is the golden one.
TEST(HopelessWidthRedraw, SeedsThatPickOneMatchTheirGoldenSheets) {
  struct Case {
    int level;
    int32_t seed;
    int32_t bound;  // failed attempts the unmended call is given
  };
  std::set<std::string> met;
  for (const Case c : {Case{3, 41, 20000}, Case{4, 65, 200000}, Case{4, 182, 200000}}) {
    const std::string where =
        "level " + std::to_string(c.level) + " seed " + std::to_string(c.seed);
    ChainLevelProfile unmended = ChainProfileOf(c.level);
    unmended.hopeless_for_subtraction = {};

    GeneratorState state;
    Prepare(state, c.seed, StillClock());
    WriteHeader(state, c.level);
    int hopeless_calls = 0;
    for (int s = 0; s < kChainPairs; ++s) {
      // What the call would pick without the redraw.
      RandomSource probe = state.random;
      WidthCandidates candidates;
      CollectWidthCandidates(probe, unmended.base_widths, AllWidths(), candidates);
      const WidthPicks picks = PickWidthStrings(probe, candidates);
      bool hopeless = false;
      for (const int pick : {picks.whole, picks.decimal}) {
        const WidthString& w = candidates.slot[pick];
        if (s < kFirstSubtractingPair || !IsHopeless(c.level, w)) continue;
        met.insert(w.text);
        hopeless = true;
      }
      if (hopeless) {
        ++hopeless_calls;
        GeneratorState copy = state;
        copy.bounds.chain_pair_attempts = c.bound;
        EXPECT_EQ(BuildChainPair(copy, unmended, s), -1) << where << " call " << s;
        EXPECT_TRUE(Untouched(copy.sheet.chains[s]));
        EXPECT_TRUE(Untouched(copy.sheet.chains[s + 5]));
      }
      ASSERT_EQ(BuildChainPair(state, ChainProfileOf(c.level), s), 0) << where << " call " << s;
    }
    EXPECT_GE(hopeless_calls, 1) << where;
    ExpectChainSection(state.sheet, c.level, where.c_str(), false);
    const std::string golden = GoldenText(c.level, c.seed);
    ASSERT_FALSE(golden.empty()) << where;
    EXPECT_EQ(Encode(state).substr(0, 300), golden.substr(0, 300)) << where;
  }
  // Both level 4 strings were met; the level 3 ones are proven hopeless
  // by derivation instead.
  for (const char* h : ChainProfileOf(4).hopeless_for_subtraction) {
    EXPECT_EQ(met.count(h), 1u) << "level 4 never met " << h;
  }
}

}  // namespace
}  // namespace tovak::testing
