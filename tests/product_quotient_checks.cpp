#include "product_quotient_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "products/section_plan.h"
#include "sheet_helpers.h"

namespace tovak::testing {
namespace {

struct Question {
  int64_t first = 0;   // multiplicand, or divisor
  int64_t second = 0;  // multiplier, or quotient
  int64_t answer = 0;  // product, or dividend
  bool decimal = false;
};

int64_t Parsed(const char* text, int decimals) {
  const auto n = ParseNumber(text);
  EXPECT_TRUE(n.ok) << text;
  EXPECT_EQ(n.decimals, decimals) << text;
  return n.value;
}

// A product question reads first x second = answer; a quotient question is
// stored dividend, divisor, quotient and read into the same shape.
Question Read(const char* a, const char* b, const char* c, bool quotient) {
  Question q;
  q.decimal = ParseNumber(quotient ? b : a).decimals != 0;
  const int answer_decimals = q.decimal ? (quotient ? 4 : 2) : 0;
  const int operand_decimals = q.decimal ? 2 : 0;
  if (quotient) {
    q.answer = Parsed(a, answer_decimals);
    q.first = Parsed(b, operand_decimals);
    q.second = Parsed(c, operand_decimals);
  } else {
    q.first = Parsed(a, operand_decimals);
    q.second = Parsed(b, operand_decimals);
    q.answer = Parsed(c, answer_decimals);
  }
  return q;
}

int Width(int64_t operand) { return static_cast<int>(std::to_string(operand).size()); }

// No digit 0, no equal neighbouring digits, not the one-digit 1.
void ExpectCleanOperand(int64_t operand) {
  const std::string digits = std::to_string(operand);
  EXPECT_GE(digits.size(), 1u);
  EXPECT_LE(digits.size(), 3u);
  EXPECT_NE(operand, 1);
  EXPECT_EQ(digits.find('0'), std::string::npos) << operand;
  for (size_t k = 1; k < digits.size(); ++k) EXPECT_NE(digits[k], digits[k - 1]) << operand;
}

// Operand rules shared by both sections; returns the width pairs in sheet
// order.
std::vector<int> CheckOperands(const std::vector<Question>& questions, const SectionPlan& plan) {
  std::vector<int> pairs;
  std::set<int64_t> firsts, seconds;
  for (const Question& q : questions) {
    ExpectCleanOperand(q.first);
    ExpectCleanOperand(q.second);
    EXPECT_TRUE(firsts.insert(q.first).second) << "repeated first operand " << q.first;
    EXPECT_TRUE(seconds.insert(q.second).second) << "repeated second operand " << q.second;
    pairs.push_back(10 * Width(q.first) + Width(q.second));
  }
  std::vector<int> sorted = pairs;
  std::vector<int> expected(plan.width_pairs.begin(), plan.width_pairs.end());
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  return pairs;
}

// The one-digit first operands and the one-digit second operands, sorted.
void OneDigitOperands(const std::vector<Question>& questions, std::vector<int64_t>& firsts,
                      std::vector<int64_t>& seconds) {
  for (const Question& q : questions) {
    if (q.first < 10) firsts.push_back(q.first);
    if (q.second < 10) seconds.push_back(q.second);
  }
  std::sort(firsts.begin(), firsts.end());
  std::sort(seconds.begin(), seconds.end());
}

const std::vector<int64_t> kTwoToNine = {2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

void ExpectProductQuotientSections(const Worksheet& sheet, int level, SectionTally& tally) {
  const bool decimals = level <= 4;
  ASSERT_EQ(sheet.product_count, 10);
  ASSERT_EQ(sheet.quotient_count, 10);

  std::vector<Question> products, quotients;
  for (const ProductQuestion& p : sheet.products) {
    products.push_back(Read(p.multiplicand, p.multiplier, p.product, false));
  }
  for (const QuotientQuestion& d : sheet.quotients) {
    quotients.push_back(Read(d.dividend, d.divisor, d.quotient, true));
  }

  int round_down = -1, round_up = -1;
  for (int q = 0; q < 10; ++q) {
    const Question& p = products[q];
    const int64_t exact = p.first * p.second;  // with four decimals when decimal
    if (!p.decimal) {
      EXPECT_EQ(p.answer, exact);
      continue;
    }
    // Half up to two decimals, in integers: the shown hundredths times 100
    // lie within -50 (inclusive) to +50 (exclusive) of the exact product.
    EXPECT_EQ(p.answer, (exact + 50) / 100) << p.first << " x " << p.second;
    if (p.answer * 100 <= exact) {
      EXPECT_EQ(round_down, -1) << "second rounded-down product";
      round_down = q;
    } else {
      EXPECT_EQ(round_up, -1) << "second rounded-up product";
      round_up = q;
    }
  }
  if (decimals) {
    ASSERT_NE(round_down, -1);
    ASSERT_NE(round_up, -1);
    tally.down_positions.insert(round_down);
    tally.up_positions.insert(round_up);
    tally.last_down = round_down;
    tally.last_up = round_up;
  } else {
    EXPECT_EQ(round_down, -1);
    EXPECT_EQ(round_up, -1);
  }

  for (int q = 0; q < 10; ++q) {
    const Question& d = quotients[q];
    const int64_t exact = d.first * d.second;
    const bool at_decimal = q == round_down || q == round_up;
    ASSERT_EQ(d.decimal, at_decimal) << "quotient " << q;
    if (!d.decimal) {
      EXPECT_EQ(d.answer, exact);
      if (d.first == 2) ++tally.whole_divisor_two;
      continue;
    }
    // (D / 10^4) / (A / 10^2) = (D / A) / 100 with D = A·B ± r, 0 < 2r < A:
    // B / 100 is the true quotient rounded, never from an exact half.
    EXPECT_NE(d.first, 2);
    const int64_t off = d.answer - exact;
    EXPECT_NE(off, 0);
    EXPECT_LT(2 * (off < 0 ? -off : off), d.first);
    if (q == round_down) {
      EXPECT_GT(off, 0) << "rounded-down quotient at " << q;
    } else {
      EXPECT_LT(off, 0) << "rounded-up quotient at " << q;
    }
  }

  const std::vector<int> product_pairs = CheckOperands(products, ProductPlan(level));
  CheckOperands(quotients, QuotientPlan(level));
  if (!decimals) {
    // Without decimal questions nothing moves after the shuffle, so the sheet
    // shows the shuffled order and its neighbour rule.
    for (int q = 0; q + 1 < 10; ++q) EXPECT_NE(product_pairs[q], product_pairs[q + 1]);
  }
  if (level == 6) {
    std::vector<int64_t> firsts, seconds;
    OneDigitOperands(products, firsts, seconds);
    EXPECT_EQ(firsts, kTwoToNine);
    EXPECT_EQ(seconds.size(), 7u);
    int single_digit_products = 0;
    for (const Question& p : products) single_digit_products += p.first < 10 && p.second < 10;
    EXPECT_EQ(single_digit_products, 5);
    firsts.clear();
    seconds.clear();
    OneDigitOperands(quotients, firsts, seconds);
    EXPECT_EQ(firsts, kTwoToNine);
    EXPECT_EQ(seconds, kTwoToNine);
  }
}

void ExpectPaddedSectionTexts(const Worksheet& sheet) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(sheet.products);
  for (int field = 0; field < 60; ++field) {
    const unsigned char* text = bytes + 10 * field;
    const size_t n = strnlen(reinterpret_cast<const char*>(text), 10);
    ASSERT_LT(n, 10u);
    for (size_t k = n; k < 10; ++k) EXPECT_EQ(text[k], 0) << "field " << field;
  }
}

}  // namespace tovak::testing
