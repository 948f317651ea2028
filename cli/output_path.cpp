#include "output_path.h"

#include <sys/stat.h>

#include <cstdlib>

namespace tovak::cli {
namespace {

bool IsStreamAlias(const std::string& path) {
  return path == "/dev/stdout" || path == "/dev/stderr" || path.rfind("/dev/fd/", 0) == 0 ||
         path.rfind("/proc/self/fd/", 0) == 0;
}

}  // namespace

OutputPath ClassifyOutputPath(const std::string& path) {
  OutputPath classified;
  classified.file = path;
  // What the name leads to, through links.
  struct stat reached {};
  if (stat(path.c_str(), &reached) == 0) {
    if (S_ISDIR(reached.st_mode)) {
      classified.kind = OutputPathKind::kFolder;
      return classified;
    }
    if (S_ISCHR(reached.st_mode) || S_ISFIFO(reached.st_mode) || S_ISSOCK(reached.st_mode) ||
        S_ISBLK(reached.st_mode)) {
      classified.kind = OutputPathKind::kDirect;
      return classified;
    }
  }
  // Whether the name itself exists.
  struct stat existing {};
  classified.exists = lstat(path.c_str(), &existing) == 0;
  if (classified.exists && S_ISLNK(existing.st_mode)) {
    // /dev/stdout and its kin name whatever the caller opened, a file
    // included: write to it as the shell's own redirection would.
    if (IsStreamAlias(path)) {
      classified.kind = OutputPathKind::kDirect;
      return classified;
    }
    // Any other link is followed: the file it leads to is the one written,
    // and the link stays a link.
    if (char* resolved = realpath(path.c_str(), nullptr)) {
      classified.file = resolved;
      std::free(resolved);
    }
  }
  return classified;
}

}  // namespace tovak::cli
