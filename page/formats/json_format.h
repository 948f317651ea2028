// One worksheet as one line of JSON, in the one form every tovak host writes
// (schema 1, in the README's "JSON"): the schema version, the level, the seed
// that made the sheet, and every question with each number as its text and
// its value; a rounded answer also says which way it was rounded and its
// exact value. Each line stands alone, so a run is written line by line as
// its sheets are made.
#pragma once

#include <string>

#include "sheet.h"
#include "sheet_writer.h"

namespace tovak::page {

// The schema version the lines follow.
inline constexpr int kJsonSchema = 1;

// One object and a newline, e.g.
// {"schema":1,"level":10,"seed":5,"chains":[{"terms":[{"text":"1","value":1},...],
//  "answer":{"text":"14","value":14}},...],"products":[],"quotients":[]}
std::string FormatJsonLine(const Sheet& sheet);

class JsonLineWriter final : public SheetWriter {
 public:
  explicit JsonLineWriter(WritePiece write) : write_(std::move(write)) {}
  bool WriteSheet(int /*index*/, const MadeSheet& made) override {
    return write_(FormatJsonLine(std::get<Sheet>(made)));
  }

 private:
  WritePiece write_;
};

}  // namespace tovak::page
