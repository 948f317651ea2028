// Pages of answer keys: each sheet's key headed "Answer key" and the
// sheet's title, which sheet of its class it is, the level and the seed; then its answers under
// the same section names and numbers as the sheet, the chains' answers
// side by side in the sheet's rows of chains and the multiplications and
// divisions in two tables side by side as on the sheet, so that a teacher can
// hold key and sheet together. Keys fill each page before the next begins.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout/printed_page.h"
#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

// A sheet whose key is to be printed, with its place in the set.
struct KeyedSheet {
  Sheet sheet;
  int index = 0;      // 0-based, in its class
  int total = 1;      // sheets of its class
  std::string title;  // its class's, as on the sheet; may be empty
};

// The space between one key and the next; the last key on a page may end
// closer to the page's foot.
inline constexpr double kKeyGapMm = 5.0;

// The height of one sheet's key, kKeyGapMm after it included.
double KeyHeight(const KeyedSheet& keyed, const PageLocale& locale = {});

// The keys of `sheets` in order, on as few pages as they fill.
// `locale` gives their labels and numbers.
std::vector<PrintedPage> LayOutKeyPages(std::span<const KeyedSheet> sheets,
                                        const PageLocale& locale = {});

}  // namespace tovak::page
