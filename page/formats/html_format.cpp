#include "html_format.h"

#include "html_page.h"
#include "html_style.h"
#include "html_text.h"
#include "sheet_stream.h"
#include "tovak/tovak.h"

namespace tovak::cli {

bool HtmlWriter::StartDocument(const Sheet* first) {
  const std::string title = DocumentTitle(first);
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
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
