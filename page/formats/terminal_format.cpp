#include "terminal_format.h"

#include "sheet_stream.h"
#include "terminal_key.h"
#include "terminal_lines.h"
#include "terminal_sheet.h"

namespace tovak::cli {
namespace {

std::string SheetSeparator() { return "\n" + std::string(kTerminalWidth, '=') + "\n\n"; }

}  // namespace

bool TerminalWriter::WriteSheet(int index, const MadeSheet& made) {
  if (key_ == KeyMode::kOnly) {
    // Only keys: each one as its sheet comes, nothing kept.
    return (index == 0 || write_(SheetSeparator())) && write_(FormatTerminalKey(made.sheet));
  }
  if (index > 0 && !write_(SheetSeparator())) return false;
  if (key_ == KeyMode::kAfter) keys_to_come_.push_back(FormatTerminalKey(made.sheet));
  return write_(FormatTerminalSheet(made.sheet));
}

bool TerminalWriter::Finish() {
  const std::string separator = SheetSeparator();
  for (const std::string& key : keys_to_come_) {
    if (!write_(separator) || !write_(key)) return false;
  }
  return true;
}

std::string FormatTerminalDocument(std::span<const Sheet> sheets, bool key) {
  return FormatMadeSheets<TerminalWriter>(sheets, key);
}

}  // namespace tovak::cli
