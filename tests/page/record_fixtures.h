// Hand-made worksheet records for testing the layouts with numbers the
// library's built levels may not (yet) produce.
#pragma once

#include <string>
#include <vector>

#include "sheet.h"

namespace tovak::page::testing {

// Writes `text` (at most 9 characters) into a number field, zeros after it.
void SetField(char (&field)[TOVAK_NUMBER_TEXT_SIZE], const std::string& text);

// The record an encoded worksheet text describes ("10#7@1@5@13#..."): the
// level's counts tell the sections apart (products and quotients at levels 1
// to 6).
Worksheet RecordFromText(const std::string& text);

// The widest sheet a record can hold: ten chains of ten 9-character terms
// (whole numbers and two-decimal numbers, with subtractions), ten
// multiplications and ten divisions of 9-character texts.
Worksheet WidestRecord();

// A record whose columns mix whole and decimal numbers of different lengths,
// to show the decimal points lining up: one chain of
// "12", "7.05", "-1,234.56", "0.5", answer "-1,215.01", and one product and
// quotient.
Worksheet MixedRecord();

// The encoded text of a golden sheet file, without its newline.
std::string ReadTextFile(const std::string& path);

}  // namespace tovak::page::testing
