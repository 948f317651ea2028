// The texts the tool prints about itself.
#pragma once

#include <string>

namespace tovak::cli {

// Two lines printed under every usage error.
std::string UsageText();
// The full --help text.
std::string HelpText();
// The --version line.
std::string VersionText();

}  // namespace tovak::cli
