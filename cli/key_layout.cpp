#include "key_layout.h"

#include <algorithm>

#include "font_metrics.h"
#include "page_layout.h"
#include "sheet_texts.h"

namespace tovak::cli {
namespace {

constexpr double kMaxKeyFontMm = 4.2;  // 12 pt
constexpr double kMinKeyFontMm = 3.4;  // below it the key wraps to five answers a line
constexpr double kKeyIndexEm = 1.6;    // the question number before each answer
constexpr double kKeyLabelColumnMm = 30.0;

}  // namespace

KeyLayout LayOutKey(const Sheet& sheet) {
  KeyLayout key;
  key.heading = SheetLabel(sheet);
  key.label_column_mm = kKeyLabelColumnMm;
  size_t most = 0;
  double widest_em = 0;
  KeySectionAnswers all[] = {{"Chains", ChainAnswerTexts(sheet)},
                             {kProductSectionTitle, ProductTexts(sheet).answers},
                             {kQuotientSectionTitle, QuotientTexts(sheet).answers}};
  for (KeySectionAnswers& section : all) {
    if (section.answers.empty()) continue;
    most = std::max(most, section.answers.size());
    for (std::string_view answer : section.answers) {
      widest_em = std::max(widest_em, NumberWidthEm(answer));
    }
    key.sections.push_back(std::move(section));
  }
  if (key.sections.empty()) return key;

  // Each answer follows its question number; ten to a line unless that
  // makes the type too small to read, then five.
  const double entry_em = widest_em + kKeyIndexEm;
  for (size_t candidate : {most, (most + 1) / 2}) {
    key.answers_per_line = std::max<size_t>(candidate, 1);
    key.answer_column_mm =
        (kPageWidthMm - kKeyLabelColumnMm) / static_cast<double>(key.answers_per_line);
    key.font_mm = FittingFont(entry_em, key.answer_column_mm - 2 * kCellPaddingMm, kMaxKeyFontMm);
    if (key.font_mm >= kMinKeyFontMm) break;
  }
  return key;
}

}  // namespace tovak::cli
