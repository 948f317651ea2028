/*
 * Streams sheets as terminal text through write_, with a separator before each sheet but the
 * first; a failed write ends the call with false. In kAfter mode the keys gather in keys_to_come_,
 * so Finish has to follow the last WriteSheet for them to appear.
 */
#include "formats/terminal_format.h"

#include "formats/terminal_key.h"
#include "formats/terminal_lines.h"
#include "formats/terminal_sheet.h"

namespace tovak::page {
namespace {

std::string SheetSeparator() { return "\n" + std::string(kTerminalWidth, '=') + "\n\n"; }

}  // namespace

bool TerminalWriter::WriteSheet(int index, const MadeSheet& made) {
  // std::get throws if made holds the library text instead of a Sheet.
  const auto& sheet = std::get<Sheet>(made);
  if (options_.key == KeyMode::kOnly) {
    // Only keys: each one as its sheet comes, nothing kept.
    return (index == 0 || write_(SheetSeparator())) && write_(FormatTerminalKey(sheet, locale_));
  }
  if (index > 0 && !write_(SheetSeparator())) return false;
  if (options_.key == KeyMode::kAfter) keys_to_come_.push_back(FormatTerminalKey(sheet, locale_));
  const std::string reprint =
      options_.reprint ? options_.reprint(sheet.level, sheet.seed, std::string()) : std::string();
  return write_(FormatTerminalSheet(sheet, reprint, locale_));
}

bool TerminalWriter::Finish() {
  // In the other key modes keys_to_come_ is empty and Finish writes nothing.
  const std::string separator = SheetSeparator();
  for (const std::string& key : keys_to_come_) {
    if (!write_(separator) || !write_(key)) return false;
  }
  return true;
}

}  // namespace tovak::page
