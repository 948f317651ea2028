// What a run's command line decides about its pages, as the page library
// takes it: keys, paper, titles and classes, the date, and the command that
// reprints each sheet. Shared by the tool's writers and by any host that
// must print exactly the tool's pages.
#pragma once

#include "options.h"
#include "page_options.h"

namespace tovak::cli {

// Said on screen (never printed) under an HTML document's print note.
inline constexpr const char* kToolScreenNote =
    "tovak can also write the PDF itself: --format pdf, or -o sheets.pdf.";

// The pages of the printed formats (HTML, PDF); the terminal's reprint line
// is its own (TerminalReprintCommand).
page::PageOptions PageOptionsForRun(const Options& options);

}  // namespace tovak::cli
