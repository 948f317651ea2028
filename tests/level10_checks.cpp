/*
 * Reads a level 10 worksheet's terms back from their display texts and holds them against the
 * rules of the level, or tallies their digits. The counts are asserted first, because the loops
 * after them use fixed sizes. A failed ASSERT ends only the checking function, so a caller has to
 * look for failures itself before it relies on the sheet.
 */
#include "level10_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sheet_helpers.h"

namespace tovak::testing {

void ExpectLevel10Sheet(const Worksheet& w) {
  ASSERT_EQ(w.level, 10);
  ASSERT_EQ(w.chain_count, 10);
  ASSERT_EQ(w.product_count, 0);
  ASSERT_EQ(w.quotient_count, 0);
  int64_t terms[10][3];
  int digits[10] = {};
  for (int q = 0; q < 10; ++q) {
    const ChainQuestion& c = w.chains[q];
    ASSERT_EQ(c.term_count, 3);
    int64_t total = 0;
    int negatives = 0;
    for (int t = 0; t < 3; ++t) {
      const ParsedNumber n = ParseNumber(c.terms[t]);
      ASSERT_TRUE(n.ok && n.decimals == 0) << c.terms[t];
      ASSERT_TRUE(n.value != 0 && n.value >= -9 && n.value <= 9);
      terms[q][t] = n.value;
      // The range asserted above keeps this index between 1 and 9.
      ++digits[std::llabs(n.value)];
      total += n.value;
      // Checked after each term, not only at the end: 3 - 5 + 9 is 7 but fails at -2.
      EXPECT_GE(total, 0);
      EXPECT_LT(total, 20);
      negatives += n.value < 0;
    }
    EXPECT_GT(terms[q][0], 0);
    const bool subtraction = q == 3 || q == 4 || q == 8 || q == 9;
    EXPECT_EQ(negatives, subtraction ? 1 : 0) << "question " << q;
    EXPECT_EQ(ParseNumber(c.answer).value, total);
    // Three different magnitudes inside a question.
    EXPECT_NE(std::llabs(terms[q][0]), std::llabs(terms[q][1]));
    EXPECT_NE(std::llabs(terms[q][0]), std::llabs(terms[q][2]));
    EXPECT_NE(std::llabs(terms[q][1]), std::llabs(terms[q][2]));
    if (q > 0) {
      for (int t = 0; t < 3; ++t) {
        // Compares the same column of neighbouring questions only.
        EXPECT_NE(std::llabs(terms[q][t]), std::llabs(terms[q - 1][t])) << "question " << q;
      }
    }
  }
  // The grid lays 1 to 9 three times over its first 27 cells.
  for (int d = 1; d <= 9; ++d) EXPECT_GE(digits[d], 3) << "digit " << d;
}

void CountLevel10Digits(const Worksheet& w, int (&digits)[10]) {
  for (int d = 0; d < 10; ++d) digits[d] = 0;
  for (const ChainQuestion& c : w.chains) {
    for (int t = 0; t < 3; ++t) {
      const ParsedNumber n = ParseNumber(c.terms[t]);
      // Terms that cannot be read or have more than one digit are skipped, which keeps the index
      // inside the array.
      if (n.ok && n.value >= -9 && n.value <= 9) ++digits[std::llabs(n.value)];
    }
  }
}

}  // namespace tovak::testing
