#include "output/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "output/path_parts.h"
#include "system_random.h"

namespace tovak::cli {
namespace {

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Six characters no other run is likely to pick at the same moment; a
// clash only costs another try.
std::string RandomSuffix() {
  uint64_t bits = 0;
  FillRandomBytes(&bits, sizeof bits);
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) {
    suffix += kAlphabet[bits % (sizeof kAlphabet - 1)];
    bits /= sizeof kAlphabet - 1;
  }
  return suffix;
}

constexpr int kNameTries = 100;

// Gives the new file the mode of the regular file it replaces, and its owner
// and group as far as the process may (root may; anyone may keep a group
// they are in): replacing a sheet must not make a private file readable by
// all. Set-user and set-group bits are kept only with the owner and group
// they belong to. A new name gets the mode a new file gets under the umask.
bool TakeOverModeOf(const PlaceInFolder& target, int descriptor) {
  struct stat replaced {};
  if (fstatat(target.folder, target.name.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(replaced.st_mode)) {
    return fchmod(descriptor, NewFileMode()) == 0;
  }
  struct stat made {};
  if (fstat(descriptor, &made) != 0) return false;
  if (made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid) {
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
      (void)fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    }
    if (fstat(descriptor, &made) != 0) return false;
  }
  mode_t mode = replaced.st_mode & 07777;
  if (made.st_uid != replaced.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
  if (made.st_gid != replaced.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
  return fchmod(descriptor, mode) == 0;
}

}  // namespace

bool OpenPlaceOf(const std::string& path, PlaceInFolder& place) {
  ClosePlace(place);
  // O_PATH: the folder is only named through, so it need not be readable.
#ifdef O_PATH
  constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
  constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
  const bool ends_in_slash = !path.empty() && path.back() == '/';
  const int folder = open(ends_in_slash ? path.c_str() : FolderOf(path).c_str(), kFolderFlags);
  if (folder < 0) return false;
  if (ends_in_slash) {
    close(folder);
    errno = EISDIR;
    return false;
  }
  place.folder = folder;
  place.name = LastNameOf(path);
  return true;
}

void ClosePlace(PlaceInFolder& place) {
  if (place.folder >= 0) close(place.folder);
  place.folder = -1;
  place.name.clear();
}

FILE* CreateTemporaryBeside(const PlaceInFolder& target, std::string& temporary_name) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string name = ".tovak-" + RandomSuffix();
    const int descriptor =
        openat(target.folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    FILE* stream = nullptr;
    if (TakeOverModeOf(target, descriptor)) stream = fdopen(descriptor, "w");
    if (stream == nullptr) {
      const int error_number = errno;
      close(descriptor);
      unlinkat(target.folder, name.c_str(), 0);
      errno = error_number;
      return nullptr;
    }
    temporary_name = name;
    return stream;
  }
  errno = EEXIST;
  return nullptr;
}

CommitOutcome MoveIntoPlace(const PlaceInFolder& target, const std::string& temporary_name,
                            bool replace, int& error_number) {
  const int folder = target.folder;
  const char* temporary = temporary_name.c_str();
  const char* name = target.name.c_str();
  const auto moved = [&] {
    if (renameat(folder, temporary, folder, name) == 0) return CommitOutcome::kCommitted;
    error_number = errno;
    return CommitOutcome::kFailed;
  };
  if (replace) return moved();
  // link() refuses an existing name, so a file that appeared meanwhile is
  // not replaced either.
  if (linkat(folder, temporary, folder, name, 0) == 0) {
    unlinkat(folder, temporary, 0);
    return CommitOutcome::kCommitted;
  }
  error_number = errno;
  if (error_number == EEXIST) return CommitOutcome::kTargetExists;
  // A file system without hard links: check once more, then move.
  const bool no_links =
      error_number == EPERM || error_number == ENOTSUP || error_number == EOPNOTSUPP;
  if (!no_links) return CommitOutcome::kFailed;
  struct stat existing {};
  if (fstatat(folder, name, &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    return CommitOutcome::kTargetExists;
  }
  return moved();
}

}  // namespace tovak::cli
