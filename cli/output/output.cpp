/*
 * Carries a run's text through one stdio stream, with `temporary_` telling two routes apart: when
 * it is empty the bytes go straight to the target, otherwise they gather in a file that Commit
 * still has to move. Open has to succeed first, since Write, Flush and Commit return false while
 * `stream_` is null. A failed write, flush or sync ends in Fail, which drops the stream and the
 * temporary file through Discard, so later calls fail too.
 */
#include "output/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output/atomic_file.h"
#include "output/interrupt_cleanup.h"
#include "output/message_quoting.h"
#include "output/output_path.h"

namespace tovak::cli {
namespace {

std::string AlreadyExists(const std::string& path) {
  return QuotedForMessage(path) + " already exists (use --force to replace it)";
}

}  // namespace

Output::~Output() { Discard(); }

std::string Output::CannotWrite() const {
  return target_.empty() ? "cannot write to standard output"
                         : "cannot write " + QuotedForMessage(target_);
}

bool Output::Fail(const std::string& what, int error_number) {
  if (error_.empty()) error_ = what + ": " + std::strerror(error_number);
  Discard();
  return false;
}

// Unlinking comes before ClosePlace because the temporary name is resolved relative to
// `place_.folder`. Standard output is left open, as `owns_stream_` is false for it.
void Output::Discard() {
  if (owns_stream_ && stream_ != nullptr) std::fclose(stream_);
  owns_stream_ = false;
  stream_ = nullptr;
  if (!temporary_.empty()) {
    unlinkat(place_.folder, temporary_.c_str(), 0);
    temporary_.clear();
    StopRemovingOnInterrupt();
  }
  ClosePlace(place_);
}

// Leaves `temporary_` empty, by which Commit knows there is nothing to sync or move.
bool Output::OpenDirect(const std::string& shown) {
  stream_ = std::fopen(target_.c_str(), "w");
  if (stream_ == nullptr) return Fail("cannot write " + shown, errno);
  owns_stream_ = true;
  return true;
}

bool Output::Open(const std::optional<std::string>& path, bool replace) {
  if (!path) {
    stream_ = stdout;
    return true;
  }
  target_ = *path;
  replace_ = replace;
  const std::string shown = QuotedForMessage(target_);

  const OutputPath classified = ClassifyOutputPath(target_);
  switch (classified.kind) {
    case OutputPathKind::kFolder:
      error_ = "cannot write " + shown + ": it is a folder";
      return false;
    case OutputPathKind::kLinkLoop:
      error_ = "cannot write " + shown + ": " + std::strerror(ELOOP);
      return false;
    case OutputPathKind::kDirect:
      return OpenDirect(shown);
    case OutputPathKind::kFile:
      break;
  }
  // From here on messages built from `target_` name the file a link leads to, while `shown` keeps
  // the name as typed.
  target_ = classified.file;
  // An early refusal before anything is created; a file that appears later is reported by
  // MoveIntoPlace in Commit.
  if (classified.exists && !replace) {
    error_ = AlreadyExists(*path);
    return false;
  }

  if (!OpenPlaceOf(target_, place_)) return Fail("cannot write " + shown, errno);
  {
    // A signal between making the file and watching for signals would leave
    // it behind: it waits until the file is watched.
    const SignalsHeldBack held;
    stream_ = CreateTemporaryBeside(place_, temporary_);
    if (stream_ != nullptr) RemoveOnInterrupt(place_.folder, temporary_);
  }
  if (stream_ == nullptr) return Fail("cannot write " + shown, errno);
  owns_stream_ = true;
  return true;
}

bool Output::Write(std::string_view text) {
  if (stream_ == nullptr) return false;
  // Success may only mean the text is buffered, so a full disk can first show in Commit.
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    return Fail(CannotWrite(), errno);
  }
  return true;
}

bool Output::Flush() {
  if (stream_ == nullptr) return false;
  if (temporary_.empty() && std::fflush(stream_) != 0) return Fail(CannotWrite(), errno);
  return true;
}

bool Output::Commit() {
  if (stream_ == nullptr) return false;
  const std::string what = CannotWrite();
  if (std::fflush(stream_) != 0) return Fail(what, errno);
  if (temporary_.empty()) {
    // `stream_` is cleared before fclose: the stream is gone even if closing fails, and Discard
    // would otherwise close it twice.
    FILE* stream = stream_;
    stream_ = nullptr;
    if (owns_stream_) {
      owns_stream_ = false;
      if (std::fclose(stream) != 0) return Fail(what, errno);
    }
    return true;
  }
  // The data must be on disk before the name points at it.
  if (fsync(fileno(stream_)) != 0) return Fail(what, errno);
  FILE* stream = stream_;
  stream_ = nullptr;
  owns_stream_ = false;
  if (std::fclose(stream) != 0) return Fail(what, errno);

  int error_number = 0;
  switch (MoveIntoPlace(place_, temporary_, replace_, error_number)) {
    case CommitOutcome::kCommitted:
      // Forgotten here so that the destructor's Discard has no name left to unlink.
      temporary_.clear();
      StopRemovingOnInterrupt();
      ClosePlace(place_);
      return true;
    case CommitOutcome::kTargetExists:
      error_ = AlreadyExists(target_);
      Discard();
      return false;
    case CommitOutcome::kFailed:
      break;
  }
  return Fail(what, error_number);
}

}  // namespace tovak::cli
