#include "text_format.h"

namespace tovak::cli {

bool TextLineWriter::WriteSheet(int /*index*/, const MadeSheet& made) {
  return write_(made.text) && write_("\n");
}

}  // namespace tovak::cli
