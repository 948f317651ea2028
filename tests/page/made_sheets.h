// Sheets a test already holds, written through a writer as a run writes
// them: in order, then the writer's Finish.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "page_options.h"
#include "sheet_writer.h"

namespace tovak::page::testing {

// False as soon as the writer fails.
bool WriteMadeSheets(std::span<const Sheet> sheets, SheetWriter& writer);

// The whole output of a `Writer` made of `args` and a collecting WritePiece.
template <typename Writer, typename... Args>
std::string FormatMadeSheets(std::span<const Sheet> sheets, Args&&... args) {
  std::string out;
  Writer writer(std::forward<Args>(args)..., [&out](std::string_view piece) {
    out += piece;
    return true;
  });
  WriteMadeSheets(sheets, writer);
  return out;
}

// Page options for `sheets` with the keys `key` asks for, and a reprint line
// that names the level and seed ("again: level 3, seed 5").
PageOptions TestPageOptions(std::span<const Sheet> sheets, KeyMode key);

}  // namespace tovak::page::testing
