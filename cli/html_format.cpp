/*
 * Writes the HTML document in three steps: a head with the title, style sheet and print note, then
 * one write per page, then the closing tags. Each step returns what `write_` returned, so a failed
 * write is passed on to the caller.
 */
#include "html_format.h"

#include "html_page.h"
#include "html_style.h"
#include "html_text.h"
#include "sheet_stream.h"
#include "sheet_texts.h"
#include "tovak/tovak.h"

namespace tovak::cli {

std::string HtmlTitle(const Sheet& first, int total) {
  std::string title = "tovak worksheet, " + SheetLabel(first);
  if (total > 1) title += " (" + std::to_string(total) + " sheets)";
  return title;
}

bool HtmlWriter::StartDocument(const Sheet* first) {
  // Without a first sheet there is no label to show, so the title is a plain one.
  std::string title = first != nullptr ? HtmlTitle(*first, run().total) : "tovak worksheet";
  if (run().reprint.title) title = *run().reprint.title + " - " + title;
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
  // Escaped once the parts are joined, so a "<" or "&" in the user's title stays text.
  out += "<title>" + HtmlEscaped(title) + "</title>\n<style>" +
         HtmlStyleSheet(run().reprint.paper) + "</style>\n</head>\n<body>\n";
  out += "<p class=\"print-note\">" + HtmlEscaped(kPrintNote) + "</p>\n";
  return write_(out);
}

bool HtmlWriter::DrawPage(const PrintedPage& page) { return write_(HtmlPage(page)); }

bool HtmlWriter::EndDocument() { return write_("</body>\n</html>\n"); }

std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key) {
  return FormatMadeSheets<HtmlWriter>(sheets, key, static_cast<int>(sheets.size()));
}

}  // namespace tovak::cli
