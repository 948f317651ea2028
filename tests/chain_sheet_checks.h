// Every rule a finished chain section of levels 1 to 4 must satisfy, checked
// on the worksheet record itself.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chains/chain_level_profile.h"
#include "chains/width_adjacency.h"
#include "chains/width_string.h"
#include "frame/number_text.h"
#include "sheet_helpers.h"
#include "tovak/tovak.h"

namespace tovak::testing {
namespace chain_checks_detail {

inline int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

inline int DigitCount(int64_t v) {
  int n = 1;
  for (int64_t m = Magnitude(v); m >= 10; m /= 10) ++n;
  return n;
}

inline std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

struct ReadChain {
  int32_t value[TOVAK_MAX_TERMS] = {};
  std::string widths;
  bool ok = true;
};

inline ReadChain Read(const ChainQuestion& q, int decimals, const std::string& where) {
  ReadChain c;
  for (int v = 0; v < q.term_count && v < TOVAK_MAX_TERMS; ++v) {
    const ParsedNumber p = ParseNumber(q.terms[v]);
    if (!p.ok || p.decimals != decimals) {
      ADD_FAILURE() << where << " term " << v << " reads \"" << q.terms[v] << "\"";
      c.ok = false;
      return c;
    }
    c.value[v] = static_cast<int32_t>(p.value);
    c.widths += static_cast<char>('0' + DigitCount(p.value));
  }
  return c;
}

// Counts of the digits 0 to 9 over all terms, sorted, as a compact string.
inline std::string DigitCountShape(const ReadChain& c, int n) {
  int count[10] = {};
  for (int v = 0; v < n; ++v) {
    for (int64_t m = Magnitude(c.value[v]); m > 0; m /= 10) ++count[m % 10];
  }
  std::sort(count, count + 10);
  std::string shape;
  for (int k : count) shape += static_cast<char>('0' + k);
  return shape;
}

}  // namespace chain_checks_detail

// Adds a test failure, naming the entry, for every broken rule; `where`
// names the sheet in the messages. Term slots past the count are checked to
// be 0 when the sheet was generated on a zero-filled state.
inline void ExpectChainSection(const Worksheet& sheet, int level, const char* where,
                               bool zero_filled = true) {
  using namespace chain_checks_detail;
  const ChainLevelProfile& profile = ChainProfileOf(level);
  const int n = profile.term_room;
  const int64_t limit = level == 4 ? 1000000 : 100000000;
  const std::string base = Sorted(profile.base_widths);

  EXPECT_EQ(sheet.level, level) << where;
  EXPECT_EQ(sheet.chain_count, 10) << where;
  EXPECT_EQ(sheet.product_count, 10) << where;
  EXPECT_EQ(sheet.quotient_count, 10) << where;

  std::string widths_of[10];
  for (int e = 0; e < 10; ++e) {
    const std::string at = std::string(where) + " entry " + std::to_string(e);
    const ChainQuestion& q = sheet.chains[e];
    ASSERT_EQ(q.term_count, n) << at;
    const int decimals = e < 5 ? 0 : 2;
    const ReadChain c = Read(q, decimals, at);
    if (!c.ok) continue;
    widths_of[e] = c.widths;

    EXPECT_EQ(Sorted(c.widths), base) << at << " widths " << c.widths;
    EXPECT_TRUE(CheckWidthAdjacency(MakeWidthString(c.widths.c_str()), AllWidths()))
        << at << " widths " << c.widths;

    int negatives = 0;
    int64_t total = 0;
    for (int v = 0; v < n; ++v) {
      EXPECT_NE(c.value[v], 0) << at << " term " << v;
      if (c.value[v] < 0) {
        ++negatives;
        EXPECT_NE(v, 0) << at << ": the first term is subtracted";
        if (v > 0) {
          EXPECT_GT(c.value[v - 1], 0) << at << ": neighbours " << v - 1 << ", " << v;
        }
      }
      if (v > 0) {
        EXPECT_FALSE(SharesDigit(std::abs(c.value[v - 1]), std::abs(c.value[v])))
            << at << " terms " << v - 1 << ", " << v;
      }
      total += c.value[v];
      EXPECT_GE(total, 0) << at << " running total after term " << v;
      EXPECT_LT(total, limit) << at << " running total after term " << v;

      NumberText expected;
      if (decimals == 0) {
        FormatGrouped(c.value[v], expected);
      } else {
        FormatFixedPoint(expected, c.value[v], 2);
      }
      EXPECT_EQ(std::memcmp(expected, q.terms[v], sizeof expected), 0) << at << " term " << v;
    }
    const bool subtracts = e % 5 >= 3;
    EXPECT_EQ(negatives, subtracts ? 3 : 0) << at;

    NumberText answer;
    if (decimals == 0) {
      FormatGrouped(static_cast<int32_t>(total), answer);
    } else {
      FormatFixedPoint(answer, static_cast<int32_t>(total), 2);
    }
    EXPECT_EQ(std::memcmp(answer, q.answer, sizeof answer), 0)
        << at << " answer \"" << q.answer << "\" for a sum of " << total;

    for (int v = n; zero_filled && v < TOVAK_MAX_TERMS; ++v) {
      const NumberText zero = {};
      EXPECT_EQ(std::memcmp(zero, q.terms[v], sizeof zero), 0) << at << " unused slot " << v;
    }

    // Each chain uses every digit of its pool once, so its digit counts
    // show the pool: one exchange moved one digit out and another in.
    if (level == 1) {
      EXPECT_EQ(DigitCountShape(c, n), "2333333334") << at;
    }
    if (level == 3) {
      EXPECT_EQ(DigitCountShape(c, n), "1222222223") << at;
    }
  }
  for (int s = 0; s < 5; ++s) {
    if (widths_of[s].empty()) continue;
    EXPECT_NE(widths_of[s], widths_of[s + 5]) << where << " entries " << s << " and " << s + 5;
  }
}

}  // namespace tovak::testing
