// A chain's width string read once: how many terms, where each starts in
// the pool and how wide it is. The level 5 to 9 patterns are read at compile
// time, so composing a chain from one of them reads no characters.
#pragma once

#include <cstdint>

#include "chains/chain_digits.h"

namespace tovak {

static_assert(kMaxChainDigits <= 32, "term starts fit one bit set");

struct TermShape {
  // The characters before the terminator, counted up to kMaxChainTerms + 1.
  int terms = 0;
  // 1 to kMaxChainTerms terms, each of width 1 to 4.
  bool valid = false;
  int digits = 0;  // the widths' sum, when valid
  int width[kMaxChainTerms] = {};
  int start[kMaxChainTerms] = {};
  uint32_t starts = 0;  // bit p: a term starts at pool position p
  // The term that pool position p belongs to and the place value of its
  // digit there, so that the terms are read off a composed pool in one pass
  // over it; 0 past the last digit.
  int term_of[kMaxChainDigits] = {};
  int32_t place[kMaxChainDigits] = {};
};

constexpr TermShape ShapeOf(const char* widths) {
  TermShape shape;
  while (shape.terms <= kMaxChainTerms && widths[shape.terms] != '\0') ++shape.terms;
  if (shape.terms == 0 || shape.terms > kMaxChainTerms) return shape;
  int total = 0;
  for (int k = 0; k < shape.terms; ++k) {
    const char c = widths[k];
    if (c < '1' || c > '4') return shape;
    shape.width[k] = c - '0';
    shape.start[k] = total;
    total += shape.width[k];
    if (total > kMaxChainDigits) return shape;
    shape.starts |= uint32_t{1} << shape.start[k];
    int32_t place = 1;
    for (int p = total - 1; p >= shape.start[k]; --p) {
      shape.term_of[p] = k;
      shape.place[p] = place;
      place *= 10;
    }
  }
  shape.digits = total;
  shape.valid = true;
  return shape;
}

}  // namespace tovak
