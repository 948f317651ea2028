// One sheet as a page of the printed document: a header with the level, the
// seed and the command that reprints it, lines for the pupil, then the
// chains as columns of terms with a rule and an answer box, and the
// multiplications and divisions as rows with boxes, sized by the page layout.
#pragma once

#include <string>

#include "sheet.h"

namespace tovak::cli {

// Sheet `index` (0-based) of `total` on its own page.
std::string HtmlSheetPage(const Sheet& sheet, int index, int total);

}  // namespace tovak::cli
