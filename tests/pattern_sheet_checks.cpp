/*
 * Judges a finished level 5 to 9 chain section from its displayed text, read back into signed
 * whole numbers. Each chain is first checked alone for its answer, widths, digits, signs and
 * running totals. The collected chains are then compared with their neighbours and counted digit
 * by digit per grid. The later checks index every chain by term position, so the term counts are
 * asserted before they run. Most broken rules are recorded without stopping, so one run can report
 * several.
 */
#include "pattern_sheet_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chains/width_patterns.h"
#include "frame/number_text.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

using LevelRules = PatternLevelRules;

// Rows follow the field order of the struct and must stay in level order, because the lookup
// subtracts 5 from the level to get the index.
constexpr LevelRules kRules[] = {
    {5, 7, 3, 10000, 5, 7, 7, 10, true}, {6, 7, 3, 1000, 5, 6, 6, 10, true},
    {7, 6, 2, 1000, 5, 5, 5, 10, true},  {8, 5, 2, 100, 10, 7, 7, 7, false},
    {9, 4, 1, 100, 10, 5, 5, 10, true},
};

bool IsSubtractionChain(int q) { return q == 3 || q == 4 || q == 8 || q == 9; }

// Drops the sign, so that -53 has width 2 and leading digit 5 like 53. Zero gives "0", which the
// leading-digit check then rejects.
std::string DigitsOf(int64_t value) { return std::to_string(value < 0 ? -value : value); }

// The terms of chain q as whole numbers, with the decimals they were shown with.
std::vector<int64_t> ReadChain(const ChainQuestion& chain, int expected_decimals) {
  // The checks here are non-fatal because gtest's fatal assertions need a void function. A term
  // that fails to parse is still added, which keeps positions aligned with the sheet.
  std::vector<int64_t> terms;
  for (int k = 0; k < chain.term_count; ++k) {
    const ParsedNumber term = ParseNumber(chain.terms[k]);
    EXPECT_TRUE(term.ok) << chain.terms[k];
    EXPECT_EQ(term.decimals, expected_decimals) << chain.terms[k];
    terms.push_back(term.value);
  }
  // Subtracted terms are negative, so a plain sum must equal the answer exactly, with the same
  // number of decimals.
  int64_t sum = 0;
  for (int64_t t : terms) sum += t;
  const ParsedNumber answer = ParseNumber(chain.answer);
  EXPECT_TRUE(answer.ok && answer.value == sum && answer.decimals == expected_decimals)
      << chain.answer;
  return terms;
}

void CheckChain(const LevelRules& rules, int q, const std::vector<int64_t>& terms) {
  const int n = rules.terms;
  ASSERT_EQ(static_cast<int>(terms.size()), n);

  std::string widths;
  bool lead_seen[10] = {};
  for (int k = 0; k < n; ++k) {
    const std::string digits = DigitsOf(terms[k]);
    // Builds the chain's pattern, one character per term: 53 and 3 give "21".
    widths.push_back(static_cast<char>('0' + digits.size()));
    const int lead = digits[0] - '0';
    EXPECT_NE(lead, 0) << "term " << k;
    EXPECT_FALSE(lead_seen[lead]) << "leading digit " << lead << " repeated";
    lead_seen[lead] = true;
    // Only adjacent digits must differ: 353 passes, 335 does not.
    for (size_t i = 1; i < digits.size(); ++i) EXPECT_NE(digits[i], digits[i - 1]) << digits;
    if (k > 0) {
      EXPECT_FALSE(SharesDigit(static_cast<int32_t>(std::abs(terms[k - 1])),
                               static_cast<int32_t>(std::abs(terms[k]))))
          << terms[k - 1] << " " << terms[k];
    }
  }
  const auto table = PatternsOf(rules.level).patterns;
  EXPECT_NE(std::find(table.begin(), table.end(), widths), table.end()) << widths;

  EXPECT_GT(terms[0], 0);
  int negatives = 0;
  for (int k = 0; k < n; ++k) {
    if (terms[k] >= 0) continue;
    ++negatives;
    // A negative first term has already been reported but does not stop the loop, so this guard
    // keeps the index from going below 0.
    if (k > 0) {
      EXPECT_GE(terms[k - 1], 0) << "neighbouring subtracted terms at " << k;
    }
  }
  EXPECT_EQ(negatives, IsSubtractionChain(q) ? rules.subtracted : 0);

  // Every partial sum counts, not just the answer: with limit 100, the terms 42, -17, 60, 8 pass
  // through 42, 25, 85 and 93.
  if (rules.all_totals_tested || IsSubtractionChain(q)) {
    int64_t total = 0;
    for (int64_t t : terms) {
      total += t;
      EXPECT_GE(total, 0);
      EXPECT_LT(total, rules.limit);
    }
  }
}

// Neighbouring chains: the equal-term rule of levels 7 (inside a half) and 8,
// the leading-digit rule of level 9, and level 9's distinct neighbouring
// patterns (its chains never move after they are composed).
void CheckNeighbours(const LevelRules& rules, const std::vector<std::vector<int64_t>>& chains) {
  for (int q = 1; q < kSectionQuestions; ++q) {
    // False where a new grid starts: with five chains per grid, chains 4 and 5 are not compared
    // under the level 7 rule.
    const bool same_grid = q % rules.group_chains != 0;
    std::string before_widths, widths;
    for (int k = 0; k < rules.terms; ++k) {
      // Magnitudes are compared, so 25 and -25 at the same position count as equal.
      const int64_t a = std::abs(chains[q - 1][k]);
      const int64_t b = std::abs(chains[q][k]);
      if (rules.level == 7 && same_grid) {
        EXPECT_NE(a, b) << "chain " << q << " term " << k;
      }
      if (rules.level == 8) {
        EXPECT_NE(a, b) << "chain " << q << " term " << k;
      }
      if (rules.level == 9) {
        EXPECT_NE(DigitsOf(a)[0], DigitsOf(b)[0]) << "chain " << q << " term " << k;
      }
      before_widths += std::to_string(DigitsOf(a).size());
      widths += std::to_string(DigitsOf(b).size());
    }
    if (rules.level == 9) {
      EXPECT_NE(before_widths, widths) << "chain " << q;
    }
  }
}

// The digits of a grid: each of 1 to 9 filled in equally often, then a few
// cells overwritten with random digits below a bound.
void CheckGridDigits(const LevelRules& rules, const std::vector<std::vector<int64_t>>& chains) {
  for (int first = 0; first < kSectionQuestions; first += rules.group_chains) {
    int count[10] = {};
    for (int q = first; q < first + rules.group_chains; ++q) {
      for (int64_t t : chains[q]) {
        for (char c : DigitsOf(t)) ++count[c - '0'];
      }
    }
    // Zeros have no guaranteed share, so each one counts as a random cell. At level 5 a grid of 70
    // digits less 9 x 7 guaranteed ones leaves 7.
    int above = count[0];
    for (int d = 1; d <= 9; ++d) {
      EXPECT_GE(count[d], rules.each_digit_at_least) << "digit " << d << " from chain " << first;
      above += count[d] - rules.each_digit_at_least;
      // With bound 7, digits 7, 8 and 9 cannot come from random cells and must appear exactly the
      // guaranteed number of times. A bound of 10 never gets here.
      if (d >= rules.random_digit_bound) {
        EXPECT_EQ(count[d], rules.each_digit_at_least) << d;
      }
    }
    EXPECT_EQ(above, rules.random_cells) << "chains from " << first;
  }
}

}  // namespace

const PatternLevelRules& PatternRulesOf(int level) { return kRules[level - 5]; }

void ExpectPatternSection(const Worksheet& sheet, const PatternLevelRules& rules) {
  ASSERT_EQ(sheet.level, rules.level);
  ASSERT_EQ(sheet.chain_count, kSectionQuestions);
  const int32_t side_count = rules.level <= 6 ? 10 : 0;
  EXPECT_EQ(sheet.product_count, side_count);
  EXPECT_EQ(sheet.quotient_count, side_count);

  std::vector<std::vector<int64_t>> chains;
  for (int q = 0; q < kSectionQuestions; ++q) {
    // CheckChain's messages do not name the chain, so the trace adds its number.
    SCOPED_TRACE("chain " + std::to_string(q));
    const ChainQuestion& chain = sheet.chains[q];
    ASSERT_EQ(chain.term_count, rules.terms);
    // Slots past the last term must be empty strings.
    for (int k = rules.terms; k < TOVAK_MAX_TERMS; ++k) {
      EXPECT_EQ(chain.terms[k][0], '\0') << "slot " << k;
    }
    // At level 5 the second half is shown with two decimals.
    const int decimals = rules.level == 5 && q >= 5 ? 2 : 0;
    chains.push_back(ReadChain(chain, decimals));
    CheckChain(rules, q, chains.back());
  }
  CheckNeighbours(rules, chains);
  CheckGridDigits(rules, chains);
}

}  // namespace tovak::testing
