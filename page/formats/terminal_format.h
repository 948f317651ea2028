// The terminal format: the sheets one after another, each laid out in
// monospaced text, then (unless left out) all their answer keys.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "options.h"
#include "sheet.h"
#include "sheet_writer.h"

namespace tovak::cli {

// Writes each sheet as it comes and keeps its key (smaller than the sheet)
// for the end.
class TerminalWriter final : public SheetWriter {
 public:
  TerminalWriter(KeyMode key, WritePiece write) : key_(key), write_(std::move(write)) {}
  TerminalWriter(bool key, WritePiece write)
      : TerminalWriter(key ? KeyMode::kAfter : KeyMode::kNone, std::move(write)) {}
  bool WriteSheet(int index, const MadeSheet& made) override;
  bool Finish() override;

 private:
  KeyMode key_;
  WritePiece write_;
  std::vector<std::string> keys_to_come_;
};

// Sheets one after another, then (with `key`) all their keys, as one text.
std::string FormatTerminalDocument(std::span<const Sheet> sheets, bool key);

}  // namespace tovak::cli
