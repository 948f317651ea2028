// The rule that keeps equal widths of a width string apart.
#pragma once

#include "chains/width_string.h"

namespace tovak {

// Which widths the adjacency rule applies to, indexed by width 0 to 4.
// Index 0 is never a width.
struct EnabledWidths {
  bool width[5] = {};
};

// Widths 1 to 4 enabled: the rule becomes "no two neighbours equal".
inline EnabledWidths AllWidths() { return EnabledWidths{{false, true, true, true, true}}; }

// False when an enabled width stands next to the same width. Inline, and
// each neighbouring pair looked at without a branch of its own: the walk
// over width strings asks this at every step.
inline bool CheckWidthAdjacency(const WidthString& widths, const EnabledWidths& enabled) {
  const int n = widths.length();
  bool equal_enabled = false;
  for (int i = 0; i + 1 < n; ++i) {
    const char c = widths.text[i];
    // 0 to 3 for the widths '1' to '4'; any other character is never enabled.
    const unsigned w = static_cast<unsigned char>(c) - unsigned{'1'};
    equal_enabled |= (c == widths.text[i + 1]) & (w < 4) & enabled.width[(w & 3u) + 1];
  }
  return !equal_enabled;
}

}  // namespace tovak
