// Width strings: one character '1' to '4' per term of a chain, the number of
// digits of that term.
#pragma once

#include <cstddef>
#include <cstring>

namespace tovak {

// The longest width string has ten characters.
constexpr int kMaxWidthChars = 10;

struct WidthString {
  char text[kMaxWidthChars + 1] = {};

  int length() const { return static_cast<int>(strnlen(text, kMaxWidthChars)); }
  bool operator==(const WidthString& other) const {
    return std::strncmp(text, other.text, sizeof text) == 0;
  }
  bool operator==(const char* other) const { return std::strncmp(text, other, sizeof text) == 0; }
};

// Copies at most ten characters of `text`; the rest of the slot stays NUL.
inline WidthString MakeWidthString(const char* text) {
  WidthString w;
  const std::size_t n = strnlen(text, kMaxWidthChars);
  std::memcpy(w.text, text, n);
  return w;
}

}  // namespace tovak
