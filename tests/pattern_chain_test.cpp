// The chain term generator: fixed pools with known outcomes, and the output
// rules over many random pools.
#include "chains/pattern_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tovak::testing {
namespace {

ChainDigitPool PoolOf(const std::vector<int32_t>& digits) {
  ChainDigitPool pool;
  for (int32_t d : digits) pool.push_back(d);
  return pool;
}

RandomSource Seeded(uint32_t seed) {
  RandomSource random;
  random.Seed(seed);
  return random;
}

TEST(BuildPatternChain, TooFewDistinctDigitsFailsBeforeDrawingLeadingDigits) {
  RandomSource random = Seeded(1);
  ChainDigitPool pool = PoolOf({7, 7, 7, 7});
  ChainTerms out;
  EXPECT_FALSE(BuildPatternChain(random, pool, out, "1111"));
  // One draw for each later occurrence of 7, none after.
  EXPECT_EQ(random.draws(), 3u);
}

TEST(BuildPatternChain, FixedPoolsGiveTheSameOutcomeUnderEverySeed) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    RandomSource random = Seeded(seed);
    ChainDigitPool pool = PoolOf({5, 3, 3});
    ChainTerms out;
    ASSERT_TRUE(BuildPatternChain(random, pool, out, "21")) << seed;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], 53) << seed;
    EXPECT_EQ(out[1], 3) << seed;

    // Whichever term starts with 4 finds no other second digit: six attempts fail.
    ChainDigitPool fours = PoolOf({4, 4, 4, 5});
    EXPECT_FALSE(BuildPatternChain(random, fours, out, "22")) << seed;
  }
}

TEST(BuildPatternChain, WidthOutsideOneToFourFails) {
  for (const char* widths : {"105", "150", "1a2", "2-1", "5"}) {
    RandomSource random = Seeded(5);
    ChainDigitPool pool = PoolOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ChainTerms out;
    EXPECT_FALSE(BuildPatternChain(random, pool, out, widths)) << widths;
  }
}

TEST(BuildPatternChain, OneTermChainThatCannotBeComposedEnds) {
  // The only term needs a second digit other than 1 and there is none: every
  // attempt fails, and with one term there are no starts to exchange.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    RandomSource random = Seeded(seed);
    ChainDigitPool pool = PoolOf({1, 1, 1});
    ChainTerms out;
    EXPECT_FALSE(BuildPatternChain(random, pool, out, "3"));
  }
}

int DigitCount(int32_t term) {
  int count = 1;
  while (term >= 10) {
    term /= 10;
    ++count;
  }
  return count;
}

TEST(BuildPatternChain, EveryComposedChainKeepsTheOutputRules) {
  RandomSource random = Seeded(2024);
  int composed = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const int n = 1 + random.Below(9);
    std::string widths;
    int total = 0;
    for (int k = 0; k < n; ++k) {
      const int w = 1 + random.Below(std::min(4, (30 - total) - (n - k - 1)));
      widths.push_back(static_cast<char>('0' + w));
      total += w;
    }
    ChainDigitPool pool;
    for (int p = 0; p < total; ++p) pool.push_back(random.Below(10));
    std::vector<int32_t> before(pool.begin(), pool.end());

    ChainTerms out;
    if (!BuildPatternChain(random, pool, out, widths.c_str())) continue;
    ++composed;
    ASSERT_EQ(out.size(), static_cast<size_t>(n)) << widths;

    std::string spelled;
    bool lead_seen[10] = {};
    for (int k = 0; k < n; ++k) {
      const std::string text = std::to_string(out[k]);
      ASSERT_EQ(DigitCount(out[k]), widths[k] - '0') << widths << " term " << k;
      const int lead = text[0] - '0';
      ASSERT_NE(lead, 0);
      ASSERT_FALSE(lead_seen[lead]) << widths << " leading digit " << lead;
      lead_seen[lead] = true;
      for (size_t i = 1; i < text.size(); ++i) ASSERT_NE(text[i], text[i - 1]) << out[k];
      spelled += text;
    }
    std::string rearranged;
    for (int32_t d : pool) rearranged.push_back(static_cast<char>('0' + d));
    EXPECT_EQ(spelled, rearranged);
    std::vector<int32_t> after(pool.begin(), pool.end());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
  // The pools must exercise the success path often enough to mean something.
  EXPECT_GT(composed, 2000);
}

// The composition written the plain way, step by step, with the draws in
// the order the chain rules make them: the optimised composition must agree
// with it in every term, every digit of the pool and every draw.
int PlainCompose(RandomSource& random, std::vector<int32_t>& pool, const std::string& widths,
                 std::vector<int32_t>& out) {
  const int size = static_cast<int>(pool.size());
  const int n = static_cast<int>(widths.size());
  int pick[10] = {};
  bool seen[10] = {};
  for (int p = 0; p < size; ++p) {
    const int d = pool[p];
    if (!seen[d]) {
      seen[d] = true;
      pick[d] = p;
    } else if (random.Below(3) == 0) {
      pick[d] = p;
    }
  }
  int distinct = 0;
  for (int d = 1; d <= 9; ++d) distinct += seen[d] ? 1 : 0;
  if (distinct < n) return 0;
  std::vector<int> lead;
  bool chosen[10] = {};
  while (static_cast<int>(lead.size()) < n) {
    const int d = random.Below(9) + 1;
    if (seen[d] && !chosen[d]) {
      chosen[d] = true;
      lead.push_back(pick[d]);
    }
  }
  std::vector<int> start;
  int total = 0;
  for (char c : widths) {
    if (c < '1' || c > '4') return 0;
    start.push_back(total);
    total += c - '0';
  }
  if (n == 0 || total > size) return 0;
  const auto is_start = [&](int p) {
    return std::find(start.begin(), start.end(), p) != start.end();
  };
  std::vector<int> moving;
  std::vector<int> free_starts;
  for (int l : lead) {
    if (!is_start(l)) moving.push_back(l);
  }
  for (int c : start) {
    if (std::find(lead.begin(), lead.end(), c) == lead.end()) free_starts.push_back(c);
  }
  for (size_t t = 0; t < moving.size(); ++t) std::swap(pool[free_starts[t]], pool[moving[t]]);
  for (int attempt = 1; attempt <= 6; ++attempt) {
    if (attempt > 1 && n >= 2) {
      for (int made = 0; made < 3;) {
        const int a = random.Below(n);
        const int b = random.Below(n);
        if (a == b) continue;
        std::swap(pool[start[a]], pool[start[b]]);
        ++made;
      }
    }
    bool failed = false;
    out.assign(n, 0);
    for (int k = 0; k < n && !failed; ++k) {
      const int end = start[k] + (widths[k] - '0');
      int32_t term = pool[start[k]];
      for (int m = start[k] + 1; m < end && !failed; ++m) {
        int q = m;
        while (q < size && (is_start(q) || pool[q] == pool[m - 1])) ++q;
        if (q == size) {
          failed = true;
        } else {
          std::swap(pool[m], pool[q]);
          term = term * 10 + pool[m];
        }
      }
      out[k] = term;
    }
    if (!failed) return n;
  }
  return 0;
}

// Widths of `n` terms adding up to `size`, each 1 to 4.
std::string DrawWidths(RandomSource& random, int n, int size) {
  std::string widths(static_cast<size_t>(n), '1');
  for (int extra = size - n; extra > 0;) {
    const int k = random.Below(n);
    if (widths[k] == '4') continue;
    ++widths[k];
    --extra;
  }
  return widths;
}

TEST(ComposePatternChain, AgreesWithThePlainCompositionInEveryDrawAtEveryForm) {
  struct Form {
    int size;
    int n;
  };
  // The pool sizes and term counts of the levels, and some that no level has.
  const Form forms[] = {{5, 4},  {7, 5},  {10, 6}, {12, 7}, {14, 7}, {18, 8}, {20, 8}, {21, 9},
                        {24, 9}, {26, 9}, {28, 9}, {3, 2},  {9, 3},  {25, 9}, {30, 9}};
  RandomSource cases = Seeded(77);
  for (const Form f : forms) {
    int composed = 0;
    for (int trial = 0; trial < 3000; ++trial) {
      const std::string widths = DrawWidths(cases, f.n, f.size);
      std::vector<int32_t> digits(static_cast<size_t>(f.size));
      // Pools of few digit values as well as of many, so that both the
      // failing and the composing paths are taken.
      const int values = 6 + cases.Below(5);
      for (int32_t& d : digits) d = cases.Below(values) + (values < 10 ? cases.Below(2) : 0);
      const uint32_t seed = static_cast<uint32_t>(cases.Next32());

      RandomSource plain_random = Seeded(seed);
      std::vector<int32_t> plain_pool = digits;
      std::vector<int32_t> plain_out;
      const int plain = PlainCompose(plain_random, plain_pool, widths, plain_out);

      RandomSource random = Seeded(seed);
      std::vector<int32_t> pool = digits;
      int32_t out[kMaxChainTerms + 1] = {};
      const int made = ComposePatternChain(random, pool.data(), f.size, out, widths.c_str());

      ASSERT_EQ(made, plain) << widths;
      ASSERT_EQ(random.draws(), plain_random.draws()) << widths;
      if (made == 0) continue;
      ++composed;
      ASSERT_EQ(pool, plain_pool) << widths;
      ASSERT_EQ(std::vector<int32_t>(out, out + made), plain_out) << widths;
    }
    EXPECT_GT(composed, 100) << f.size << " digits, " << f.n << " terms";
  }
}

// A grid's columns composed in one call: the same as each column gathered
// and composed on its own, in either numbering of the cells.
TEST(ComposeColumnChains, EqualsEachColumnComposedAlone) {
  constexpr int kColumns = 5;
  constexpr int kRows = 7;
  const TermShape shapes[] = {ShapeOf("12112"), ShapeOf("21211"), ShapeOf("11212"),
                              ShapeOf("12121"), ShapeOf("21121")};
  const TermShape* by_column[kColumns];
  for (int c = 0; c < kColumns; ++c) by_column[c] = &shapes[(c * 3) % kColumns];
  RandomSource cases = Seeded(5);
  int whole = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    std::array<int32_t, kColumns * kRows> cells{};
    for (int32_t& d : cells) d = cases.Below(10);
    const bool down_columns = trial % 2 == 0;
    const int across = down_columns ? kRows : 1;
    const int down = down_columns ? 1 : kColumns;
    const uint32_t seed = static_cast<uint32_t>(cases.Next32());

    RandomSource random = Seeded(seed);
    int32_t out[kColumns][kMaxChainTerms] = {};
    const int made =
        ComposeColumnChains(random, cells.data(), kColumns, kRows, across, down, by_column, out);

    RandomSource alone = Seeded(seed);
    int expected = kColumns;
    for (int c = 0; c < kColumns; ++c) {
      int32_t column[kRows];
      for (int r = 0; r < kRows; ++r) column[r] = cells[c * across + r * down];
      int32_t terms[kMaxChainTerms] = {};
      if (ComposePatternChain(alone, column, kRows, terms, *by_column[c]) == 0) {
        expected = c;
        break;
      }
      for (int k = 0; k < by_column[c]->terms; ++k) ASSERT_EQ(out[c][k], terms[k]) << c;
    }
    ASSERT_EQ(made, expected);
    ASSERT_EQ(random.draws(), alone.draws());
    whole += made == kColumns ? 1 : 0;
  }
  EXPECT_GT(whole, 100);
}

}  // namespace
}  // namespace tovak::testing
