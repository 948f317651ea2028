/*
 * Encodes a sheet through a fixed buffer, and writes a made sheet's text as one line.
 */
#include "text_format.h"

#include "seeds.h"
#include "tovak/tovak.h"

namespace tovak::cli {

std::string LibraryText(int level, uint32_t seed) {
  char text[TOVAK_TEXT_BUFFER_SIZE];
  GetLevelToStringWithSeed(level, text, LibrarySeed(seed));
  // Ends the text inside the buffer, since building the string reads up to the first zero byte.
  text[TOVAK_TEXT_BUFFER_SIZE - 1] = '\0';
  return text;
}

bool TextLineWriter::WriteSheet(int /*index*/, const MadeSheet& made) {
  return write_(made.text) && write_("\n");
}

}  // namespace tovak::cli
