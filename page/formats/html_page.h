// A printed page as HTML: every text, box and rule placed absolutely, in
// millimetres, within the page's printable area, as the PDF draws it.
#pragma once

#include <string>

#include "layout/printed_page.h"

namespace tovak::page {

std::string HtmlPage(const PrintedPage& page);

}  // namespace tovak::page
