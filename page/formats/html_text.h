// Small pieces of HTML and CSS text the printed document is written with.
#pragma once

#include <string>
#include <string_view>

namespace tovak::page {

// Text made safe for HTML (the characters & < > ").
std::string HtmlEscaped(std::string_view text);
// A number text made safe for HTML, with a leading "-" shown as a minus sign.
std::string HtmlNumber(std::string_view text);
// A CSS length in millimetres, "12.50mm".
std::string CssMm(double value);
// The style attribute's value for type of `font_mm`.
std::string CssFontSize(double font_mm);

}  // namespace tovak::page
