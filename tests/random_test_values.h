// Values the random source tests compare against: the serial generator's
// own outputs, and the draws where a remainder found another way than by
// division would first go wrong.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/random_source.h"

namespace tovak {

// The first `n` outputs of the generator from `state`, one step at a time.
inline std::vector<uint32_t> SerialValues(uint64_t state, int n) {
  std::vector<uint32_t> values;
  for (int i = 0; i < n; ++i) {
    values.push_back(RandomSource::Output(state));
    state = RandomSource::Step(state);
  }
  return values;
}

// Draws (0 to 2^31 - 1) around the multiples of `bound` near 0 and near
// 2^31, where the error of a remainder found from a fraction is largest,
// and a stretch of the source's own draws.
inline std::vector<int32_t> DrawsAtBoundEdges(int32_t bound, RandomSource& random) {
  std::vector<int32_t> draws;
  const int64_t b = bound;
  for (int64_t k = 0; k <= 3; ++k) {
    for (int64_t edge : {k * b, int64_t{2147483647} - (2147483647 % b) - k * b}) {
      for (int64_t x = edge - 2; x <= edge + 2; ++x) {
        if (x >= 0 && x <= 2147483647) draws.push_back(static_cast<int32_t>(x));
      }
    }
  }
  for (int i = 0; i < 2000; ++i) draws.push_back(random.Draw());
  return draws;
}

}  // namespace tovak
