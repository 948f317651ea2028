// A set of sheets as one document, as the package asks for it: the tool's
// options in one JSON object, checked by the package before it comes here.
//   {"format": "html", "levels": [3, 5], "seed": 1037, "count": 30,
//    "key": "after", "paper": "letter" or null, "title": "Class 3B" or null,
//    "reprint": "tool" or "host", "note": "..." or null}
// "reprint": "tool" prints the command the tool prints for the same run
// written to standard output; "host" asks the host for each sheet's line.
#pragma once

#include <string>
#include <string_view>

namespace tovak::wasm {

// The document into `out`; false with the reason in `error` when the
// request cannot be written (or the host gave no reprint line).
bool WriteDocument(std::string_view request, std::string& out, std::string& error);

}  // namespace tovak::wasm
