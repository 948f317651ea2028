// Width strings: one character '1' to '4' per term of a chain, the number of
// digits of that term.
#pragma once

#include <cstddef>
#include <cstring>

namespace tovak {

// The longest width string has ten characters.
constexpr int kMaxWidthChars = 10;

// Length and comparisons written out rather than through strnlen and
// strncmp: the picks compare a candidate at every draw, and a library call
// costs more than these few characters.
struct WidthString {
  char text[kMaxWidthChars + 1] = {};

  int length() const {
    int n = 0;
    while (n < kMaxWidthChars && text[n] != '\0') ++n;
    return n;
  }
  bool operator==(const WidthString& other) const { return SameText(other.text); }
  bool operator==(const char* other) const { return SameText(other); }

 private:
  // strncmp(text, other, sizeof text) == 0.
  bool SameText(const char* other) const {
    for (std::size_t i = 0; i < sizeof text; ++i) {
      if (text[i] != other[i]) return false;
      if (text[i] == '\0') return true;
    }
    return true;
  }
};

// Copies at most ten characters of `text`; the rest of the slot stays NUL.
inline WidthString MakeWidthString(const char* text) {
  WidthString w;
  std::size_t n = 0;
  while (n < kMaxWidthChars && text[n] != '\0') ++n;
  std::memcpy(w.text, text, n);
  return w;
}

}  // namespace tovak
