// The texts of a sheet's questions, section by section, in the order they are
// printed: what every layout (terminal, printed page, key) starts from. The
// views point into the sheet and live as long as it does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace tovak::page {

// Section names shared by the sheet layouts.
inline constexpr std::string_view kChainSectionTitle = "Addition and subtraction";
inline constexpr std::string_view kProductSectionTitle = "Multiplication";
inline constexpr std::string_view kQuotientSectionTitle = "Division";

// The questions "a op b = answer" of a multiplication or division section.
struct OperationTexts {
  std::vector<std::string_view> lefts, rights, answers;
};

// The terms of each chain, one vector per chain.
std::vector<std::vector<std::string_view>> ChainTermTexts(const Sheet& sheet);
std::vector<std::string_view> ChainAnswerTexts(const Sheet& sheet);
OperationTexts ProductTexts(const Sheet& sheet);
OperationTexts QuotientTexts(const Sheet& sheet);

// "Level 10, seed 5": how a printed page names a sheet.
std::string SheetLabel(const Sheet& sheet);

// "Sheet 2 of 30": where sheet `index` (0-based) stands in a set of `total`.
std::string SheetPosition(int index, int total);

}  // namespace tovak::page
