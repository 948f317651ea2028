// The library's own encoded text of each sheet, one line per sheet: what a
// program reads back with the library's text grammar.
#pragma once

#include <cstdint>
#include <string>

#include "sheet_writer.h"

namespace tovak::page {

class TextLineWriter final : public SheetWriter {
 public:
  explicit TextLineWriter(WritePiece write) : write_(std::move(write)) {}
  SheetContent content() const override { return SheetContent::kLibraryText; }
  bool WriteSheet(int index, const MadeSheet& made) override;

 private:
  WritePiece write_;
};

}  // namespace tovak::page
