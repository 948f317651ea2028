// The digit pool of a product or quotient section and the cutting of its
// twenty operands.
#include "products/operand_cutting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "products/digit_pool.h"
#include "products/section_plan.h"

namespace tovak {
namespace {

DigitPool PoolOf(const std::string& digits) {
  DigitPool pool;
  for (char c : digits) {
    if (c != ' ') pool.push_back(c - '0');
  }
  return pool;
}

template <typename List>
std::vector<int32_t> Listed(const List& list) {
  return std::vector<int32_t>(list.begin(), list.end());
}

constexpr WidthPairList kAll22 = {22, 22, 22, 22, 22, 22, 22, 22, 22, 22};

// Nine two-digit pairs that cut as they stand: firsts 23 26 28 34 37 39 45 48
// 49, seconds 45 37 39 56 58 46 72 69 38.
const std::string kNinePairs = "2345 2637 2839 3456 3758 3946 4572 4869 4938";
const std::vector<int32_t> kNinePairOperands = {23, 45, 26, 37, 28, 39, 34, 56, 37,
                                                58, 39, 46, 45, 72, 48, 69, 49, 38};

std::vector<int32_t> Then(std::vector<int32_t> head, const std::vector<int32_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(DigitPool, CyclicPartRunsThroughOneToNine) {
  RandomSource random;
  random.Seed(5);
  DigitPool pool;
  BuildDigitPool(random, PoolCounts{18, 0, 0, 12}, pool);
  EXPECT_EQ(Listed(pool), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3}));
  EXPECT_EQ(random.draws(), 0u);
}

// Every plan's pool keeps the used count of digits 1 to 9; with no random
// part and nothing dropped each digit keeps its share exactly. Each random
// digit takes one draw and each exchange two, plus two per draw of one
// position twice.
TEST(DigitPool, EveryPlanGivesItsCountsAndDigits) {
  for (int level = kFirstSectionLevel; level <= kLastSectionLevel; ++level) {
    for (const SectionPlan* plan : {&ProductPlan(level), &QuotientPlan(level)}) {
      const PoolCounts& counts = plan->pool;
      int needed = 0;
      for (WidthPair pair : plan->width_pairs) needed += pair / 10 + pair % 10;
      ASSERT_EQ(counts.used, needed) << "level " << level;
      for (uint32_t seed = 1; seed <= 50; ++seed) {
        RandomSource random;
        random.Seed(seed);
        DigitPool pool;
        BuildDigitPool(random, counts, pool);
        ASSERT_EQ(static_cast<int32_t>(pool.size()), counts.used);
        int seen[10] = {};
        for (int32_t d : pool) {
          ASSERT_GE(d, 1);
          ASSERT_LE(d, 9);
          ++seen[d];
        }
        if (counts.random == 0 && counts.used == counts.cyclic) {
          for (int d = 1; d <= 9; ++d) EXPECT_EQ(seen[d], counts.cyclic / 9);
        }
        const uint64_t fixed = static_cast<uint64_t>(counts.random + 2 * counts.swaps);
        EXPECT_GE(random.draws(), fixed);
        EXPECT_EQ((random.draws() - fixed) % 2, 0u);
      }
    }
  }
}

struct CutCase {
  const char* name;
  WidthPairList pairs;
  std::string pool;
  bool succeeds;
  std::vector<int32_t> operands;  // checked on success
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutOperandsTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutOperandsTest, CutsOrFails) {
  const CutCase& c = GetParam();
  DigitPool pool = PoolOf(c.pool);
  OperandList operands;
  ASSERT_EQ(CutOperands(pool, c.pairs, operands), c.succeeds);
  if (c.succeeds) {
    EXPECT_EQ(Listed(operands), c.operands);
  }
}

constexpr WidthPairList kLead13 = {13, 22, 22, 22, 22, 22, 22, 22, 22, 22};
constexpr WidthPairList kLead21 = {21, 22, 22, 22, 22, 22, 22, 22, 22, 22};
constexpr WidthPairList kLead32 = {32, 22, 22, 22, 22, 22, 22, 22, 22, 22};
constexpr WidthPairList kFirst11 = {11, 22, 22, 22, 22, 22, 22, 22, 22, 22};
constexpr WidthPairList kLast11 = {22, 22, 22, 22, 22, 22, 22, 22, 22, 11};

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CutOperandsTest,
    ::testing::Values(
        // The one-digit 1 is exchanged with the 4; the second operand starts
        // at the moved 1.
        CutCase{"OneDigitOneMovesOn", kLead13, "1462 " + kNinePairs, true,
                Then({4, 162}, kNinePairOperands)},
        // 5, 5, 7: the second 5 trades places with the 7 and ends up in the
        // next operand.
        CutCase{"EqualSecondDigitMovesOn", kLead21, "557 " + kNinePairs, true,
                Then({57, 5}, kNinePairOperands)},
        CutCase{"EqualThirdDigitMovesOn", kLead32, "35567 " + kNinePairs, true,
                Then({356, 57}, kNinePairOperands)},
        CutCase{"FirstAndLastDigitMayMatch", kLead32, "35367 " + kNinePairs, true,
                Then({353, 67}, kNinePairOperands)},
        CutCase{"LeadingZeroMovesOn", kAll22, kNinePairs + " 0567", true,
                Then(kNinePairOperands, {50, 67})},
        CutCase{"FirstOperandMayEqualASecond", kAll22, kNinePairs + " 5671", true,
                Then(kNinePairOperands, {56, 71})},
        // A one-digit operand takes neither 0 nor 1: the 1 trades with the 2
        // of 2345, the 0 with its 3; the 1 and 0 pushed on start the next
        // operand, which only moves a leading 0.
        CutCase{"OneDigitSkipsZeroAndOne", kFirst11, "10 " + kNinePairs, true,
                Then({2, 3, 10, 45},
                     std::vector<int32_t>(kNinePairOperands.begin() + 2, kNinePairOperands.end()))},
        CutCase{"EqualNeighboursAtTheEndFail", kAll22, kNinePairs + " 6755", false, {}},
        CutCase{"OneDigitOneAtTheEndFails", kLast11, kNinePairs + " 71", false, {}},
        CutCase{"OnlyOnesLeftFail", kLast11, kNinePairs + " 11", false, {}},
        CutCase{"RepeatedFirstOperandFails", kAll22, kNinePairs + " 2371", false, {}},
        CutCase{"RepeatedSecondOperandFails", kAll22, kNinePairs + " 5145", false, {}},
        CutCase{"PoolShorterThanPairsFails", kAll22, kNinePairs + " 56", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CutRoundingOperands, SortsByTheTensDigitOfTheProduct) {
  // 345 x 67 = 23115 (tens digit 1, rounds down), then the nine pairs:
  // 1035 down, 962 up, 1092 up, 1904 down, 2146 down, 1794 up, 3240 down,
  // 3312 down, 1862 up.
  DigitPool pool = PoolOf("34567 " + kNinePairs);
  OperandList operands;
  DecimalPositions positions;
  ASSERT_TRUE(CutRoundingOperands(pool, kLead32, operands, positions));
  EXPECT_EQ(positions.round_down, 8);
  EXPECT_EQ(positions.round_up, 9);

  // 345 x 68 = 23460 rounds up; with the last pair swapped for 53 x 17 =
  // 901 (down) the highest of each class moves.
  pool = PoolOf("34568 " + std::string("2345 2637 2839 3456 3758 3946 4572 4869 5317"));
  operands.clear();
  ASSERT_TRUE(CutRoundingOperands(pool, kLead32, operands, positions));
  EXPECT_EQ(operands[1], 68);
  EXPECT_EQ(positions.round_down, 9);
  EXPECT_EQ(positions.round_up, 6);
}

TEST(CutRoundingOperands, OneClassOnlyFailsAndKeepsPositions) {
  // Products 144 208 210 210 208 306 306 437 441 437 (tens 0 to 4), then
  // 156 156 196 255 256 255 378 483 552 456 (tens 5 to 9).
  for (const char* digits : {"1212 1316 1415 1514 1613 1718 1817 1923 2121 2319",
                             "1213 1312 1414 1517 1616 1715 1821 2123 2324 2419"}) {
    DigitPool pool = PoolOf(digits);
    OperandList operands;
    ASSERT_TRUE(CutOperands(pool, kAll22, operands)) << digits;
    pool = PoolOf(digits);
    operands.clear();
    DecimalPositions positions{7, 3};
    EXPECT_FALSE(CutRoundingOperands(pool, kAll22, operands, positions)) << digits;
    EXPECT_EQ(positions.round_down, 7);
    EXPECT_EQ(positions.round_up, 3);
  }
}

TEST(CutRoundingOperands, FailedCutFails) {
  DigitPool pool = PoolOf(kNinePairs + " 6755");
  OperandList operands;
  DecimalPositions positions{7, 3};
  EXPECT_FALSE(CutRoundingOperands(pool, kAll22, operands, positions));
  EXPECT_EQ(positions.round_down, 7);
  EXPECT_EQ(positions.round_up, 3);
}

}  // namespace
}  // namespace tovak
