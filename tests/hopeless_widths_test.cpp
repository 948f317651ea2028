// Which width strings can never carry three subtractions, derived from the
// rules alone: leading digits 1 to 9, pairwise different (but for the one
// free term of a ten-term chain), subtracted terms never first and never
// neighbours, every running total at least 0. The values are otherwise
// free, so each term may take the largest (added) or smallest (subtracted)
// value its width and leading digit allow: that raises every running total.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "chains/chain_level_profile.h"
#include "chains/width_adjacency.h"
#include "chains/width_string.h"

namespace tovak {
namespace {

// Ten terms of at most four digits stay below the smallest chain limit
// (1,000,000 at level 4), so only the lower bound can rule a string out.
static_assert(10 * 9999 < 1000000);

int Power10(int e) {
  int p = 1;
  while (e-- > 0) p *= 10;
  return p;
}

struct Search {
  std::string widths;
  bool subtracted[10] = {};
  int free_term = -1;  // a term whose leading digit may repeat another's
  bool used[10] = {};

  // Depth-first over the leading digits of terms v onwards.
  bool Feasible(int v, int64_t total) {
    if (v == static_cast<int>(widths.size())) return true;
    const int scale = Power10(widths[v] - '1');
    for (int d = 1; d <= 9; ++d) {
      if (used[d] && v != free_term) continue;
      const int64_t next =
          subtracted[v] ? total - int64_t{d} * scale : total + int64_t{d + 1} * scale - 1;
      if (next < 0) continue;
      const bool was = used[d];
      if (v != free_term) used[d] = true;
      const bool ok = Feasible(v + 1, next);
      used[d] = was;
      if (ok) return true;
    }
    return false;
  }
};

bool CanCarryThreeSubtractions(const std::string& widths, int free_term) {
  const int n = static_cast<int>(widths.size());
  for (int a = 1; a < n; ++a) {
    for (int b = a + 2; b < n; ++b) {
      for (int c = b + 2; c < n; ++c) {
        Search s;
        s.widths = widths;
        s.free_term = free_term;
        s.subtracted[a] = s.subtracted[b] = s.subtracted[c] = true;
        if (s.Feasible(0, 0)) return true;
      }
    }
  }
  return false;
}

struct Derived {
  int arrangements = 0;
  std::set<std::string> hopeless;
};

Derived DeriveHopeless(int level) {
  const ChainLevelProfile& profile = ChainProfileOf(level);
  std::string w = profile.base_widths;
  std::sort(w.begin(), w.end());
  Derived out;
  do {
    if (!CheckWidthAdjacency(MakeWidthString(w.c_str()), AllWidths())) continue;
    ++out.arrangements;
    // A ten-term chain's own term sits at the first position of the last width.
    const int free_term =
        profile.maker == ChainMaker::kTenTerm ? static_cast<int>(w.find(w.back())) : -1;
    if (!CanCarryThreeSubtractions(w, free_term)) out.hopeless.insert(w);
  } while (std::next_permutation(w.begin(), w.end()));
  return out;
}

TEST(HopelessWidths, Level3HasExactlyTheThreeItAvoids) {
  const Derived d = DeriveHopeless(3);
  EXPECT_EQ(d.arrangements, 864);
  std::set<std::string> avoided;
  for (const char* s : ChainProfileOf(3).hopeless_for_subtraction) avoided.insert(s);
  EXPECT_EQ(d.hopeless, (std::set<std::string>{"12312434", "12313424", "12323414"}));
  EXPECT_EQ(d.hopeless, avoided);
}

TEST(HopelessWidths, OtherLevelsHaveNone) {
  for (int level : {1, 2, 4}) {
    const Derived d = DeriveHopeless(level);
    EXPECT_GT(d.arrangements, 0) << "level " << level;
    EXPECT_TRUE(d.hopeless.empty()) << "level " << level << ": " << *d.hopeless.begin();
  }
  for (int level : {1, 2}) {
    EXPECT_TRUE(ChainProfileOf(level).hopeless_for_subtraction.empty()) << "level " << level;
  }
}

// Level 4 avoids two strings that the rules alone allow: they pass the
// adjacency rule and some choice of subtracted terms keeps the totals up,
// but that needs pools the shuffle practically never makes. The redraw
// test shows calls holding them failing where every other call finishes.
TEST(HopelessWidths, Level4AvoidsTwoThatAreRareNotImpossible) {
  std::set<std::string> avoided;
  for (const char* s : ChainProfileOf(4).hopeless_for_subtraction) {
    avoided.insert(s);
    EXPECT_TRUE(CheckWidthAdjacency(MakeWidthString(s), AllWidths())) << s;
    EXPECT_TRUE(CanCarryThreeSubtractions(s, -1)) << s;
  }
  EXPECT_EQ(avoided, (std::set<std::string>{"12312324", "12312423"}));
}

}  // namespace
}  // namespace tovak
