/*
 * Rebuilds the whole pool on every call, so digits moved by an earlier attempt's cutting never
 * carry over.
 */
#include "products/digit_pool.h"

#include <cassert>

#include "frame/counted_swaps.h"

namespace tovak {

void BuildDigitPool(RandomSource& random, const PoolCounts& counts, DigitPool& pool) {
  const int32_t size = counts.cyclic + counts.random;
  assert(size <= kMaxPoolDigits && counts.used <= size);
  int32_t digits[kMaxPoolDigits];
  for (int32_t i = 0; i < counts.cyclic; ++i) digits[i] = i % 9 + 1;
  for (int32_t i = counts.cyclic; i < size; ++i) digits[i] = random.Below(9) + 1;

  SwapDifferentPositions(random, digits, size, counts.swaps);

  // Trimmed after the shuffle, so chance picks which digits drop out: four of 36 when 32 are used.
  pool.resize(static_cast<std::size_t>(counts.used));
  for (int32_t i = 0; i < counts.used; ++i) pool[i] = digits[i];
}

}  // namespace tovak
