/*
 * Small helpers that put text, numbers and lengths into the form HTML and CSS need.
 */
#include "html_text.h"

#include <cstdio>

namespace tovak::cli {
namespace {

// U+2212 MINUS SIGN.
constexpr std::string_view kMinusSign = "\xe2\x88\x92";

}  // namespace

// The double quote is escaped too, so the result also fits inside a double-quoted attribute.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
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

// Only a leading "-" becomes the minus sign; the rest is escaped as usual.
std::string HtmlNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') {
    return std::string(kMinusSign) + HtmlEscaped(text.substr(1));
  }
  return HtmlEscaped(text);
}

std::string CssMm(double value) {
  char text[32];
  // Two decimals, so 4.2 gives "4.20mm".
  std::snprintf(text, sizeof text, "%.2fmm", value);
  return text;
}

std::string CssFontSize(double font_mm) { return "font-size:" + CssMm(font_mm); }

}  // namespace tovak::cli
