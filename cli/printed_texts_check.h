// Whether a run's own texts fit its printed pages: every class's title in
// two lines of a sheet's heading, and the command that reprints a sheet at
// its foot, both at the widest a sheet can make them.
#pragma once

#include <string>

#include "options.h"

namespace tovak::cli {

// One line saying what does not fit, or empty.
std::string CheckPrintedTexts(const Options& options);

}  // namespace tovak::cli
