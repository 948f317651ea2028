// The run's pipeline: sheets made one by one and each handed to the writer
// as soon as it is made, so that the first sheet is out long before the last
// is made and nothing holds the whole run in memory but what a format keeps
// for its end (the keys). Making sheets on several threads replaces only
// StreamSheets: sources make any sheet independently and writers take them
// in order as they are now.
#pragma once

#include <functional>

#include "pipeline/sheet_source.h"
#include "sheet_writer.h"

namespace tovak::cli {

// Every sheet of `source` through `writer` in order, then its Finish;
// `sheet_written` after each sheet (to pass it on to the reader at once).
// False as soon as the writer or `sheet_written` fails.
bool StreamSheets(const SheetSource& source, SheetWriter& writer,
                  const std::function<bool()>& sheet_written);

}  // namespace tovak::cli
