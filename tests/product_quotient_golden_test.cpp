// The last twenty groups of the golden sheets of levels 1 to 6 (ten products,
// ten quotients), reproduced by the two sections alone. The sections start
// wherever the chains before them leave the random sequence, so the start is
// searched for: the draws just before the golden draw total are tried as the
// first draw of the product section, and a start must reproduce all twenty
// groups byte for byte and end exactly at the golden draw total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "products/digit_pool.h"
#include "products/operand_cutting.h"
#include "products/product_section.h"
#include "products/quotient_section.h"
#include "products/section_plan.h"
#include "sheet_helpers.h"

namespace tovak {
namespace {

using testing::GoldenDraws;
using testing::GoldenSeeds;
using testing::GoldenText;
using testing::Split;

constexpr int kGroups = 10;

std::string ProductGroups(const Worksheet& sheet) {
  std::string text;
  for (const ProductQuestion& p : sheet.products) {
    text += std::string(p.multiplicand) + "@" + p.multiplier + "@" + p.product + "#";
  }
  return text;
}

std::string QuotientGroups(const Worksheet& sheet) {
  std::string text;
  for (const QuotientQuestion& q : sheet.quotients) {
    text += std::string(q.dividend) + "@" + q.divisor + "@" + q.quotient + "#";
  }
  return text;
}

struct GoldenTail {
  std::string products;   // the ten product groups, each closed by "#"
  std::string quotients;  // the ten quotient groups
  uint64_t draws = 0;     // the draws of the whole sheet
};

GoldenTail TailOf(int level, int seed) {
  const std::vector<std::string> groups = Split(GoldenText(level, seed), '#');
  GoldenTail tail;
  tail.draws = GoldenDraws(level, seed);
  if (groups.size() < 2 * kGroups) return tail;
  for (size_t g = groups.size() - 2 * kGroups; g < groups.size(); ++g) {
    (g < groups.size() - kGroups ? tail.products : tail.quotients) += groups[g] + "#";
  }
  return tail;
}

// The state `n` draws after seeding; the sheet is whatever the caller left.
GeneratorState Advanced(const GeneratorState& seeded, uint64_t from, uint64_t n) {
  GeneratorState state = seeded;
  for (uint64_t k = from; k < n; ++k) state.random.Next32();
  return state;
}

// What a start must reproduce: the products ending at a given draw, or both
// sections ending at the golden total.
enum class Reach { kProductsEndingAt, kBothSections };

bool Reproduces(GeneratorState state, int level, Reach reach, uint64_t product_end,
                const GoldenTail& tail) {
  const DecimalPositions positions = BuildProductSection(state, level);
  if (ProductGroups(state.sheet) != tail.products) return false;
  if (reach == Reach::kProductsEndingAt) return state.random.draws() == product_end;
  if (state.random.draws() >= tail.draws) return false;
  BuildQuotientSection(state, level, positions);
  return state.random.draws() == tail.draws && QuotientGroups(state.sheet) == tail.quotients;
}

// The highest start within 65536 draws below `below` that reproduces what
// `reach` asks; -1 when there is none. Candidates are tried from the top in
// blocks, so the nearest start is found first.
int64_t FindSectionStart(int level, int seed, uint64_t below, Reach reach, uint64_t product_end,
                         const GoldenTail& tail) {
  constexpr uint64_t kWindow = 65536;
  constexpr uint64_t kBlock = 256;
  GeneratorState seeded;
  InitGenerator(seeded, seed, testing::StillClock());
  const uint64_t low = below > kWindow ? below - kWindow : 0;
  const GeneratorState base = Advanced(seeded, 0, low);
  for (uint64_t top = below; top > low;) {
    const uint64_t bottom = top - low > kBlock ? top - kBlock : low;
    GeneratorState at = Advanced(base, low, bottom);
    for (uint64_t start = bottom; start < top; ++start, at.random.Next32()) {
      if (Reproduces(at, level, reach, product_end, tail)) return static_cast<int64_t>(start);
    }
    top = bottom;
  }
  return -1;
}

class GoldenSectionTails : public ::testing::TestWithParam<int> {};

// Levels 1 to 4 need a few hundred to a few thousand draws for both sections.
TEST_P(GoldenSectionTails, LevelsOneToFourReproduceBothSections) {
  const int level = GetParam();
  for (int seed : GoldenSeeds(level)) {
    const GoldenTail tail = TailOf(level, seed);
    ASSERT_FALSE(tail.quotients.empty()) << "seed " << seed;
    EXPECT_GE(FindSectionStart(level, seed, tail.draws, Reach::kBothSections, 0, tail), 0)
        << "level " << level << " seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenSectionTails, ::testing::Range(1, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// At levels 5 and 6 the quotient section alone may run through millions of
// draws, too many starts to try. But the successful product attempt can be
// found by its pool: at the one draw where the pool, cut by the golden width
// pairs, gives the golden operands. The quotient section starts right after
// it (there is nothing to relocate at these levels) and is run whole from
// there. Then, at level 5 whose product section takes few attempts, a start of
// the whole product section is searched for below that pool.
struct FoundPool {
  int64_t at = -1;     // the draw where the successful product pool starts
  uint64_t after = 0;  // the draw after it: the start of the quotient section
};

FoundPool FindProductPool(int level, int seed, const GoldenTail& tail) {
  // Width pairs and operands from the golden product texts.
  WidthPairList pairs{};
  std::vector<int32_t> operands;
  const std::vector<std::string> groups = Split(tail.products, '#');
  for (int q = 0; q < kGroups; ++q) {
    const std::vector<std::string> fields = Split(groups[q], '@');
    const int32_t a = static_cast<int32_t>(testing::ParseNumber(fields[0].c_str()).value);
    const int32_t b = static_cast<int32_t>(testing::ParseNumber(fields[1].c_str()).value);
    pairs[q] = 10 * static_cast<int32_t>(std::to_string(a).size()) +
               static_cast<int32_t>(std::to_string(b).size());
    operands.push_back(a);
    operands.push_back(b);
  }
  GeneratorState seeded;
  InitGenerator(seeded, seed, testing::StillClock());
  RandomSource random = seeded.random;
  DigitPool pool;
  OperandList cut;
  for (uint64_t at = 0; at < tail.draws; ++at, random.Next32()) {
    RandomSource trial = random;
    BuildDigitPool(trial, ProductPlan(level).pool, pool);
    cut.clear();
    if (!CutOperands(pool, pairs, cut)) continue;
    if (std::vector<int32_t>(cut.begin(), cut.end()) == operands) {
      return FoundPool{static_cast<int64_t>(at), trial.draws()};
    }
  }
  return FoundPool{};
}

struct TailCase {
  int level;
  int seed;
};

class GoldenWholeNumberTails : public ::testing::TestWithParam<TailCase> {};

TEST_P(GoldenWholeNumberTails, ReproduceTheQuotientSectionAndTheProductPool) {
  const auto [level, seed] = GetParam();
  const GoldenTail tail = TailOf(level, seed);
  ASSERT_FALSE(tail.quotients.empty());
  const FoundPool pool = FindProductPool(level, seed, tail);
  ASSERT_GE(pool.at, 0) << "no draw gives the golden product operands";

  GeneratorState state;
  InitGenerator(state, seed, testing::StillClock());
  state = Advanced(state, 0, pool.after);
  BuildQuotientSection(state, level, DecimalPositions{});
  EXPECT_EQ(QuotientGroups(state.sheet), tail.quotients);
  EXPECT_EQ(state.random.draws(), tail.draws);

  if (level == 5) {
    EXPECT_GE(FindSectionStart(level, seed, static_cast<uint64_t>(pool.at),
                               Reach::kProductsEndingAt, pool.after, tail),
              0)
        << "no start of the product section reaches the golden products";
  }
}

// The seeds with the fewest draws, to keep the pool search short.
INSTANTIATE_TEST_SUITE_P(Sheets, GoldenWholeNumberTails,
                         ::testing::Values(TailCase{5, 13}, TailCase{5, 4}, TailCase{5, 5},
                                           TailCase{5, 3}, TailCase{6, 12}, TailCase{6, 20},
                                           TailCase{6, 1}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace tovak
