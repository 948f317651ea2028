// One sheet in monospaced text for a person at a terminal: the chains as
// columns of right-aligned terms with their decimal points one above the
// other and a rule under each, then the multiplications and divisions one
// per line, answers left blank.
#pragma once

#include <string>

#include "page_locale.h"
#include "sheet.h"

namespace tovak::cli {

std::string FormatTerminalSheet(const Sheet& sheet, const page::PageLocale& locale = {});

}  // namespace tovak::cli
