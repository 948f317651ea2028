#include "formats/text_format.h"

namespace tovak::page {

bool TextLineWriter::WriteSheet(int /*index*/, const MadeSheet& made) {
  return write_(made.text) && write_("\n");
}

}  // namespace tovak::page
