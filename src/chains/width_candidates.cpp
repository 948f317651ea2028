#include "chains/width_candidates.h"

#include <cstdint>

#include "chains/position_draws.h"
#include "frame/counted_swaps.h"

namespace tovak {
namespace {

// The walk keeps its string as one word, four bits per character, character
// i at bits 4i to 4i + 3: an exchange, the adjacency rule and a look-up in
// the taken strings are then a few operations on a word each, where the
// characters would need a loop over the string at every step.
using PackedWidths = uint64_t;
static_assert(kMaxWidthChars * 4 <= 64, "a width string fits one word");

constexpr PackedWidths kNibbleLowBits = 0x7777777777777777ULL;

int Nibble(PackedWidths w, int i) { return static_cast<int>((w >> (4 * i)) & 0xFu); }

// Characters are stored as their offset from '0', so the nibbles of a width
// string are 1 to 4 and those past its end are 0.
PackedWidths Pack(const WidthString& w, int n) {
  PackedWidths packed = 0;
  for (int i = 0; i < n; ++i) {
    packed |=
        static_cast<PackedWidths>((static_cast<unsigned char>(w.text[i]) - unsigned{'0'}) & 0xFu)
        << (4 * i);
  }
  return packed;
}

WidthString Unpack(PackedWidths packed, int n) {
  WidthString w;
  for (int i = 0; i < n; ++i) w.text[i] = static_cast<char>('0' + Nibble(packed, i));
  return w;
}

// Bit 4i + 3 set where nibble i is zero; exact, no borrow crosses a nibble.
PackedWidths ZeroNibbles(PackedWidths x) {
  return ~(((x & kNibbleLowBits) + kNibbleLowBits) | x | kNibbleLowBits);
}

// Bit 4i + 3 set where character i is one of the enabled widths.
PackedWidths EnabledPlaces(PackedWidths packed, const EnabledWidths& enabled) {
  PackedWidths places = 0;
  for (unsigned width = 1; width <= 4; ++width) {
    if (enabled.width[width]) places |= ZeroNibbles(packed ^ (width * 0x1111111111111111ULL));
  }
  return places;
}

bool IsAvoided(const WidthString& w, std::span<const char* const> avoid) {
  for (const char* text : avoid) {
    if (w == text) return true;
  }
  return false;
}

}  // namespace

void CollectWidthCandidates(RandomSource& random, const char* base, const EnabledWidths& enabled,
                            WidthCandidates& out) {
  const WidthString start = MakeWidthString(base);
  const int n = start.length();
  PackedWidths walk = Pack(start, n);
  // Character i against character i + 1, for i from 0 to n - 2.
  const PackedWidths pairs = n >= 2 ? (PackedWidths{1} << (4 * (n - 1))) - 1 : 0;
  const PackedWidths pair_flags = pairs & ~kNibbleLowBits;
  const bool every_width =
      enabled.width[1] && enabled.width[2] && enabled.width[3] && enabled.width[4];
  PackedWidths taken[kWidthCandidates];
  int count = 0;
  // A walk takes many steps: the lengths of the chain levels' strings are
  // constants there, and every step's two draws are reduced by them.
  WithConstantSize<8, 10>(n, [&](auto length) {
    const SmallBound positions(static_cast<int32_t>(length));
    while (count < kWidthCandidates) {
      const int a = PositionBelow(random, positions);
      const int b = PositionBelow(random, positions);
      // The walk is never reset: each step starts where the last one ended.
      // Exchanging a position with itself changes nothing, as it should.
      const PackedWidths differ = ((walk >> (4 * a)) ^ (walk >> (4 * b))) & 0xFu;
      walk ^= (differ << (4 * a)) | (differ << (4 * b));
      PackedWidths equal_neighbours = ZeroNibbles(walk ^ (walk >> 4)) & pair_flags;
      if (!every_width) equal_neighbours &= EnabledPlaces(walk, enabled);
      if (equal_neighbours != 0) continue;
      bool seen = false;
      for (int k = 0; k < count; ++k) seen |= taken[k] == walk;
      if (seen) continue;
      taken[count] = walk;
      out.slot[count++] = Unpack(walk, n);
    }
  });
}

WidthPicks PickWidthStrings(RandomSource& random, const WidthCandidates& candidates,
                            std::span<const char* const> avoid) {
  WidthPicks p;
  do {
    p.whole = random.Below(kWidthCandidates);
  } while (IsAvoided(candidates.slot[p.whole], avoid));
  // The slots hold different texts, so comparing indices is enough to keep the picks apart.
  do {
    p.decimal = random.Below(kWidthCandidates);
  } while (p.decimal == p.whole || IsAvoided(candidates.slot[p.decimal], avoid));
  return p;
}

}  // namespace tovak
