// A file that appears whole or not at all: written under a temporary name
// in the target's folder, then given the target's name in one step.
#pragma once

#include <cstdio>
#include <string>

namespace tovak::cli {

// A new, empty temporary file in the folder of `target`; descriptor -1 and
// errno set when it cannot be made. A short fixed name: the target's own
// name may already be as long as a name can be.
int CreateTemporaryBeside(const std::string& target, std::string& temporary_path);

// The temporary file open for writing with the mode a new file gets under
// the umask; nullptr and errno set on failure (the descriptor is closed).
FILE* OpenTemporaryStream(int descriptor);

enum class CommitOutcome { kCommitted, kTargetExists, kFailed };

// Puts the finished, closed temporary file at `target`, over an existing
// file only with `replace`. kCommitted: the temporary name is gone.
// kFailed: `error_number` says why, and the temporary file is still there.
CommitOutcome MoveIntoPlace(const std::string& temporary, const std::string& target, bool replace,
                            int& error_number);

}  // namespace tovak::cli
