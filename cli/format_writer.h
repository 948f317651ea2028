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

}  // namespace tovak::cli
