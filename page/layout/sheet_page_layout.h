// One sheet placed on its page: the heading (level, optional title, which
// sheet of the set, the seed and the command that reprints the page), the
// pupil's lines with the score's total, the chains in columns with a rule and
// an answer box under each, and at levels 1 to 6 the multiplications and
// divisions side by side, with the rounding instruction above them at levels
// 1 to 4. Sizes come from the level (level_page_sizes.h), never from the
// sheet, except that a hand-made record wider than its level allows gets
// smaller type instead of running out of its columns.
#pragma once

#include <string>
#include <string_view>

#include "layout/printed_page.h"
#include "layout/sheet_heading.h"
#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

// `locale` gives the page's labels and numbers, and the side it reads from.
PrintedPage LayOutSheetPage(const Sheet& sheet, const PageHeading& heading,
                            const PageLocale& locale = {});

// The number of questions a sheet's score counts.
int QuestionCount(const Sheet& sheet);

}  // namespace tovak::page
