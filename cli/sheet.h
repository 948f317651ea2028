// A worksheet as the tool handles it: the library's record and the seed that
// made it, with bounded access to its sections. A record read from anywhere
// (a hand-made one in a test, say) may hold counts beyond its capacity or a
// text without its NUL; every reader goes through these accessors instead.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tovak/tovak.h"

namespace tovak::cli {

struct Sheet {
  Worksheet record{};
  uint32_t seed = 0;
};

// The text of a number field, never reading past its 10 bytes.
std::string_view FieldText(const char (&field)[TOVAK_NUMBER_TEXT_SIZE]);

// Counts clamped to 0..capacity.
int ChainCount(const Worksheet& sheet);
int ProductCount(const Worksheet& sheet);
int QuotientCount(const Worksheet& sheet);
int TermCount(const ChainQuestion& chain);

// The valid entries of each section.
std::span<const ChainQuestion> Chains(const Worksheet& sheet);
std::span<const ProductQuestion> Products(const Worksheet& sheet);
std::span<const QuotientQuestion> Quotients(const Worksheet& sheet);
// The valid term fields of one chain.
std::span<const char[TOVAK_NUMBER_TEXT_SIZE]> Terms(const ChainQuestion& chain);

}  // namespace tovak::cli
