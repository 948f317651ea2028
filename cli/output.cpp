#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace tovak::cli {
namespace {

// The temporary file of the output in progress, for the interrupt handler:
// an interrupted run leaves no temporary file behind either.
char g_temporary[4096];

extern "C" void RemoveTemporaryAndExit(int signal_number) {
  if (g_temporary[0] != '\0') unlink(g_temporary);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void WatchInterrupts(const std::string& temporary) {
  if (temporary.size() >= sizeof g_temporary) return;
  std::memcpy(g_temporary, temporary.c_str(), temporary.size() + 1);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the caller chose to ignore (a background job's SIGINT) stays ignored.
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    std::signal(signal_number, RemoveTemporaryAndExit);
  }
}

void StopWatching() {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 &&
        current.sa_handler == RemoveTemporaryAndExit) {
      std::signal(signal_number, SIG_DFL);
    }
  }
  g_temporary[0] = '\0';
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsStreamAlias(const std::string& path) {
  return path == "/dev/stdout" || path == "/dev/stderr" || path.rfind("/dev/fd/", 0) == 0 ||
         path.rfind("/proc/self/fd/", 0) == 0;
}

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

Output::~Output() { Discard(); }

bool Output::Fail(const std::string& what, int error_number) {
  if (error_.empty()) error_ = what + ": " + std::strerror(error_number);
  Discard();
  return false;
}

void Output::Discard() {
  if (owns_stream_ && stream_ != nullptr) std::fclose(stream_);
  owns_stream_ = false;
  stream_ = nullptr;
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
    StopWatching();
  }
}

bool Output::Open(const std::optional<std::string>& path, bool replace) {
  if (!path) {
    stream_ = stdout;
    return true;
  }
  target_ = *path;
  replace_ = replace;
  const std::string shown = Quoted(target_);

  // What the name leads to (through links: /dev/stdout is one), and whether
  // the name itself exists (a dangling link does).
  struct stat reached {};
  if (stat(target_.c_str(), &reached) == 0) {
    if (S_ISDIR(reached.st_mode)) {
      error_ = "cannot write " + shown + ": it is a folder";
      return false;
    }
    const bool special = S_ISCHR(reached.st_mode) || S_ISFIFO(reached.st_mode) ||
                         S_ISSOCK(reached.st_mode) || S_ISBLK(reached.st_mode);
    if (special) {
      stream_ = std::fopen(target_.c_str(), "w");
      if (stream_ == nullptr) return Fail("cannot write " + shown, errno);
      owns_stream_ = true;
      return true;
    }
  }
  struct stat existing {};
  const bool exists = lstat(target_.c_str(), &existing) == 0;
  if (exists && S_ISLNK(existing.st_mode)) {
    // /dev/stdout and its kin name whatever the caller opened, a file
    // included: write to it as the shell's own redirection would.
    if (IsStreamAlias(target_)) {
      stream_ = std::fopen(target_.c_str(), "w");
      if (stream_ == nullptr) return Fail("cannot write " + shown, errno);
      owns_stream_ = true;
      return true;
    }
    // Any other link is followed: the file it leads to is the one written,
    // and replaced only with --force; the link stays a link.
    if (char* resolved = realpath(target_.c_str(), nullptr)) {
      target_ = resolved;
      std::free(resolved);
    }
  }
  if (exists && !replace) {
    error_ = shown + " already exists (use --force to replace it)";
    return false;
  }

  // A short fixed name: the target's own name may already be as long as a
  // name can be.
  std::string pattern = FolderOf(target_) + "/.tovak-XXXXXX";
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) return Fail("cannot write " + shown, errno);
  temporary_ = pattern;
  WatchInterrupts(temporary_);
  if (fchmod(descriptor, NewFileMode()) != 0) {
    const int error_number = errno;
    close(descriptor);
    return Fail("cannot write " + shown, error_number);
  }
  stream_ = fdopen(descriptor, "w");
  if (stream_ == nullptr) {
    const int error_number = errno;
    close(descriptor);
    return Fail("cannot write " + shown, error_number);
  }
  owns_stream_ = true;
  return true;
}

bool Output::Write(std::string_view text) {
  if (stream_ == nullptr) return false;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    return Fail(
        target_.empty() ? "cannot write to standard output" : "cannot write " + Quoted(target_),
        errno);
  }
  return true;
}

bool Output::Commit() {
  if (stream_ == nullptr) return false;
  const std::string what =
      target_.empty() ? "cannot write to standard output" : "cannot write " + Quoted(target_);
  if (std::fflush(stream_) != 0) return Fail(what, errno);
  if (temporary_.empty()) {
    if (owns_stream_) {
      owns_stream_ = false;
      FILE* stream = stream_;
      stream_ = nullptr;
      if (std::fclose(stream) != 0) return Fail(what, errno);
    }
    stream_ = nullptr;
    return true;
  }
  // The data must be on disk before the name points at it.
  if (fsync(fileno(stream_)) != 0) return Fail(what, errno);
  FILE* stream = stream_;
  stream_ = nullptr;
  owns_stream_ = false;
  if (std::fclose(stream) != 0) return Fail(what, errno);

  if (replace_) {
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(what, errno);
  } else {
    // link() refuses an existing name, so a file that appeared meanwhile is
    // not replaced either.
    if (link(temporary_.c_str(), target_.c_str()) != 0) {
      const int error_number = errno;
      if (error_number == EEXIST) {
        error_ = Quoted(target_) + " already exists (use --force to replace it)";
        Discard();
        return false;
      }
      // A file system without hard links: check once more, then move.
      struct stat existing {};
      const bool no_links =
          error_number == EPERM || error_number == ENOTSUP || error_number == EOPNOTSUPP;
      if (!no_links) return Fail(what, error_number);
      if (lstat(target_.c_str(), &existing) == 0) {
        error_ = Quoted(target_) + " already exists (use --force to replace it)";
        Discard();
        return false;
      }
      if (rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(what, errno);
      temporary_.clear();
      StopWatching();
      return true;
    }
    unlink(temporary_.c_str());
  }
  temporary_.clear();
  StopWatching();
  return true;
}

}  // namespace tovak::cli
