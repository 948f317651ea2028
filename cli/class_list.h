// A school's classes for one run (--classes FILE): one class a line, its
// name, level and number of sheets separated by commas, as a spreadsheet
// saves them:
//
//   # name, level, sheets
//   3B, 3, 30
//   Mrs. Ito's 5A, 5, 28
//
// The name is everything before the last two commas, so it may hold commas
// of its own. Blank lines and lines starting with "#" are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_options.h"

namespace tovak::cli {

struct ClassList {
  std::vector<page::ClassSheets> classes;
  std::string error;  // one line, naming the line at fault; empty when read
};

ClassList ParseClassList(std::string_view text);

// The file at `path` read and parsed; a file that cannot be read is an error.
ClassList ReadClassList(const std::string& path);

}  // namespace tovak::cli
