// What a printed answer key holds and how large: per sheet a heading, then
// one row of numbered answers per section, wrapped to as many columns as
// the type stays readable at. Printed formats read this model and only draw it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace tovak::cli {

// Answer keys printed on one key page.
inline constexpr int kKeysPerPage = 4;

struct KeySectionAnswers {
  std::string_view label;
  std::vector<std::string_view> answers;  // views into the sheet
};

struct KeyLayout {
  std::string heading;                      // which sheet: "Level 10, seed 5"
  std::vector<KeySectionAnswers> sections;  // the sections the sheet has
  size_t answers_per_line = 0;
  double label_column_mm = 0;
  double answer_column_mm = 0;
  double font_mm = 0;
};

// The key of one sheet; it points into `sheet` and lives as long as it.
KeyLayout LayOutKey(const Sheet& sheet);

}  // namespace tovak::cli
