// The operating system's random bytes: every byte asked for is written, and
// two calls do not repeat each other.
#include "system_random.h"

#include <gtest/gtest.h>

#include <array>

namespace tovak::cli {
namespace {

TEST(SystemRandom, FillsEveryByteAskedForAndDiffersFromCallToCall) {
  // 13 bytes: not a whole number of words, so a short last piece is filled too.
  std::array<unsigned char, 15> first{}, second{};
  FillRandomBytes(first.data() + 1, 13);
  FillRandomBytes(second.data() + 1, 13);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[14], 0) << "wrote past the end";
  EXPECT_NE(first, second);
  // Every byte position takes many values over a few hundred calls.
  std::array<std::array<bool, 256>, 13> seen{};
  for (int call = 0; call < 400; ++call) {
    unsigned char bytes[13];
    FillRandomBytes(bytes, sizeof bytes);
    for (size_t i = 0; i < sizeof bytes; ++i) seen[i][bytes[i]] = true;
  }
  for (const auto& values : seen) {
    int distinct = 0;
    for (bool s : values) distinct += s ? 1 : 0;
    EXPECT_GT(distinct, 100);
  }
}

}  // namespace
}  // namespace tovak::cli
