// Where the generators are built twice, the build whose draws come in
// blocks must make every sheet of the build that steps the generator at
// each draw, byte for byte, with the same count of draws.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/sheet_maker.h"

namespace tovak {
namespace {

TEST(SheetBuilds, BlockDrawsMakeTheSteppedSheets) {
  const SheetMaker blocks = BlockSheetMaker();
  if (blocks == nullptr) GTEST_SKIP() << "no block build on this target";
  const SheetMaker stepping = SteppingSheetMaker();
  struct Range {
    int level;
    int seeds;  // the slow levels get fewer
  };
  for (const Range range :
       {Range{1, 150}, Range{2, 150}, Range{3, 100}, Range{4, 12}, Range{5, 100}, Range{6, 60},
        Range{7, 150}, Range{8, 6}, Range{9, 6}, Range{10, 150}}) {
    for (int i = 0; i < range.seeds; ++i) {
      // Low seeds and a spread across the whole range, negative ones too.
      const auto seed = static_cast<int32_t>(
          i < range.seeds / 2 ? i + 1 : static_cast<uint32_t>(i) * 2654435761u);
      if (seed == 0) continue;  // the clock's seed
      Worksheet a{};
      Worksheet b{};
      const uint64_t stepped_draws = stepping(range.level, seed, a);
      const uint64_t block_draws = blocks(range.level, seed, b);
      ASSERT_EQ(stepped_draws, block_draws) << "level " << range.level << " seed " << seed;
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "level " << range.level << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tovak
