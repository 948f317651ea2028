#include "html_format.h"

#include <algorithm>

#include "html_key_page.h"
#include "html_sheet_page.h"
#include "html_style.h"
#include "html_text.h"
#include "key_layout.h"
#include "sheet_stream.h"
#include "sheet_texts.h"
#include "tovak/tovak.h"

namespace tovak::cli {

std::string HtmlTitle(const Sheet& first, int total) {
  std::string title = "tovak worksheet, " + SheetLabel(first);
  if (total > 1) title += " (" + std::to_string(total) + " sheets)";
  return title;
}

std::string HtmlDocumentStart(std::string_view title) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
  out += "<title>" + HtmlEscaped(title) + "</title>\n<style>" + std::string(HtmlStyleSheet()) +
         "</style>\n</head>\n<body>\n";
  return out;
}

std::string HtmlDocumentEnd() { return "</body>\n</html>\n"; }

bool HtmlWriter::WriteSheet(int index, const MadeSheet& made) {
  if (!started_) {
    started_ = true;
    if (!write_(HtmlDocumentStart(HtmlTitle(made.sheet, total_)))) return false;
  }
  if (key_) keys_to_come_.push_back(made.sheet);
  return write_(HtmlSheetPage(made.sheet, index, total_));
}

bool HtmlWriter::Finish() {
  if (!started_) {
    started_ = true;
    if (!write_(HtmlDocumentStart("tovak worksheet"))) return false;
  }
  const std::span<const Sheet> keys(keys_to_come_);
  for (size_t first = 0; first < keys.size(); first += kKeysPerPage) {
    const size_t size = std::min<size_t>(kKeysPerPage, keys.size() - first);
    if (!write_(HtmlKeyPage(keys.subspan(first, size)))) return false;
  }
  return write_(HtmlDocumentEnd());
}

std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key) {
  return FormatMadeSheets<HtmlWriter>(sheets, key, static_cast<int>(sheets.size()));
}

}  // namespace tovak::cli
