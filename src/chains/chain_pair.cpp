#include "chains/chain_pair.h"

#include <algorithm>
#include <span>

#include "chains/chain_checks.h"
#include "chains/chain_pools.h"
#include "chains/chain_signs.h"
#include "chains/chain_writing.h"
#include "chains/pattern_chain.h"
#include "chains/ten_term_chain.h"
#include "chains/width_candidates.h"

namespace tovak {
namespace {

constexpr int kPairSubtractions = 3;

// The first n terms of the chain the profile's maker composes.
// `shape` is the widths read as the maker composes them (ShapeOfWidths).
bool MakeChain(RandomSource& random, const ChainLevelProfile& profile, ChainDigitPool& pool,
               const WidthString& widths, const TermShape& shape, int n, ChainTerms& chain) {
  const bool made = profile.maker == ChainMaker::kTenTerm
                        ? BuildTenTermChain(random, pool, widths, shape, chain)
                        : BuildPatternChain(random, pool, chain, shape);
  if (!made) return false;
  chain.resize(static_cast<std::size_t>(n));
  return true;
}

// Read once per pair, not at every attempt.
TermShape ShapeOfWidths(const ChainLevelProfile& profile, const WidthString& widths) {
  return profile.maker == ChainMaker::kTenTerm ? NineTermShape(widths) : ShapeOf(widths.text);
}

int TermsOf(const ChainTerms& chain) { return static_cast<int>(chain.size()); }

bool SettleSigns(RandomSource& random, ChainTerms& chain, bool subtracts, int32_t limit) {
  return subtracts
             ? PlaceSubtractions(random, chain.begin(), TermsOf(chain), kPairSubtractions, limit)
             : RunningTotalsWithin(chain.begin(), TermsOf(chain), limit);
}

struct PairPlan {
  const ChainLevelProfile& profile;
  const WidthString& whole_widths;
  const WidthString& decimal_widths;
  TermShape whole_shape;
  TermShape decimal_shape;
  int n;
  int32_t limit;
  bool subtracts;
};

// What every attempt rewrites, kept across attempts: the pools are filled
// anew at each (nothing of the last attempt is read), so clearing them too
// would be work for nothing.
struct PairWork {
  ChainDigitPool pool_a;
  ChainDigitPool pool_b;
  ChainTerms whole;
  ChainTerms decimal;
};

// One attempt from fresh pools; every failing step ends it before the next
// step draws.
bool TryChainPair(RandomSource& random, const PairPlan& plan, PairWork& work) {
  ChainDigitPool& pool_a = work.pool_a;
  ChainDigitPool& pool_b = work.pool_b;
  ChainTerms& whole = work.whole;
  ChainTerms& decimal = work.decimal;
  BuildChainPools(random, plan.profile, pool_a, pool_b);
  if (!MakeChain(random, plan.profile, pool_a, plan.whole_widths, plan.whole_shape, plan.n,
                 whole)) {
    return false;
  }
  if (!MakeChain(random, plan.profile, pool_b, plan.decimal_widths, plan.decimal_shape, plan.n,
                 decimal)) {
    return false;
  }
  if (!NeighbouringTermsShareNoDigit(whole.begin(), TermsOf(whole)) ||
      !NeighbouringTermsShareNoDigit(decimal.begin(), TermsOf(decimal))) {
    return false;
  }
  if (!SettleSigns(random, whole, plan.subtracts, plan.limit)) return false;
  return SettleSigns(random, decimal, plan.subtracts, plan.limit);
}

}  // namespace

int BuildChainPair(GeneratorState& state, const ChainLevelProfile& profile, int s) {
  RandomSource& random = state.random;

  WidthCandidates candidates;
  CollectWidthCandidates(random, profile.base_widths, AllWidths(), candidates);

  const LevelSettings& settings = state.SettingsOf(profile.level);
  // The term arrays hold the base string's terms; a count outside 1 to that
  // room would index past them or divide by zero in the sign draws.
  const int n = std::clamp(settings.term_count(), 1, profile.term_room);
  const int32_t limit = profile.limit_factor * settings.total_limit();
  const bool subtracts = s >= kFirstSubtractingPair;

  const WidthPicks picks = PickWidthStrings(
      random, candidates,
      subtracts ? profile.hopeless_for_subtraction : std::span<const char* const>{});
  const WidthString& whole_widths = candidates.slot[picks.whole];
  const WidthString& decimal_widths = candidates.slot[picks.decimal];
  const PairPlan plan{profile,
                      whole_widths,
                      decimal_widths,
                      ShapeOfWidths(profile, whole_widths),
                      ShapeOfWidths(profile, decimal_widths),
                      n,
                      limit,
                      subtracts};

  // Counting attempts, not time, bounds a call that cannot finish: the
  // same seed then gives the same sheet on any machine.
  PairWork work;
  for (int32_t attempt = 1; !TryChainPair(random, plan, work); ++attempt) {
    if (attempt >= state.bounds.chain_pair_attempts) return -1;
  }
  WriteChainPair(state.sheet, s, work.whole, work.decimal);
  return 0;
}

int BuildChainPairs(GeneratorState& state, int level) {
  const ChainLevelProfile& profile = ChainProfileOf(level);
  for (int s = 0; s < kChainPairs; ++s) {
    if (BuildChainPair(state, profile, s) == -1) return -1;
  }
  return 0;
}

}  // namespace tovak
