// Pages of answer keys: each sheet's key headed "Answer key", which sheet
// of the set it belongs to, the level and the seed; then its answers under
// the same section names and numbers as the sheet, the chains' answers
// side by side in the sheet's rows of chains and the multiplications and
// divisions in two tables side by side as on the sheet, so that a teacher can
// hold key and sheet together. Keys fill each page before the next begins.
#pragma once

#include <span>
#include <vector>

#include "layout/printed_page.h"
#include "sheet.h"

namespace tovak::page {

// A sheet whose key is to be printed, with its place in the set.
struct KeyedSheet {
  Sheet sheet;
  int index = 0;  // 0-based
  int total = 1;
};

// The height of one sheet's key.
double KeyHeight(const Sheet& sheet);

// The keys of `sheets` in order, on as few pages as they fill.
std::vector<PrintedPage> LayOutKeyPages(std::span<const KeyedSheet> sheets);

}  // namespace tovak::page
