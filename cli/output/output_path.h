// What a name given with -o leads to, which decides how it is written: a
// folder is refused, and so is a link loop; a device, pipe or socket
// (reached through links: /dev/stdout is one) and the standard-stream names
// are written directly; anything else is a regular file, existing or not,
// written whole or not at all, and a link to one, dangling or not, leads to
// the file it points at.
#pragma once

#include <string>

namespace tovak::cli {

enum class OutputPathKind { kFolder, kLinkLoop, kDirect, kFile };

struct OutputPath {
  OutputPathKind kind = OutputPathKind::kFile;
  std::string file;     // for kFile: the file to write, links followed
  bool exists = false;  // for kFile: the name exists (a dangling link does)
};

OutputPath ClassifyOutputPath(const std::string& path);

}  // namespace tovak::cli
