#include "chains/width_adjacency.h"

namespace tovak {

// Each neighbouring pair is looked at once: the walk over width strings asks
// this at every step.
bool CheckWidthAdjacency(const WidthString& widths, const EnabledWidths& enabled) {
  const int n = widths.length();
  for (int i = 0; i + 1 < n; ++i) {
    const char c = widths.text[i];
    if (c == widths.text[i + 1] && c >= '1' && c <= '4' && enabled.width[c - '0']) return false;
  }
  return true;
}

}  // namespace tovak
