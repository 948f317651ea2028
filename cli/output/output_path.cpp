#include "output/output_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "output/path_parts.h"

namespace tovak::cli {
namespace {

bool IsStreamAlias(const std::string& path) {
  return path == "/dev/stdout" || path == "/dev/stderr" || path.rfind("/dev/fd/", 0) == 0 ||
         path.rfind("/proc/self/fd/", 0) == 0;
}

// As many links in a row as the system itself follows (its SYMLOOP_MAX).
constexpr int kMaxLinksFollowed = 40;

// The name a chain of links ends at: the file they lead to, or for a dangling
// link the name that does not exist yet. Each link's text is read relative to
// the link's own folder, as the system reads it.
std::string LastNameOfChain(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string leads_to(static_cast<size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(current.c_str(), leads_to.data(), leads_to.size());
    if (length <= 0 || static_cast<size_t>(length) >= leads_to.size()) return current;
    leads_to.resize(static_cast<size_t>(length));
    if (leads_to[0] == '/') {
      current = leads_to;
    } else {
      current = FolderOf(current);
      current += '/';
      current += leads_to;
    }
  }
  return current;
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
  } else if (errno == ELOOP) {
    classified.kind = OutputPathKind::kLinkLoop;
    return classified;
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
    // Any other link is followed, dangling or not: the file it leads to is
    // the one written (and made, if it is not there yet), and the link stays
    // a link.
    classified.file = LastNameOfChain(path);
  }
  return classified;
}

}  // namespace tovak::cli
