// Sheets made on several threads and written in seed order. Each thread
// takes the next sheet no thread has taken; the writer receives sheet i as
// soon as it and every sheet before it are made, so output streams as with
// one thread and is the same byte for byte.
#pragma once

#include <functional>

#include "sheet_source.h"
#include "sheet_writer.h"

namespace tovak::cli {

// As StreamSheets, with the sheets of `source` made on `jobs` threads (one
// thread: StreamSheets itself). False as soon as the writer or
// `sheet_written` fails; the threads then stop taking sheets.
bool StreamSheetsOnThreads(const SheetSource& source, SheetWriter& writer,
                           const std::function<bool()>& sheet_written, int jobs);

// The number of processors this process may run on (at least 1).
int DefaultJobs();

}  // namespace tovak::cli
