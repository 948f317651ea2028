// The chain pair builder of levels 1 to 4 and the ways a call gives up: the
// level 4 time limit, the attempt bound of levels 1 to 3, and the width
// strings that subtracting calls of level 3 never pick.
#include "chains/chain_pair.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chain_sheet_checks.h"
#include "chains/width_candidates.h"
#include "frame/generate_level.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

// Reads `base` until it has been read `jump_at` times, then `base + jump`
// for good; jump_at -1 never jumps. Counts its readings.
struct JumpingClock {
  int64_t jump = 3;
  int64_t jump_at = -1;
  int64_t reads = 0;
  static constexpr int64_t kBase = 1700000000;

  static int64_t Now(void* context) {
    auto* c = static_cast<JumpingClock*>(context);
    const int64_t r = c->reads++;
    return kBase + (c->jump_at >= 0 && r >= c->jump_at ? c->jump : 0);
  }
  Clock AsClock() { return Clock{&JumpingClock::Now, this}; }
};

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

// ---------------------------------------------------------------- level 4

class LevelFourTimeLimit : public ::testing::Test {
 protected:
  static constexpr int32_t kSeed = 1;

  // Call 0 with a clock that never moves: its chains and its readings.
  void SetUp() override {
    JumpingClock still;
    GeneratorState state;
    Prepare(state, kSeed, still.AsClock());
    ASSERT_EQ(BuildChainPair(state, ChainProfileOf(4), 0), 0);
    still_whole_ = state.sheet.chains[0];
    still_decimal_ = state.sheet.chains[5];
    still_reads_ = still.reads;
    // The start, the check before the first attempt, one after each failure.
    ASSERT_GE(still_reads_, 3) << "call 0 should fail at least one attempt";
  }

  int Run(JumpingClock& clock, GeneratorState& state) {
    Prepare(state, kSeed, clock.AsClock());
    return BuildChainPair(state, ChainProfileOf(4), 0);
  }

  ChainQuestion still_whole_;
  ChainQuestion still_decimal_;
  int64_t still_reads_ = 0;
};

TEST_F(LevelFourTimeLimit, GivesUpAtTheFirstCheckPastTwoSecondsWithNeitherEntryWritten) {
  // Before the first attempt (which would have led to success later on),
  // and at the check after the last failed attempt.
  for (const int64_t jump_at : {int64_t{1}, still_reads_ - 1}) {
    JumpingClock clock{3, jump_at};
    GeneratorState state;
    EXPECT_EQ(Run(clock, state), -1) << "jump at reading " << jump_at;
    EXPECT_EQ(clock.reads, jump_at + 1) << "gave up late";
    EXPECT_TRUE(Untouched(state.sheet.chains[0]));
    EXPECT_TRUE(Untouched(state.sheet.chains[5]));
    ExpectHeader(state.sheet, 4);  // written before the first attempt
  }
  // The first check comes before any attempt: only the candidates and the
  // picks have drawn.
  JumpingClock clock{3, 1};
  GeneratorState state;
  ASSERT_EQ(Run(clock, state), -1);
  RandomSource probe;
  probe.Seed(kSeed);
  WidthCandidates candidates;
  CollectWidthCandidates(probe, ChainProfileOf(4).base_widths, AllWidths(), candidates);
  PickWidthStrings(probe, candidates);
  EXPECT_EQ(state.random.draws(), probe.draws());
}

TEST_F(LevelFourTimeLimit, TwoSecondsOrNoCheckAfterTheJumpLetTheCallFinish) {
  struct Case {
    int64_t jump;
    int64_t jump_at;
  };
  // Exactly two seconds is not more than two; a jump after the last reading
  // comes too late, since a successful attempt makes no check.
  for (const Case c : {Case{2, 1}, Case{3, still_reads_}}) {
    JumpingClock clock{c.jump, c.jump_at};
    GeneratorState state;
    EXPECT_EQ(Run(clock, state), 0) << "jump " << c.jump << " at reading " << c.jump_at;
    EXPECT_TRUE(SameChain(state.sheet.chains[0], still_whole_));
    EXPECT_TRUE(SameChain(state.sheet.chains[5], still_decimal_));
  }
}

TEST_F(LevelFourTimeLimit, LevelStartsAgainFromCallZeroAndCompletes) {
  // Readings up to the end of call 1, with a clock that never moves.
  JumpingClock counting;
  GeneratorState reference;
  Prepare(reference, kSeed, counting.AsClock());
  ASSERT_EQ(BuildChainPair(reference, ChainProfileOf(4), 0), 0);
  ASSERT_EQ(BuildChainPair(reference, ChainProfileOf(4), 1), 0);

  // The clock jumps at the check before call 2's first attempt.
  JumpingClock clock{3, counting.reads + 1};
  GeneratorState state;
  Prepare(state, kSeed, clock.AsClock());
  EXPECT_EQ(GenerateLevel4(state), -1);
  for (int e : {0, 1, 5, 6})
    EXPECT_TRUE(SameChain(state.sheet.chains[e], reference.sheet.chains[e]));
  for (int e : {2, 3, 4, 7, 8, 9}) EXPECT_TRUE(Untouched(state.sheet.chains[e])) << "entry " << e;
  // No product or quotient section ran after the -1; both areas stay 0.
  const Worksheet zero{};
  EXPECT_EQ(std::memcmp(state.sheet.products, zero.products, sizeof zero.products), 0);
  EXPECT_EQ(std::memcmp(state.sheet.quotients, zero.quotients, sizeof zero.quotients), 0);

  // Same state, the random sequence going on: a complete sheet.
  EXPECT_EQ(GenerateLevel4(state), 0);
  ExpectChainSection(state.sheet, 4, "level 4 after a restart", false);

  // The host's loop reaches the same sheet on its own.
  JumpingClock again{3, counting.reads + 1};
  GeneratorState looped;
  Generate(looped, 4, kSeed, again.AsClock());
  EXPECT_EQ(Encode(looped), Encode(state));
}

TEST(ChainClock, LevelsOneToThreeNeverReadIt) {
  for (int level = 1; level <= 3; ++level) {
    JumpingClock clock;
    GeneratorState state;
    Generate(state, level, 7, clock.AsClock());
    EXPECT_EQ(clock.reads, 0) << "level " << level;
  }
}

// ------------------------------------------------------- levels 1 to 3

int RunCallZero(GeneratorState& state, int level, int32_t seed, int32_t bound) {
  Prepare(state, seed, StillClock());
  state.bounds.chain_pair_attempts = bound;
  return BuildChainPair(state, ChainProfileOf(level), 0);
}

TEST(ChainPairAttemptBound, GivesUpWhenTheBoundthAttemptFails) {
  for (int level = 1; level <= 3; ++level) {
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
    ExpectHeader(state.sheet, level);

    EXPECT_EQ(RunCallZero(state, level, seed, lo), 0) << "level " << level;
    EXPECT_TRUE(SameChain(state.sheet.chains[0], whole)) << "level " << level;
    EXPECT_TRUE(SameChain(state.sheet.chains[5], decimal)) << "level " << level;
  }
}

TEST(ChainPairAttemptBound, LevelGivesUpAtOnceAndStartsAgain) {
  constexpr int32_t kBound = 40;
  for (int level = 1; level <= 3; ++level) {
    // Call by call, as far as the first call that gives up.
    GeneratorState reference;
    Prepare(reference, 3, StillClock());
    reference.bounds.chain_pair_attempts = kBound;
    int s = 0;
    while (s < kChainPairs && BuildChainPair(reference, ChainProfileOf(level), s) == 0) ++s;
    ASSERT_LT(s, kChainPairs) << "level " << level << ": no call gave up";

    GeneratorState state;
    Prepare(state, 3, StillClock());
    state.bounds.chain_pair_attempts = kBound;
    int (*const generate[])(GeneratorState&) = {GenerateLevel1, GenerateLevel2, GenerateLevel3};
    EXPECT_EQ(generate[level - 1](state), -1) << "level " << level;
    // Nothing ran after the call that gave up: same record, same draws.
    EXPECT_EQ(std::memcmp(&state.sheet, &reference.sheet, sizeof state.sheet), 0);
    EXPECT_EQ(state.random.draws(), reference.random.draws());

    // Starting again on the same state, as the host does, ends in a sheet.
    while (generate[level - 1](state) == -1) {
    }
    const std::string where = "level " + std::to_string(level) + " after restarts";
    ExpectChainSection(state.sheet, level, where.c_str(), false);
  }
}

// ---------------------------------------------------- level 3, seed 41

bool IsHopeless(const WidthString& w) {
  for (const char* h : ChainProfileOf(3).hopeless_for_subtraction) {
    if (w == h) return true;
  }
  return false;
}

// Seed 41 picks a hopeless width string at a subtracting call unless it is
// drawn again: without the redraw that call could never finish (here it
// runs into a lowered attempt bound); with it the sheet is the golden one.
TEST(HopelessWidthRedraw, Level3Seed41) {
  ChainLevelProfile unmended = ChainProfileOf(3);
  unmended.hopeless_for_subtraction = {};

  GeneratorState state;
  Prepare(state, 41, StillClock());
  int hopeless_calls = 0;
  for (int s = 0; s < kChainPairs; ++s) {
    // What the call would pick without the redraw.
    RandomSource probe = state.random;
    WidthCandidates candidates;
    CollectWidthCandidates(probe, unmended.base_widths, AllWidths(), candidates);
    const WidthPicks picks = PickWidthStrings(probe, candidates);
    const bool hopeless =
        IsHopeless(candidates.slot[picks.whole]) || IsHopeless(candidates.slot[picks.decimal]);
    if (s >= kFirstSubtractingPair && hopeless) {
      ++hopeless_calls;
      GeneratorState copy = state;
      copy.bounds.chain_pair_attempts = 20000;
      EXPECT_EQ(BuildChainPair(copy, unmended, s), -1) << "call " << s;
      EXPECT_TRUE(Untouched(copy.sheet.chains[s]));
      EXPECT_TRUE(Untouched(copy.sheet.chains[s + 5]));
    }
    ASSERT_EQ(BuildChainPair(state, ChainProfileOf(3), s), 0) << "call " << s;
  }
  EXPECT_GE(hopeless_calls, 1);
  ExpectChainSection(state.sheet, 3, "level 3 seed 41", false);
  const std::string golden = GoldenText(3, 41);
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(Encode(state).substr(0, 300), golden.substr(0, 300));
}

}  // namespace
}  // namespace tovak::testing
