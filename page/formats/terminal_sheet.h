// One sheet in monospaced text for a person at a terminal: the chains as
// columns of right-aligned terms with their decimal points one above the
// other and a rule under each, then the multiplications and divisions one
// per line, answers left blank.
#pragma once

#include <string>

#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

// `reprint`: the line under the heading that prints the sheet again; empty:
// none. `locale` gives the labels and numbers.
std::string FormatTerminalSheet(const Sheet& sheet, const std::string& reprint,
                                const PageLocale& locale = {});

}  // namespace tovak::page
