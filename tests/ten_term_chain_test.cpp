// Ten-term chains of levels 1 and 2: nine pattern terms and one made from
// the pool's tail, checked over many pools and width strings.
#include "chains/ten_term_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chains/chain_pools.h"
#include "chains/width_candidates.h"
#include "frame/number_text.h"

namespace tovak {
namespace {

std::string Digits(int32_t v) { return std::to_string(v); }

bool NoEqualNeighbourDigits(const std::string& d) {
  return std::adjacent_find(d.begin(), d.end()) == d.end();
}

TEST(TenTermChain, TermsFollowTheWidthsAndUseThePool) {
  for (int level : {1, 2}) {
    const ChainLevelProfile& profile = ChainProfileOf(level);
    RandomSource random;
    random.Seed(static_cast<uint32_t>(level));
    int built = 0;
    for (int round = 0; round < 3000; ++round) {
      WidthCandidates candidates;
      CollectWidthCandidates(random, profile.base_widths, AllWidths(), candidates);
      const WidthString& widths = candidates.slot[round % kWidthCandidates];
      ChainDigitPool a, b;
      BuildChainPools(random, profile, a, b);
      const ChainDigitPool before = a;
      ChainTerms out;
      const bool made = BuildTenTermChain(random, a, widths, out);
      ASSERT_TRUE(std::equal(a.begin(), a.end(), before.begin(), before.end()))
          << "the pool must stay as it was";
      if (!made) continue;
      ++built;

      ASSERT_EQ(out.size(), 10u);
      std::string all_digits;
      // Leading digits: pairwise different but for the tail's term, which
      // stands at the first position of the tenth width.
      const int own = static_cast<int>(std::string(widths.text).find(widths.text[9]));
      bool lead_seen[10] = {};
      for (int v = 0; v < 10; ++v) {
        const std::string d = Digits(out[v]);
        EXPECT_EQ(static_cast<int>(d.size()), widths.text[v] - '0') << widths.text << " term " << v;
        EXPECT_NE(d[0], '0');
        EXPECT_TRUE(NoEqualNeighbourDigits(d)) << d;
        if (v != own) {
          EXPECT_FALSE(lead_seen[d[0] - '0']) << widths.text << " lead " << d[0] << " repeats";
          lead_seen[d[0] - '0'] = true;
        }
        all_digits += d;
      }
      std::string pool_digits;
      for (int32_t d : before) pool_digits += static_cast<char>('0' + d);
      std::sort(all_digits.begin(), all_digits.end());
      std::sort(pool_digits.begin(), pool_digits.end());
      EXPECT_EQ(all_digits, pool_digits) << widths.text;
    }
    EXPECT_GT(built, 100) << "level " << level;
  }
}

TEST(TenTermChain, FailsWhenTheTailCannotAvoidEqualDigits) {
  // Nothing but 7s: the tail's second digit can never differ from its first.
  ChainDigitPool sevens;
  for (int i = 0; i < 30; ++i) sevens.push_back(7);
  const WidthString widths = MakeWidthString("3434342323");
  RandomSource random;
  random.Seed(1);
  for (int i = 0; i < 50; ++i) {
    ChainTerms out;
    EXPECT_FALSE(BuildTenTermChain(random, sevens, widths, out));
  }
}

}  // namespace
}  // namespace tovak
