#include "formats/printed_writer.h"

#include "layout/sheet_page_layout.h"
#include "sheet_texts.h"

namespace tovak::page {

bool PrintedWriter::Start(const Sheet* first) {
  if (started_) return true;
  started_ = true;
  return StartDocument(first);
}

std::string PrintedWriter::DocumentTitle(const Sheet* first) const {
  std::string title = "tovak worksheet";
  if (first != nullptr) {
    title += ", " + SheetLabel(*first);
    if (options_.total > 1) title += " (" + std::to_string(options_.total) + " sheets)";
  }
  if (options_.title) title = *options_.title + " - " + title;
  return title;
}

bool PrintedWriter::WriteSheet(int index, const MadeSheet& made) {
  const auto& sheet = std::get<Sheet>(made);
  if (!Start(&sheet)) return false;
  if (options_.key != KeyMode::kNone) keys_to_come_.push_back(KeyOf(sheet, index, options_.total));
  if (options_.key == KeyMode::kOnly) return true;
  PageHeading heading;
  if (options_.title) heading.title = *options_.title;
  if (options_.total > 1) heading.position = SheetPosition(index, options_.total);
  if (options_.reprint) heading.reprint = options_.reprint(sheet.level, sheet.seed);
  return DrawPage(LayOutSheetPage(sheet, heading));
}

bool PrintedWriter::Finish() {
  if (!Start(nullptr)) return false;
  // Each key page is drawn once full: the pages of 10,000 keys never wait
  // for each other.
  if (!LayOutKeyPages(keys_to_come_, [&](const PrintedPage& page) { return DrawPage(page); })) {
    return false;
  }
  keys_to_come_.clear();
  return EndDocument();
}

}  // namespace tovak::page
