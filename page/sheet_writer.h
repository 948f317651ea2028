// How a format writes a run: it receives each sheet as soon as it is made,
// in order, and writes what it can of it at once; what must wait for the
// last sheet (keys after all sheets, the end of a document) comes in
// Finish. Output goes out piece by piece through a WritePiece.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "sheet.h"

namespace tovak::page {

// What a writer needs of each sheet. The library makes either in one full
// generation, so a run asks for the one its format prints, not both.
enum class SheetContent { kRecord, kLibraryText };

// A sheet as a writer receives it: as values (SheetContent::kRecord) or as
// the library's encoded text (SheetContent::kLibraryText), whichever its
// content() asks for, never both.
using MadeSheet = std::variant<Sheet, std::string>;

// A piece of output; returns false to stop (the output failed).
using WritePiece = std::function<bool(std::string_view)>;

class SheetWriter {
 public:
  virtual ~SheetWriter() = default;
  // What this format reads of each sheet.
  virtual SheetContent content() const { return SheetContent::kRecord; }
  // Sheet `index`: called for 0, 1, 2... in that order. False once the
  // output failed.
  virtual bool WriteSheet(int index, const MadeSheet& made) = 0;
  // After the last sheet.
  virtual bool Finish() { return true; }
  // Why the writer failed when its output did not (one line, without
  // "tovak: "); empty otherwise.
  virtual std::string error() const { return {}; }
};

}  // namespace tovak::page
