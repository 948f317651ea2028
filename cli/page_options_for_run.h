// What a run's command line decides about its pages, as the page library
// takes it: keys, paper, titles and classes, the date, the language, and
// the command that reprints each sheet. Shared by the tool's writers and by
// any host that must print exactly the tool's pages.
#pragma once

#include "options.h"
#include "page_options.h"

namespace tovak::cli {

// The pages of the printed formats (HTML, PDF), with the HTML's on-screen
// note in the run's language; the terminal's reprint line is its own
// (TerminalReprintCommand).
page::PageOptions PageOptionsForRun(const Options& options);

}  // namespace tovak::cli
