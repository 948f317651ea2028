// The packed width pairs against the same pairs in a plain array: every
// exchange and every look at the neighbours must agree, for every plan's
// pairs and both neighbour rules, over long runs of drawn exchanges.
#include "products/packed_width_pairs.h"

#include <gtest/gtest.h>

#include <utility>

#include "frame/random_source.h"
#include "products/section_plan.h"

namespace tovak {
namespace {

bool PlainNeighboursDiffer(const WidthPairList& pairs, WidthPair exempt) {
  for (std::size_t k = 0; k + 1 < pairs.size(); ++k) {
    if (pairs[k] == pairs[k + 1] && pairs[k] != exempt) return false;
  }
  return true;
}

TEST(PackedWidthPairs, AgreesWithAPlainArray) {
  constexpr int kSteps = 20000;
  int looks = 0;
  int allowed[2] = {};
  for (int level = kFirstSectionLevel; level <= kLastSectionLevel; ++level) {
    for (const SectionPlan* plan : {&ProductPlan(level), &QuotientPlan(level)}) {
      WidthPairList plain = plan->width_pairs;
      PackedWidthPairs packed(plain);
      RandomSource random;
      random.Seed(static_cast<uint32_t>(level));
      for (int step = 0; step < kSteps; ++step) {
        const auto a = static_cast<uint32_t>(random.Below(kSectionQuestions));
        const auto b = static_cast<uint32_t>(random.Below(kSectionQuestions));
        ASSERT_EQ(packed.Exchange(a, b), plain[a] != plain[b]);
        std::swap(plain[a], plain[b]);
        WidthPairList unpacked{};
        packed.Unpack(unpacked);
        ASSERT_EQ(unpacked, plain) << "level " << level << " step " << step;
        ++looks;
        for (int rule = 0; rule < 2; ++rule) {
          const WidthPair exempt = rule == 0 ? 0 : 22;
          const bool differ = PlainNeighboursDiffer(plain, exempt);
          ASSERT_EQ(packed.NeighboursDiffer(exempt), differ) << "level " << level;
          allowed[rule] += differ ? 1 : 0;
        }
      }
    }
  }
  // Both answers came up under both rules, so each look was tested both ways.
  for (int rule = 0; rule < 2; ++rule) {
    EXPECT_GT(allowed[rule], 0) << "rule " << rule;
    EXPECT_LT(allowed[rule], looks) << "rule " << rule;
  }
}

}  // namespace
}  // namespace tovak
