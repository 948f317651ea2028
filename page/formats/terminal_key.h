// The answers of one sheet in monospaced text: numbered, a few to a line,
// section by section, printed after all the sheets.
#pragma once

#include <string>

#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

std::string FormatTerminalKey(const Sheet& sheet, const PageLocale& locale = {});

}  // namespace tovak::page
