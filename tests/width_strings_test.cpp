// Width strings: the adjacency rule, the twenty candidates of a chain pair
// and the two picks drawn from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "chains/chain_level_profile.h"
#include "chains/chain_pair.h"
#include "chains/width_adjacency.h"
#include "chains/width_candidates.h"
#include "chains/width_string.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

struct AdjacencyCase {
  const char* widths;
  bool width3_enabled;
  bool passes;
};

TEST(WidthAdjacency, KeepsEqualEnabledWidthsApart) {
  const AdjacencyCase cases[] = {
      {"4443333222", true, false},  // runs of three and four
      {"3432343242", true, true},
      {"4332", false, true},  // 3 next to 3, but 3 is not enabled
      {"4332", true, false},
      {"12", true, true},
      {"1", true, true},
      {"", true, true},
      {"11", true, false},
      {"3312", true, false},  // only the right-hand neighbour at the
                              // start
      {"1233", true, false},  // only the left-hand neighbour at the end
      {"1213", true, true},
  };
  for (const AdjacencyCase& c : cases) {
    EnabledWidths enabled = AllWidths();
    enabled.width[3] = c.width3_enabled;
    EXPECT_EQ(CheckWidthAdjacency(MakeWidthString(c.widths), enabled), c.passes)
        << "\"" << c.widths << "\" with width 3 " << (c.width3_enabled ? "on" : "off");
  }
}

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

TEST(WidthCandidates, TwentyDistinctPassingRearrangementsAtEveryLevel) {
  for (int level = 1; level <= 4; ++level) {
    const char* base = ChainProfileOf(level).base_widths;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      RandomSource random;
      random.Seed(seed);
      WidthCandidates c;
      CollectWidthCandidates(random, base, AllWidths(), c);
      std::set<std::string> seen;
      for (const WidthString& w : c.slot) {
        EXPECT_EQ(Sorted(w.text), Sorted(base)) << "level " << level << ": " << w.text;
        EXPECT_TRUE(CheckWidthAdjacency(w, AllWidths())) << "level " << level << ": " << w.text;
        seen.insert(w.text);
      }
      EXPECT_EQ(seen.size(), 20u) << "level " << level << " seed " << seed;
    }
  }
}

// The widths of a written chain, read back from its term texts.
std::string WidthsOf(const ChainQuestion& chain) {
  std::string widths;
  for (int k = 0; k < chain.term_count; ++k) {
    const testing::ParsedNumber n = testing::ParseNumber(chain.terms[k]);
    EXPECT_TRUE(n.ok) << chain.terms[k];
    widths += std::to_string(std::to_string(n.value < 0 ? -n.value : n.value).size());
  }
  return widths;
}

// A chain pair call draws its twenty candidates first and its two picks
// next; its whole-number chain follows the first pick, its two-decimal chain
// the second, and a subtracting call picks around the hopeless strings.
TEST(WidthCandidates, AChainPairFollowsTheCandidatesAndPicksOfItsDraws) {
  for (int level = 1; level <= 4; ++level) {
    const ChainLevelProfile& profile = ChainProfileOf(level);
    for (const int s : {0, kFirstSubtractingPair}) {
      for (int32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("level " + std::to_string(level) + " call " + std::to_string(s) + " seed " +
                     std::to_string(seed));
        GeneratorState state{};
        InitGenerator(state, seed, testing::StillClock());
        RandomSource probe = state.random;
        WidthCandidates candidates;
        CollectWidthCandidates(probe, profile.base_widths, AllWidths(), candidates);
        const WidthPicks picks =
            PickWidthStrings(probe, candidates,
                             s >= kFirstSubtractingPair ? profile.hopeless_for_subtraction
                                                        : std::span<const char* const>{});
        ASSERT_EQ(BuildChainPair(state, profile, s), 0);
        EXPECT_EQ(WidthsOf(state.sheet.chains[s]), candidates.slot[picks.whole].text);
        EXPECT_EQ(WidthsOf(state.sheet.chains[s + 5]), candidates.slot[picks.decimal].text);
      }
    }
  }
}

// Candidates named "0" to "19" (not width strings, but the picks only compare).
WidthCandidates NumberedCandidates() {
  WidthCandidates c;
  for (int k = 0; k < kWidthCandidates; ++k) c.slot[k] = MakeWidthString(std::to_string(k).c_str());
  return c;
}

TEST(WidthPicks, TwoDifferentPicksOverTheWholeList) {
  const WidthCandidates c = NumberedCandidates();
  RandomSource random;
  random.Seed(5);
  std::set<int> whole;
  for (int i = 0; i < 2000; ++i) {
    const WidthPicks p = PickWidthStrings(random, c);
    ASSERT_NE(p.whole, p.decimal);
    ASSERT_GE(p.whole, 0);
    ASSERT_LT(p.decimal, kWidthCandidates);
    whole.insert(p.whole);
  }
  EXPECT_EQ(whole.size(), 20u);
}

TEST(WidthPicks, NeverLandOnAnAvoidedCandidate) {
  const WidthCandidates c = NumberedCandidates();
  // Everything but "4" and "11" is avoided: the picks must be those two.
  std::vector<std::string> names;
  for (int k = 0; k < kWidthCandidates; ++k) {
    if (k != 4 && k != 11) names.push_back(std::to_string(k));
  }
  std::vector<const char*> avoid;
  for (const std::string& s : names) avoid.push_back(s.c_str());
  RandomSource random;
  random.Seed(9);
  bool seen_both_orders[2] = {};
  for (int i = 0; i < 200; ++i) {
    const WidthPicks p = PickWidthStrings(random, c, avoid);
    ASSERT_TRUE((p.whole == 4 && p.decimal == 11) || (p.whole == 11 && p.decimal == 4));
    seen_both_orders[p.whole == 4 ? 0 : 1] = true;
  }
  EXPECT_TRUE(seen_both_orders[0] && seen_both_orders[1]);
}

// Picks with nothing to avoid take exactly two draws unless the second
// repeats the first; avoiding a string not in the list changes nothing.
TEST(WidthPicks, AvoidingAbsentStringsDrawsAsWithout) {
  const WidthCandidates c = NumberedCandidates();
  const char* absent[] = {"12312434", "12313424", "12323414"};
  RandomSource a, b;
  a.Seed(3);
  b.Seed(3);
  for (int i = 0; i < 100; ++i) {
    const WidthPicks pa = PickWidthStrings(a, c);
    const WidthPicks pb = PickWidthStrings(b, c, absent);
    ASSERT_EQ(pa.whole, pb.whole);
    ASSERT_EQ(pa.decimal, pb.decimal);
  }
  EXPECT_EQ(a.draws(), b.draws());
}

}  // namespace
}  // namespace tovak
