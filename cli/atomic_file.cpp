#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "path_parts.h"

namespace tovak::cli {
namespace {

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporary_path) {
  std::string pattern = FolderOf(target) + "/.tovak-XXXXXX";
  const int descriptor = mkstemp(pattern.data());
  if (descriptor >= 0) temporary_path = pattern;
  return descriptor;
}

FILE* OpenTemporaryStream(int descriptor) {
  FILE* stream = nullptr;
  if (fchmod(descriptor, NewFileMode()) == 0) stream = fdopen(descriptor, "w");
  if (stream == nullptr) {
    const int error_number = errno;
    close(descriptor);
    errno = error_number;
  }
  return stream;
}

CommitOutcome MoveIntoPlace(const std::string& temporary, const std::string& target, bool replace,
                            int& error_number) {
  const auto moved = [&] {
    if (rename(temporary.c_str(), target.c_str()) == 0) return CommitOutcome::kCommitted;
    error_number = errno;
    return CommitOutcome::kFailed;
  };
  if (replace) return moved();
  // link() refuses an existing name, so a file that appeared meanwhile is
  // not replaced either.
  if (link(temporary.c_str(), target.c_str()) == 0) {
    unlink(temporary.c_str());
    return CommitOutcome::kCommitted;
  }
  error_number = errno;
  if (error_number == EEXIST) return CommitOutcome::kTargetExists;
  // A file system without hard links: check once more, then move.
  const bool no_links =
      error_number == EPERM || error_number == ENOTSUP || error_number == EOPNOTSUPP;
  if (!no_links) return CommitOutcome::kFailed;
  struct stat existing {};
  if (lstat(target.c_str(), &existing) == 0) return CommitOutcome::kTargetExists;
  return moved();
}

}  // namespace tovak::cli
