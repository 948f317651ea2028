// One run of the tool, from a parsed command line to its exit status.
#pragma once

#include <string>
#include <vector>

namespace tovak::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

int RunTool(const std::vector<std::string>& arguments);

}  // namespace tovak::cli
