// Lays out a column of number texts the way they are written by hand: right
// aligned, with the decimal points one above the other. A text without a
// point is treated as if its point stood just after its last digit, so "12"
// sits under "7.05" with its 2 above the 7.
#pragma once

#include <string_view>
#include <vector>

namespace tovak::page {

// How much room to leave around one text of the column.
struct ColumnPlacement {
  int lead = 0;   // characters of room before the text
  int trail = 0;  // characters of room after it (where the shorter decimals end)
  // How many of the trailing characters stand for a missing point (0 or 1),
  // so that a proportional layout can give it the width of a point.
  int trail_point = 0;
};

struct NumberColumn {
  std::vector<ColumnPlacement> placements;  // one per text, in order
  int width = 0;                            // characters of the widest text placed
};

// The split of a text at its point: characters before it, and the point with
// the characters after it ("-1,234.56" is 6 and 3; "12" is 2 and 0).
int WholePartLength(std::string_view text);
int FractionPartLength(std::string_view text);

NumberColumn PlaceColumn(const std::vector<std::string_view>& texts);

}  // namespace tovak::page
