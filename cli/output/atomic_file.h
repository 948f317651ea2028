// A file that appears whole or not at all: written under a temporary name
// in the target's folder, then given the target's name in one step. The
// folder is opened once and both names are taken relative to it, so the
// temporary name fits wherever the target's name does, however long the
// path to the folder.
#pragma once

#include <cstdio>
#include <string>

namespace tovak::cli {

// A file's folder, open, and its last name in it.
struct PlaceInFolder {
  int folder = -1;  // a descriptor, or -1
  std::string name;
};

// Opens the folder of `path`; false and errno set when it cannot be opened.
bool OpenPlaceOf(const std::string& path, PlaceInFolder& place);
// Closes the folder (if open).
void ClosePlace(PlaceInFolder& place);

// A new, empty temporary file beside `target`, open for writing, with the
// mode (and owner, where the process may) of the regular file it is to
// replace, else the mode a new file gets under the umask. Its short name (".tovak-" and six
// characters) goes in `temporary_name`. nullptr and errno set when it cannot
// be made; nothing is left behind then.
FILE* CreateTemporaryBeside(const PlaceInFolder& target, std::string& temporary_name);

enum class CommitOutcome { kCommitted, kTargetExists, kFailed };

// Puts the finished, closed temporary file at `target`, over an existing
// file only with `replace`. kCommitted: the temporary name is gone.
// kFailed: `error_number` says why, and the temporary file is still there.
CommitOutcome MoveIntoPlace(const PlaceInFolder& target, const std::string& temporary_name,
                            bool replace, int& error_number);

}  // namespace tovak::cli
