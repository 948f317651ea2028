// The style sheet of the printed document: the page (with its margins inside
// it, so that the browser's own margins, and the headers and footers it
// prints there, are not needed), the screen preview with its print note, and
// the look of texts, boxes and rules.
#pragma once

#include <optional>
#include <string>

#include "page_options.h"

namespace tovak::page {

// With `paper` the document asks for that paper; without it the browser's.
std::string HtmlStyleSheet(std::optional<Paper> paper);

}  // namespace tovak::page
