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

// False when an enabled width stands next to the same width.
bool CheckWidthAdjacency(const WidthString& widths, const EnabledWidths& enabled);

}  // namespace tovak
