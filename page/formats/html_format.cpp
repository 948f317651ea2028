#include "formats/html_format.h"

#include "formats/html_page.h"
#include "formats/html_style.h"
#include "formats/html_text.h"
#include "tovak/tovak.h"

namespace tovak::page {

bool HtmlWriter::StartDocument(const Sheet* first) {
  const std::string title = DocumentTitle(first);
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
  out += "<title>" + HtmlEscaped(title) + "</title>\n<style>" + HtmlStyleSheet(options().paper) +
         "</style>\n</head>\n<body>\n";
  std::string note(kPrintNote);
  if (!options().screen_note.empty()) note += " " + options().screen_note;
  out += "<p class=\"print-note\">" + HtmlEscaped(note) + "</p>\n";
  return write_(out);
}

bool HtmlWriter::DrawPage(const PrintedPage& page) { return write_(HtmlPage(page)); }

bool HtmlWriter::EndDocument() { return write_("</body>\n</html>\n"); }

}  // namespace tovak::page
