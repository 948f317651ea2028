// What a run settles before its first sheet, beyond its command line: the
// class list read from its file, today's date for --date, the date a PDF
// is stamped with, and whether every title and reprint line fits its page.
// A run that cannot print as asked stops here, before any output exists.
#pragma once

#include <string>

#include "options.h"

namespace tovak::cli {

// Fills in `options`; one line saying what is wrong, or empty.
std::string PrepareRun(Options& options);

}  // namespace tovak::cli
