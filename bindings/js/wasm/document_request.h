// A set of sheets as one document, as the package asks for it: the tool's
// options in one JSON object, checked by the package before it comes here.
//   {"format": "html", "levels": [3, 5] or null, "count": 30,
//    "title": "Class 3B" or null,
//    "classes": [{"title": "3B", "level": 3, "count": 30}, ...] or null,
//    "seed": 1037, "key": "after", "paper": "letter" or null,
//    "date": "2026-12-24" or null, "lang": "de" or null,
//    "digits": "latin", "native" or null, "reprint": "tool" or "host",
//    "note": "..." or null}
// The pages are the tool's own for the same options (PageOptionsForRun):
// "reprint": "tool" prints the command the tool prints for the same run
// written to standard output, "host" asks the host for each sheet's line.
#pragma once

#include <string>
#include <string_view>

namespace tovak::wasm {

// The document into `out`; false with the reason in `error` (one line, the
// tool's words where the tool would refuse the same) when it cannot be
// written, `error` empty when the host gave no reprint line.
bool WriteDocument(std::string_view request, std::string& out, std::string& error);

}  // namespace tovak::wasm
