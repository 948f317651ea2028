// One worksheet as one line of JSON: the level, the seed that made it, and
// every question with its texts and answer. Each line stands alone, so a
// run is written line by line as its sheets are made.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"
#include "sheet_writer.h"

namespace tovak::cli {

// A JSON string literal of `text`, quotes included.
std::string JsonString(std::string_view text);

// One object and a newline, e.g.
// {"level":10,"seed":5,"chains":[{"terms":["1","5","8"],"answer":"14"},...],
//  "products":[],"quotients":[]}
std::string FormatJsonLine(const Sheet& sheet);

class JsonLineWriter final : public SheetWriter {
 public:
  explicit JsonLineWriter(WritePiece write) : write_(std::move(write)) {}
  bool WriteSheet(int /*index*/, const MadeSheet& made) override {
    return write_(FormatJsonLine(made.sheet));
  }

 private:
  WritePiece write_;
};

}  // namespace tovak::cli
