#include "sheet_texts.h"

#include <utility>

namespace tovak::page {
namespace {

// The operands and answer of each question, named by their members.
template <typename Question, size_t Capacity>
OperationTexts OperationTextsOf(const Items<Question, Capacity>& questions, Number Question::*left,
                                Number Question::*right, Number Question::*answer) {
  OperationTexts texts;
  for (const Question& q : questions) {
    texts.lefts.push_back((q.*left).text());
    texts.rights.push_back((q.*right).text());
    texts.answers.push_back((q.*answer).text());
  }
  return texts;
}

}  // namespace

std::vector<std::vector<std::string_view>> ChainTermTexts(const Sheet& sheet) {
  std::vector<std::vector<std::string_view>> chains;
  for (const Chain& chain : sheet.chains) {
    std::vector<std::string_view> terms;
    for (const Number& term : chain.terms) terms.push_back(term.text());
    chains.push_back(std::move(terms));
  }
  return chains;
}

std::vector<std::string_view> ChainAnswerTexts(const Sheet& sheet) {
  std::vector<std::string_view> answers;
  for (const Chain& chain : sheet.chains) answers.push_back(chain.answer.text());
  return answers;
}

OperationTexts ProductTexts(const Sheet& sheet) {
  return OperationTextsOf(sheet.products, &Product::multiplicand, &Product::multiplier,
                          &Product::product);
}

OperationTexts QuotientTexts(const Sheet& sheet) {
  return OperationTextsOf(sheet.quotients, &Quotient::dividend, &Quotient::divisor,
                          &Quotient::quotient);
}

std::string SheetLabel(const Sheet& sheet) {
  return "Level " + std::to_string(sheet.level) + ", seed " + std::to_string(sheet.seed);
}

std::string JoinedList(const std::vector<std::string>& items) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += i + 1 == items.size() ? " and " : ", ";
    joined += items[i];
  }
  return joined;
}

std::string LevelsLabel(const std::vector<int>& levels) {
  std::vector<std::string> numbers;
  numbers.reserve(levels.size());
  for (int level : levels) numbers.push_back(std::to_string(level));
  return (levels.size() == 1 ? "Level " : "Levels ") + JoinedList(numbers);
}

std::string DateLine(std::string_view date) {
  return "Date " + std::string(date.empty() ? kDateBlank : date);
}

std::string SheetPosition(int index, int total) {
  return "Sheet " + std::to_string(index + 1) + " of " + std::to_string(total);
}

}  // namespace tovak::page
