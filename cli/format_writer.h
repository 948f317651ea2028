// The writer of each output format.
#pragma once

#include <memory>

#include "options.h"
#include "sheet_writer.h"

namespace tovak::cli {

// The writer for `format` of a run of `total` sheets (`key`: with answer
// keys, where the format prints them).
std::unique_ptr<SheetWriter> WriterForFormat(Format format, bool key, int total, WritePiece write);

}  // namespace tovak::cli
