#include "pipeline/address_limit.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovak::cli {
namespace {

// The limits a run may meet, each with the drawing threads it holds: none
// at all, one too small for even the process and one thread (still one: the
// run draws on the thread that writes), and the 1.5 GB of the tool's own
// memory-limit test.
TEST(AddressLimit, DrawingThreadsFitTheSpaceGiven) {
  struct Case {
    std::uint64_t limit;
    int threads;
  };
  for (const Case c : {Case{0, std::numeric_limits<int>::max()}, Case{1, 1},
                       Case{kProcessSpace + kDrawingThreadSpace, 1},
                       Case{kProcessSpace + 2 * kDrawingThreadSpace, 2},
                       Case{kProcessSpace + 3 * kDrawingThreadSpace - 1, 2},
                       Case{1500000 * std::uint64_t{1024}, 6},
                       Case{~std::uint64_t{0}, std::numeric_limits<int>::max()}}) {
    EXPECT_EQ(DrawingThreadsWithin(c.limit), c.threads) << c.limit;
  }
}

}  // namespace
}  // namespace tovak::cli
