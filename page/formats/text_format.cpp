/*
 * Passes on each sheet's encoded text and a newline, stopping at a failed write.
 */
#include "formats/text_format.h"

namespace tovak::page {

bool TextLineWriter::WriteSheet(int /*index*/, const MadeSheet& made) {
  return write_(std::get<std::string>(made)) && write_("\n");
}

}  // namespace tovak::page
