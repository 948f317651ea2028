// Where the tool writes: standard output, or a file that appears whole or not
// at all. A regular file is written to a temporary file beside it and then
// moved into place, so that a failed write (no such folder, no permission, a
// full disk) never leaves half a sheet behind; an existing file is replaced
// only when asked. A device or pipe named with -o (/dev/stdout, say) is
// written directly.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "output/atomic_file.h"

namespace tovak::cli {

class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();  // an output not committed is removed

  // Opens standard output, or `path`. False with `error()` set when the file
  // exists (and `replace` is false), is a folder, or cannot be created.
  bool Open(const std::optional<std::string>& path, bool replace);
  // Appends; false with `error()` set on the first failed write.
  bool Write(std::string_view text);
  // Passes what is written so far on to its reader (standard output, a pipe,
  // a device) at once; a temporary file keeps its buffer, since no one reads
  // it before the commit. False with `error()` set.
  bool Flush();
  // Flushes and moves the file into place; false with `error()` set.
  bool Commit();

  // One line for stderr, without "tovak: " and newline.
  const std::string& error() const { return error_; }

 private:
  bool OpenDirect(const std::string& shown);
  bool Fail(const std::string& what, int error_number);
  void Discard();
  std::string CannotWrite() const;

  FILE* stream_ = nullptr;
  bool owns_stream_ = false;
  std::string target_;     // the file named by -o; empty for standard output
  PlaceInFolder place_;    // the target's folder and name, while a temporary is written
  std::string temporary_;  // the name written before the move, in place_'s folder; empty if direct
  bool replace_ = false;
  std::string error_;
};

}  // namespace tovak::cli
