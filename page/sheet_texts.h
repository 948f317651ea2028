// The texts of a sheet's questions, section by section, in the order they are
// printed: what every layout (terminal, printed page, key) starts from. The
// views point into the sheet and live as long as it does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

// Section names shared by the sheet layouts.
// TRANSLATORS: Section of columns of numbers to add and subtract.
inline constexpr std::string_view kChainSectionTitle = Label("Addition and subtraction");
// TRANSLATORS: Section of multiplications.
inline constexpr std::string_view kProductSectionTitle = Label("Multiplication");
// TRANSLATORS: Section of divisions.
inline constexpr std::string_view kQuotientSectionTitle = Label("Division");

// One line above the chains, at every level, for a child to follow.
inline constexpr std::string_view kChainInstruction =
    // TRANSLATORS: Instruction for the pupil, above the columns.
    Label("Add and subtract down each column. Write the answer in the box below it.");
// Above the multiplications and divisions of levels 1 to 4. Every decimal
// answer there is its exact value rounded to two places, a half rounded up.
inline constexpr std::string_view kRoundingInstruction =
    "Round decimal answers to two places, a half up: 0.125 is 0.13, 0.124 is 0.12.";
// The same in the page's language, its examples in the language's numbers.
std::string RoundingInstruction(const PageLocale& locale);

// The pupil's lines at the head of a sheet: blanks to write on, or the date
// the teacher printed the sheet for.
inline constexpr std::string_view kNameLine = "Name ____________________________";
inline constexpr std::string_view kTimeLine = "Time ______";
inline constexpr std::string_view kDateBlank = "______________";
// The heading of every key.
// TRANSLATORS: Heading of the teacher's page of answers.
inline constexpr std::string_view kAnswerKeyLabel = Label("Answer key");
// Before the command at the foot of a sheet.
inline constexpr std::string_view kReprintLabel = "To print this sheet again: ";
// "Date ______________", or "Date 2026-12-24" for a sheet printed with a date.
std::string DateLine(std::string_view date, const PageLocale& locale = {});
// kNameLine and kTimeLine in the page's language, their blanks shortened
// by as much as the label is longer than the English, so that each line
// keeps its room on the page.
std::string NameLine(const PageLocale& locale);
std::string TimeLine(const PageLocale& locale);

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

// "3B, 5A and 7C": items of a list in running text.
std::string JoinedList(const std::vector<std::string>& items);

// "Levels 3, 5 and 7": the levels of a mixed set, in its order.
std::string LevelsLabel(const std::vector<int>& levels);

// "Sheet 2 of 30": where sheet `index` (0-based) stands in a set of `total`.
std::string SheetPosition(int index, int total, const PageLocale& locale = {});

}  // namespace tovak::page
