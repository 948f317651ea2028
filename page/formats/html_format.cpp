/*
 * Turns a run into one HTML text, handed to write_ in pieces: the head and opened body, a section
 * for each page, then the closing tags. The base class decides when each piece is due; the
 * overrides here only format it and pass on write_'s result, so a false reaches the caller. The
 * body opened in StartDocument stays open until EndDocument, so the pieces fit together only in
 * that order.
 */
#include "formats/html_format.h"

#include "formats/html_page.h"
#include "formats/html_style.h"
#include "formats/html_text.h"
#include "tovak/tovak.h"

namespace tovak::page {

namespace {

// "pt-BR" for the language pt_BR: how HTML names a language.
std::string LanguageTag(std::string_view code) {
  std::string tag(code);
  for (char& c : tag) c = c == '_' ? '-' : c;
  return tag;
}

// "\"DejaVu Sans\", \"Noto Sans CJK JP\"" for a family list.
std::string CssFamilies(std::string_view families) {
  std::string css;
  while (!families.empty()) {
    // For the last name find returns npos: substr then takes all that is left, and the empty view
    // assigned below ends the loop.
    const size_t comma = families.find(',');
    std::string_view name = families.substr(0, comma);
    while (name.starts_with(' ')) name.remove_prefix(1);
    css += (css.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    families = comma == std::string_view::npos ? std::string_view() : families.substr(comma + 1);
  }
  return css;
}

}  // namespace

bool HtmlWriter::StartDocument(const Sheet* first) {
  const std::string title = DocumentTitle(first);
  const Language& language = locale().language();
  std::string out = "<!DOCTYPE html>\n<html lang=\"" + LanguageTag(language.code) + "\"" +
                    (language.right_to_left ? " dir=\"rtl\"" : "") +
                    ">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
  std::string style = HtmlStyleSheet(options().paper);
  if (&language != &English()) {
    // The script's fonts where the page's language needs them.
    style += "body { font-family: " + CssFamilies(language.sans_family) +
             ", \"Liberation Sans\", Arial, Helvetica, sans-serif; }\n";
  }
  out +=
      "<title>" + HtmlEscaped(title) + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n";
  std::string note = locale().Tr(kPrintNote);
  if (!options().screen_note.empty()) note += " " + options().screen_note;
  out += "<p class=\"print-note\">" + HtmlEscaped(note) + "</p>\n";
  return write_(out);
}

bool HtmlWriter::DrawPage(const PrintedPage& page) { return write_(HtmlPage(page)); }

bool HtmlWriter::EndDocument() { return write_("</body>\n</html>\n"); }

}  // namespace tovak::page
