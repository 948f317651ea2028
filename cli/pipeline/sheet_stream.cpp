/*
 * Drives a run on one thread: a failed write or flush ends it at once, and Finish is then not
 * called.
 */
#include "pipeline/sheet_stream.h"

namespace tovak::cli {

bool StreamSheets(const SheetSource& source, SheetWriter& writer,
                  const std::function<bool()>& sheet_written) {
  for (int index = 0; index < source.count(); ++index) {
    if (!writer.WriteSheet(index, source.Make(index)) || !sheet_written()) return false;
  }
  return writer.Finish();
}

}  // namespace tovak::cli
