/*
 * Scans a width string and rejects it once a character of an enabled width has its equal beside
 * it; strings shorter than two characters pass.
 */
#include "chains/width_adjacency.h"

namespace tovak {

bool CheckWidthAdjacency(const WidthString& widths, const EnabledWidths& enabled) {
  const int n = widths.length();
  for (int i = 0; i < n; ++i) {
    for (int w = 4; w >= 1; --w) {
      const char c = static_cast<char>('0' + w);
      if (widths.text[i] != c || !enabled.width[w]) continue;
      if (i + 1 < n && widths.text[i + 1] == c) return false;
      if (i > 0 && widths.text[i - 1] == c) return false;
    }
  }
  return true;
}

}  // namespace tovak
