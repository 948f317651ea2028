// A printed page as HTML: every text, box and rule placed absolutely, in
// millimetres, within the page's printable area, as the PDF draws it.
#pragma once

#include <string>

#include "printed_page.h"

namespace tovak::cli {

std::string HtmlPage(const PrintedPage& page);

}  // namespace tovak::cli
