// The options of a run as a test wants them, for WriterForRun: the format,
// the number of sheets, and whether the keys follow.
#pragma once

#include "options.h"

namespace tovak::cli::testing {

// `count` sheets of `level` in `format`, with their keys after them (or none).
inline Options RunOptions(Format format, int count, KeyMode key = KeyMode::kAfter, int level = 1) {
  Options options;
  options.levels = {level};
  options.count = count;
  options.format = format;
  options.key = key;
  return options;
}

}  // namespace tovak::cli::testing
