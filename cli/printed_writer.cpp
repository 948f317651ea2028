/*
 * Turns a stream of sheets into document pages, leaving the drawing to the derived format. The
 * first sheet, or Finish when none came, opens the document; sheet pages are drawn at once, while
 * keys gather until Finish lays them out and closes the document.
 */
#include "printed_writer.h"

#include "sheet_page_layout.h"
#include "sheet_texts.h"

namespace tovak::cli {

bool PrintedWriter::Start(const Sheet* first) {
  if (started_) return true;
  started_ = true;
  return StartDocument(first);
}

std::string PrintedWriter::DocumentTitle(const Sheet* first) const {
  std::string title = "tovak worksheet";
  // A set of several levels is named by its levels and first seed, since one sheet's label would
  // not describe it.
  if (first != nullptr && run_.levels.size() > 1) {
    title += "s, " + LevelsLabel(run_.levels) + " from seed " + std::to_string(first->seed);
  } else if (first != nullptr) {
    title += ", " + SheetLabel(*first);
  }
  if (first != nullptr && run_.total > 1) {
    title += " (" + std::to_string(run_.total) + " sheets)";
  }
  if (run_.reprint.title) title = *run_.reprint.title + " - " + title;
  return title;
}

bool PrintedWriter::WriteSheet(int index, const MadeSheet& made) {
  if (!Start(&made.sheet)) return false;
  // Kept before the return below, so that a run of keys alone still has them at Finish.
  if (run_.key != KeyMode::kNone) keys_to_come_.push_back({made.sheet, index, run_.total});
  if (run_.key == KeyMode::kOnly) return true;
  PageHeading heading;
  if (run_.reprint.title) heading.title = *run_.reprint.title;
  if (run_.total > 1) heading.position = SheetPosition(index, run_.total);
  heading.reprint = ReprintCommand(run_.reprint, made.sheet.level, made.sheet.seed);
  return DrawPage(LayOutSheetPage(made.sheet, heading));
}

bool PrintedWriter::Finish() {
  if (!Start(nullptr)) return false;
  for (const PrintedPage& page : LayOutKeyPages(keys_to_come_)) {
    if (!DrawPage(page)) return false;
  }
  keys_to_come_.clear();
  return EndDocument();
}

}  // namespace tovak::cli
