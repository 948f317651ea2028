#include "products/digit_pool.h"

#include <cassert>
#include <utility>

namespace tovak {

void BuildDigitPool(RandomSource& random, const PoolCounts& counts, DigitPool& pool) {
  const int32_t size = counts.cyclic + counts.random;
  assert(size <= kMaxPoolDigits && counts.used <= size);
  int32_t digits[kMaxPoolDigits];
  for (int32_t i = 0; i < counts.cyclic; ++i) digits[i] = i % 9 + 1;
  for (int32_t i = counts.cyclic; i < size; ++i) digits[i] = random.Draw() % 9 + 1;

  // A draw of the same position twice is not an exchange and does not count.
  for (int32_t swaps = 0; swaps < counts.swaps;) {
    const int32_t i = random.Draw() % size;
    const int32_t j = random.Draw() % size;
    if (i == j) continue;
    std::swap(digits[i], digits[j]);
    ++swaps;
  }

  pool.resize(static_cast<std::size_t>(counts.used));
  for (int32_t i = 0; i < counts.used; ++i) pool[i] = digits[i];
}

}  // namespace tovak
