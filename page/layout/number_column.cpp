/*
 * Finds the longest whole and fraction parts over all texts, then pads each text to both, so lead,
 * text and trail always add up to the column's width.
 */
#include "layout/number_column.h"

#include <algorithm>

namespace tovak::page {

int WholePartLength(std::string_view text) {
  const size_t point = text.find('.');
  return static_cast<int>(point == std::string_view::npos ? text.size() : point);
}

int FractionPartLength(std::string_view text) {
  return static_cast<int>(text.size()) - WholePartLength(text);
}

NumberColumn PlaceColumn(const std::vector<std::string_view>& texts) {
  int whole = 0;
  int fraction = 0;
  for (std::string_view text : texts) {
    whole = std::max(whole, WholePartLength(text));
    fraction = std::max(fraction, FractionPartLength(text));
  }
  NumberColumn column;
  // Can exceed the longest text: "123" and "4.56" give 3 + 3 = 6.
  column.width = whole + fraction;
  column.placements.reserve(texts.size());
  for (std::string_view text : texts) {
    ColumnPlacement placement;
    placement.lead = whole - WholePartLength(text);
    placement.trail = fraction - FractionPartLength(text);
    // Beside "7.05", "12" trails 3 with 1 for the point; "1.5" trails 1, a digit only.
    placement.trail_point = (FractionPartLength(text) == 0 && fraction > 0) ? 1 : 0;
    column.placements.push_back(placement);
  }
  return column;
}

}  // namespace tovak::page
