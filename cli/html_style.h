// The style sheet of the printed document: page size and margins, the
// screen preview, and the look of the sheet's and the key's tables.
#pragma once

#include <string_view>

namespace tovak::cli {

std::string_view HtmlStyleSheet();

}  // namespace tovak::cli
