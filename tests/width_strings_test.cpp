// Width strings: the adjacency rule, the twenty candidates of a chain pair
// and the two picks drawn from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "chains/chain_level_profile.h"
#include "chains/width_candidates.h"
#include "chains/width_adjacency.h"
#include "chains/width_string.h"

namespace tovak {
namespace {

struct AdjacencyCase {
  const char* widths;
  bool width3_enabled;
  bool passes;
};

TEST(WidthAdjacency, KeepsEqualEnabledWidthsApart) {
  const AdjacencyCase cases[] = {
      {"4443333222", true, false},                         // runs of three and four
      {"3432343242", true, true},  {"4332", false, true},  // 3 next to 3, but 3 is not enabled
      {"4332", true, false},       {"12", true, true},    {"1", true, true}, {"", true, true},
      {"11", true, false},         {"3312", true, false},  // only the right-hand neighbour at the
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

TEST(WidthCandidates, SameSeedSameCandidatesAndPicks) {
  RandomSource a, b;
  a.Seed(77);
  b.Seed(77);
  WidthCandidates ca, cb;
  CollectWidthCandidates(a, "44332211", AllWidths(), ca);
  CollectWidthCandidates(b, "44332211", AllWidths(), cb);
  for (int k = 0; k < kWidthCandidates; ++k) EXPECT_EQ(ca.slot[k], cb.slot[k]) << k;
  const WidthPicks pa = PickWidthStrings(a, ca);
  const WidthPicks pb = PickWidthStrings(b, cb);
  EXPECT_EQ(pa.whole, pb.whole);
  EXPECT_EQ(pa.decimal, pb.decimal);
  EXPECT_EQ(a.draws(), b.draws());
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
