// A section's ten width pairs packed six bits each into one word, for the
// shuffles that try thousands of exchanges per section: an exchange and the
// look at every neighbour stay in registers. With the pairs in memory, the
// look at all ten entries right after an exchange at drawn positions keeps
// reading entries that the exchange is still writing.
#pragma once

#include <cassert>
#include <cstdint>

#include "products/operand_types.h"

namespace tovak {

class PackedWidthPairs {
 public:
  explicit PackedWidthPairs(const WidthPairList& pairs) {
    for (int k = 0; k < kSectionQuestions; ++k) {
      assert(pairs[static_cast<std::size_t>(k)] >= 0 && pairs[static_cast<std::size_t>(k)] < 64);
      word_ |= static_cast<uint64_t>(pairs[static_cast<std::size_t>(k)]) << (kBits * k);
    }
  }

  // Exchanges entries a and b (0 to 9); true when their values differed.
  bool Exchange(uint32_t a, uint32_t b) {
    const uint32_t at_a = kBits * a;
    const uint32_t at_b = kBits * b;
    const uint64_t change = ((word_ >> at_a) ^ (word_ >> at_b)) & kField;
    word_ ^= (change << at_a) | (change << at_b);
    return change != 0;
  }

  // True when no two neighbouring entries are equal, except where both are
  // `exempt` (0, a value no pair has, exempts none).
  bool NeighboursDiffer(WidthPair exempt) const {
    // Field k of `next` is entry k against entry k + 1; field 9 is unused.
    const uint64_t next = word_ ^ (word_ >> kBits);
    const uint64_t equal = ~Nonzero(next) & kHighBits & kNeighbourFields;
    const uint64_t not_exempt = Nonzero(word_ ^ (static_cast<uint64_t>(exempt) * kLowBits));
    return (equal & not_exempt) == 0;
  }

  void Unpack(WidthPairList& pairs) const {
    for (int k = 0; k < kSectionQuestions; ++k) {
      pairs[static_cast<std::size_t>(k)] = static_cast<WidthPair>((word_ >> (kBits * k)) & kField);
    }
  }

 private:
  static constexpr uint32_t kBits = 6;
  static constexpr uint64_t kField = (uint64_t{1} << kBits) - 1;
  static constexpr uint64_t kLowBits = 0x041041041041041ULL;      // bit 0 of each field
  static constexpr uint64_t kHighBits = kLowBits << (kBits - 1);  // bit 5 of each field
  static constexpr uint64_t kNeighbourFields =
      (uint64_t{1} << (kBits * (kSectionQuestions - 1))) - 1;

  // The top bit of each field set when the field is not zero; no carry
  // crosses a field, since the low five bits plus 31 stay below 64.
  static uint64_t Nonzero(uint64_t v) {
    const uint64_t low = kLowBits * 31;
    return (((v & low) + low) | v) & kHighBits;
  }

  uint64_t word_ = 0;
};

}  // namespace tovak
