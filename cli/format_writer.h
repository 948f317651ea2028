// The writer of each output format.
#pragma once

#include <memory>

#include "options.h"
#include "sheet_writer.h"

namespace tovak::cli {

using page::SheetWriter;
using page::WritePiece;

// The writer for the run `options` describes.
std::unique_ptr<SheetWriter> WriterForRun(const Options& options, WritePiece write);

// The writer for `format` of a run of `total` sheets (`key`: with answer
// keys after the sheets, where the format prints them).
std::unique_ptr<SheetWriter> WriterForFormat(Format format, bool key, int total, WritePiece write);

}  // namespace tovak::cli
