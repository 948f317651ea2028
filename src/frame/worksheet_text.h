// The worksheet as "#"/"@"-separated text.
#pragma once

#include "tovak/tovak.h"

namespace tovak {

// Clears all TOVAK_TEXT_BUFFER_SIZE chars of `buffer` and writes the text of
// `sheet`: level "#", then each chain's terms and answer, each product and
// each quotient, fields closed by "@" and groups by "#". Never writes past
// the buffer, whatever the counts of the record hold.
void EncodeWorksheet(const Worksheet& sheet, char* buffer);

}  // namespace tovak
