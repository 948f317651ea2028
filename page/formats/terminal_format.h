// The terminal format: the sheets one after another, each laid out in
// monospaced text, then (unless left out) all their answer keys.
#pragma once

#include <string>
#include <vector>

#include "locale/page_locale.h"
#include "page_options.h"
#include "sheet.h"
#include "sheet_writer.h"

namespace tovak::page {

// Writes each sheet as it comes and keeps its key (smaller than the sheet)
// for the end.
class TerminalWriter final : public SheetWriter {
 public:
  // Of `options`, the key mode and the reprint line.
  TerminalWriter(PageOptions options, WritePiece write)
      : options_(std::move(options)),
        locale_(LocaleOf(options_.lang, options_.digits)),
        write_(std::move(write)) {}
  bool WriteSheet(int index, const MadeSheet& made) override;
  bool Finish() override;

 private:
  PageOptions options_;
  PageLocale locale_;
  WritePiece write_;
  std::vector<std::string> keys_to_come_;
};

}  // namespace tovak::page
