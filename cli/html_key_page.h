// A page of answer keys in the printed document: for each sheet its name
// and a table of numbered answers, one row of them per section, sized by
// the key layout.
#pragma once

#include <span>
#include <string>

#include "key_layout.h"
#include "sheet.h"

namespace tovak::cli {

// One page of keys for up to kKeysPerPage sheets.
std::string HtmlKeyPage(std::span<const Sheet> sheets);

}  // namespace tovak::cli
