#include "formats/printed_writer.h"

#include "layout/sheet_page_layout.h"
#include "sheet_texts.h"

namespace tovak::page {

bool PrintedWriter::Start(const Sheet* first) {
  if (started_) return true;
  // Set before the call, so StartDocument runs at most once, even when it returns false.
  started_ = true;
  return StartDocument(first);
}

std::string PrintedWriter::DocumentTitle(const Sheet* first) const {
  std::string title = "tovak worksheet";
  const std::vector<int> levels = ClassLevels(options_);
  if (first != nullptr && levels.size() > 1) {
    title += "s, " + LevelsLabel(levels) + " from seed " + std::to_string(first->seed);
  } else if (first != nullptr) {
    title += ", " + SheetLabel(*first);
  }
  if (first != nullptr && options_.total > 1) {
    title += " (" + std::to_string(options_.total) + " sheets)";
  }
  const std::vector<std::string> titles = ClassTitles(options_);
  if (!titles.empty()) {
    // Class titles win; the single title from the options counts only when there are no classes.
    title = JoinedList(titles) + " - " + title;
  } else if (options_.classes.empty() && options_.title) {
    title = *options_.title + " - " + title;
  }
  return title;
}

PrintedPage PrintedWriter::LayOutPage(int index, const Sheet& sheet) const {
  const SheetPlace place = PlaceOfSheet(options_, index);
  PageHeading heading;
  heading.title = place.title;
  if (place.count > 1) heading.position = SheetPosition(place.index, place.count, locale_);
  if (options_.reprint) {
    heading.reprint = options_.reprint(sheet.level, sheet.seed, place.title);
  }
  heading.date = options_.date;
  return LayOutSheetPage(sheet, heading, locale_);
}

void PrintedWriter::Prepare(int index, MadeSheet& made) const {
  if (!PrintsSheetPages()) return;
  if (auto* sheet = std::get_if<Sheet>(&made)) {
    PrintedPage page = LayOutPage(index, *sheet);
    made = LaidOutSheet{*sheet, std::move(page), std::nullopt};
  }
}

bool PrintedWriter::WriteSheet(int index, const MadeSheet& made) {
  const auto* laid_out = std::get_if<LaidOutSheet>(&made);
  const Sheet& sheet = laid_out != nullptr ? laid_out->sheet : std::get<Sheet>(made);
  if (!Start(&sheet)) return false;
  if (options_.key != KeyMode::kNone) {
    const SheetPlace place = PlaceOfSheet(options_, index);
    keys_to_come_.push_back(KeyOf(sheet, place.index, place.count, place.title));
  }
  if (!PrintsSheetPages()) return true;
  if (laid_out != nullptr && laid_out->drawn) {
    drawn_until_ = index + laid_out->drawn->pages;
    return WriteDrawnPages(*laid_out->drawn);
  }
  if (index < drawn_until_) return true;
  return laid_out != nullptr ? DrawPage(laid_out->page) : DrawPage(LayOutPage(index, sheet));
}

bool PrintedWriter::Finish() {
  if (!Start(nullptr)) return false;
  if (PrintsSheetPages() && !SheetPagesDone()) return false;
  if (!WriteKeyPages(keys_to_come_)) return false;
  keys_to_come_.clear();
  return EndDocument();
}

bool PrintedWriter::WriteKeyPages(std::span<const SheetKey> keys) {
  // Each key page is drawn once full: the pages of 10,000 keys never wait
  // for each other.
  return LayOutKeyPages(keys, locale_, [&](const PrintedPage& page) { return DrawPage(page); });
}

}  // namespace tovak::page
