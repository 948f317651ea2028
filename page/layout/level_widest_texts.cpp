#include "layout/level_widest_texts.h"

#include <algorithm>
#include <array>

#include "layout/font_metrics.h"

namespace tovak::page {
namespace {

// A level's widths as its rules give them.
struct LevelWidths {
  int terms;
  int term_digits;      // the widest term of its width strings or patterns
  bool decimal_chains;  // five chains written with two decimals
  int answer_digits;    // the most digits a chain's total can have
  int product_left, product_right, product_digits;
  int dividend_digits, divisor_digits, quotient_digits;
  bool decimal_questions;
};

// Answer digits: the sum of the largest terms of the level's widths (level
// 1: three 4-digit, four 3-digit and three 2-digit terms, at most 34,290),
// capped by the bound the running totals stay below (1,000 at levels 6 and
// 7, 100 at 9, 20 at 10). Level 8 bounds the totals of its subtraction
// chains only: its other chains add up to as much as 99 + 99 + 9 + 9 + 9. Products: the widest
// width pair's digits added (3 x 3 digits at level 1); quotients likewise from divisor and quotient
// widths. Every total stays at or above 0, so answers carry no sign.
constexpr std::array<LevelWidths, 10> kLevelWidths = {{
    {10, 4, true, 5, 3, 3, 6, 5, 3, 3, true},   // 1
    {10, 4, true, 5, 3, 3, 5, 4, 3, 3, true},   // 2
    {8, 4, true, 5, 3, 3, 5, 4, 3, 3, true},    // 3
    {8, 4, true, 5, 2, 2, 4, 4, 3, 3, true},    // 4
    {7, 3, true, 4, 2, 2, 4, 4, 3, 3, false},   // 5
    {7, 3, false, 3, 2, 2, 3, 3, 2, 2, false},  // 6
    {6, 3, false, 3, 0, 0, 0, 0, 0, 0, false},  // 7
    {5, 2, false, 3, 0, 0, 0, 0, 0, 0, false},  // 8
    {4, 2, false, 2, 0, 0, 0, 0, 0, 0, false},  // 9
    {3, 1, false, 2, 0, 0, 0, 0, 0, 0, false},  // 10
}};

const std::string& Wider(const std::string& a, const std::string& b) {
  return NumberWidthEm(b) > NumberWidthEm(a) ? b : a;
}

LevelWidest WidestFrom(const LevelWidths& w) {
  LevelWidest widest;
  widest.terms = w.terms;
  widest.term = WidestWholeText(w.term_digits, true);
  widest.chain_answer = WidestWholeText(w.answer_digits, false);
  if (w.decimal_chains) {
    widest.term = Wider(widest.term, WidestDecimalText(w.term_digits, 2, true));
    widest.chain_answer = Wider(widest.chain_answer, WidestDecimalText(w.answer_digits, 2, false));
  }
  widest.decimal_questions = w.decimal_questions;
  if (w.product_digits > 0) {
    OperationWidest& p = widest.products;
    p.present = true;
    p.left = WidestWholeText(w.product_left, false);
    p.right = WidestWholeText(w.product_right, false);
    p.answer = WidestWholeText(w.product_digits, false);
    OperationWidest& q = widest.quotients;
    q.present = true;
    q.left = WidestWholeText(w.dividend_digits, false);
    q.right = WidestWholeText(w.divisor_digits, false);
    q.answer = WidestWholeText(w.quotient_digits, false);
    if (w.decimal_questions) {
      // Operands shown with two decimals, the product rounded to two, the
      // dividend with four.
      p.left = Wider(p.left, WidestDecimalText(w.product_left, 2, false));
      p.right = Wider(p.right, WidestDecimalText(w.product_right, 2, false));
      p.answer = Wider(p.answer, WidestDecimalText(w.product_digits - 2, 2, false));
      q.left = Wider(q.left, WidestDecimalText(w.dividend_digits, 4, false));
      q.right = Wider(q.right, WidestDecimalText(w.divisor_digits, 2, false));
      q.answer = Wider(q.answer, WidestDecimalText(w.quotient_digits, 2, false));
    }
  }
  return widest;
}

}  // namespace

std::string WidestWholeText(int digits, bool negative) {
  std::string text = negative ? "-" : "";
  for (int i = digits; i > 0; --i) {
    text += '9';
    if (i > 1 && (i - 1) % 3 == 0) text += ',';
  }
  return text;
}

std::string WidestDecimalText(int digits, int places, bool negative) {
  const int whole = std::max(1, digits - places);
  std::string text = WidestWholeText(whole, negative);
  if (digits <= places) text.back() = '0';
  return text + "." + std::string(static_cast<size_t>(places), '9');
}

const LevelWidest& WidestTextsOf(int level) {
  static const std::array<LevelWidest, 10> kWidest = [] {
    std::array<LevelWidest, 10> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = WidestFrom(kLevelWidths[i]);
    return all;
  }();
  return kWidest[static_cast<size_t>(level >= 1 && level <= 10 ? level - 1 : 0)];
}

}  // namespace tovak::page
