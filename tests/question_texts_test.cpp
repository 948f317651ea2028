// The texts of single multiplication and division questions, and the
// refusal of a decimal division question by 2.
#include "products/question_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "products/quotient_section.h"

namespace tovak {
namespace {

// Operands go in as plain integers with a form, and the written texts are compared with literals,
// first for one product or quotient, then for a whole section of ten division questions. The
// section tests also count draws, because a decimal division question takes its dividend offset
// from the random sequence while a whole one takes nothing. Each seeds its own source, so the
// counts start from zero.
struct ProductCase {
  // In the decimal forms both operands count hundredths, so 345 reads 3.45 and 7 reads 0.07; their
  // integer product then counts ten-thousandths.
  int32_t a;
  int32_t b;
  DecimalForm form;
  const char* multiplicand;
  const char* multiplier;
  const char* product;
};

TEST(ProductQuestion, WholeAndDecimalTexts) {
  const ProductCase cases[] = {
      {345, 67, DecimalForm::kWhole, "345", "67", "23,115"},
      {345, 67, DecimalForm::kRoundedDown, "3.45", "0.67", "2.31"},  // 2.3115
      {345, 68, DecimalForm::kRoundedUp, "3.45", "0.68", "2.35"},    // 2.3460
      {345, 7, DecimalForm::kRoundedDown, "3.45", "0.07", "0.24"},   // 0.2415
      {989, 989, DecimalForm::kWhole, "989", "989", "978,121"},
      {989, 989, DecimalForm::kRoundedDown, "9.89", "9.89", "97.81"},  // 97.8121
  };
  for (const ProductCase& c : cases) {
    ProductQuestion q;
    // Filling the record with a non-zero byte means a text compares equal only if the writer ends
    // it with its own NUL.
    std::memset(&q, 'x', sizeof q);
    WriteProductQuestion(q, c.a, c.b, c.form);
    EXPECT_STREQ(q.multiplicand, c.multiplicand);
    EXPECT_STREQ(q.multiplier, c.multiplier);
    EXPECT_STREQ(q.product, c.product);
  }
}

struct QuotientCase {
  int32_t divisor;
  int32_t quotient;
  DecimalForm form;
  // A magnitude without sign: the form decides the direction. Rounded down adds it, 345 x 67 + 85
  // = 23200, and rounded up subtracts it, 23115 - 115 = 23000.
  int32_t offset;
  const char* dividend;
  const char* divisor_text;
  const char* quotient_text;
};

TEST(QuotientQuestion, WholeAndDecimalTexts) {
  const QuotientCase cases[] = {
      {345, 67, DecimalForm::kWhole, 0, "23,115", "345", "67"},
      // 2.32 / 3.45 = 0.6724...: shown 0.67, rounded down.
      {345, 67, DecimalForm::kRoundedDown, 85, "2.3200", "3.45", "0.67"},
      // 2.30 / 3.45 = 0.6666...: shown 0.67, rounded up.
      {345, 67, DecimalForm::kRoundedUp, 115, "2.3000", "3.45", "0.67"},
      {7, 836, DecimalForm::kWhole, 0, "5,852", "7", "836"},
      {989, 98, DecimalForm::kWhole, 0, "96,922", "989", "98"},
  };
  for (const QuotientCase& c : cases) {
    QuotientQuestion q;
    std::memset(&q, 'x', sizeof q);
    WriteQuotientQuestion(q, c.divisor, c.quotient, c.form, c.offset);
    EXPECT_STREQ(q.dividend, c.dividend);
    EXPECT_STREQ(q.divisor, c.divisor_text);
    EXPECT_STREQ(q.quotient, c.quotient_text);
  }
}

TEST(QuotientQuestion, LargestOffsetStaysBelowHalfTheDivisor) {
  EXPECT_EQ(LargestDividendOffset(345), 172);
  // For an even divisor, half is excluded: 23 would put the true quotient exactly between two
  // hundredths.
  EXPECT_EQ(LargestDividendOffset(46), 22);
  EXPECT_EQ(LargestDividendOffset(47), 23);
  EXPECT_EQ(LargestDividendOffset(3), 1);
  EXPECT_EQ(LargestDividendOffset(2), 0);
  // The two bounds together pin the result to the largest f with 2f < divisor, for odd and even
  // divisors alike.
  for (int32_t divisor = 2; divisor <= 989; ++divisor) {
    const int32_t f = LargestDividendOffset(divisor);
    EXPECT_LT(2 * f, divisor);
    EXPECT_GE(2 * (f + 1), divisor);
  }
}

OperandList OperandsOf(std::initializer_list<int32_t> values) {
  OperandList list;
  for (int32_t v : values) list.push_back(v);
  return list;
}

// Divisors 2, 3, ... 9 then 23, 24 with quotients 31, 32, ...
const OperandList kOperands =
    OperandsOf({2, 31, 3, 32, 4, 33, 5, 34, 6, 35, 7, 36, 8, 37, 9, 38, 23, 39, 24, 41});

TEST(QuotientQuestions, DivisorTwoAtADecimalPositionIsRefused) {
  // The first position is the rounded-down one, so the two orders put divisor 2 under each
  // rounding in turn. Its largest offset is 0, which leaves no inexact dividend to choose.
  for (const DecimalPositions positions : {DecimalPositions{0, 5}, DecimalPositions{5, 0}}) {
    RandomSource random;
    random.Seed(3);
    Worksheet sheet{};
    EXPECT_FALSE(WriteQuotientQuestions(random, sheet, kOperands, true, positions));
    EXPECT_EQ(random.draws(), 0u);  // question 0 comes first and draws nothing
  }
}

TEST(QuotientQuestions, DivisorTwoIsFineInAWholeQuestion) {
  RandomSource random;
  random.Seed(3);
  Worksheet sheet{};
  ASSERT_TRUE(WriteQuotientQuestions(random, sheet, kOperands, true, DecimalPositions{1, 8}));
  // One draw per decimal question, even at divisor 3, where only one offset is possible.
  EXPECT_EQ(random.draws(), 2u);
  EXPECT_EQ(sheet.quotient_count, 10);
  EXPECT_STREQ(sheet.quotients[0].dividend, "62");
  EXPECT_STREQ(sheet.quotients[0].divisor, "2");
  // Divisor 3 leaves only the offset 1: 96 + 1 and 23 x 39 - offset.
  EXPECT_STREQ(sheet.quotients[1].dividend, "0.0097");
  EXPECT_STREQ(sheet.quotients[1].divisor, "0.03");
  EXPECT_STREQ(sheet.quotients[1].quotient, "0.32");
  EXPECT_STREQ(sheet.quotients[8].divisor, "0.23");
  EXPECT_STREQ(sheet.quotients[8].quotient, "0.39");
  // The second draw picks the offset 1 to 11 taken off 23 x 39 = 897.
  RandomSource twin;
  twin.Seed(3);
  // Skips the draw that question 1 used.
  twin.Draw();
  const int32_t offset = twin.Draw() % 11 + 1;
  // The dividend stays within 886 to 896, always three digits, so the fixed prefix gives four
  // decimals: offset 11 gives 0.0886.
  EXPECT_EQ(sheet.quotients[8].dividend, "0.0" + std::to_string(897 - offset));
}

TEST(QuotientQuestions, WholeLevelsIgnorePositions) {
  RandomSource random;
  random.Seed(3);
  Worksheet sheet{};
  // Position 0 holds divisor 2, yet with the decimal flag false the call succeeds.
  ASSERT_TRUE(WriteQuotientQuestions(random, sheet, kOperands, false, DecimalPositions{0, 5}));
  EXPECT_EQ(random.draws(), 0u);
  EXPECT_STREQ(sheet.quotients[0].dividend, "62");
  EXPECT_STREQ(sheet.quotients[5].dividend, "252");
}

}  // namespace
}  // namespace tovak
