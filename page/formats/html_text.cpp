/*
 * Escapes text and formats lengths for the page and document writers; the functions keep no state
 * and return new strings.
 */
#include "formats/html_text.h"

#include <cstdio>

#include "layout/printed_page.h"

namespace tovak::page {

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  // Works byte by byte: UTF-8 sequences hold no ASCII bytes, so they pass through whole.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlNumber(std::string_view text) { return HtmlEscaped(NumberAsPrinted(text)); }

std::string CssMm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fmm", value);
  return text;
}

std::string CssFontSize(double font_mm) { return "font-size:" + CssMm(font_mm); }

}  // namespace tovak::page
