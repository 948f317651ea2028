/*
 * Collects the printed texts of a worksheet's questions into lists, leaving layout to the caller.
 * Lists follow the record's order, so entry i of the operands and answers belongs to the same
 * question. Chain texts are returned as views, not copies, so the characters behind them must
 * outlive the result.
 */
#include "sheet_texts.h"

namespace tovak::cli {
namespace {

using NumberField = char[TOVAK_NUMBER_TEXT_SIZE];

// The operands and answer of each question, named by their fields.
template <typename Question>
OperationTexts OperationTextsOf(std::span<const Question> questions, NumberField Question::*left,
                                NumberField Question::*right, NumberField Question::*answer) {
  OperationTexts texts;
  // The member pointers choose the fields, so one loop serves both products and quotients and
  // keeps the three lists equally long.
  for (const Question& q : questions) {
    texts.lefts.push_back(FieldText(q.*left));
    texts.rights.push_back(FieldText(q.*right));
    texts.answers.push_back(FieldText(q.*answer));
  }
  return texts;
}

}  // namespace

std::vector<std::vector<std::string_view>> ChainTermTexts(const Worksheet& record) {
  std::vector<std::vector<std::string_view>> chains;
  for (const ChainQuestion& chain : Chains(record)) {
    // This reference holds only until the next emplace_back, which may move the lists; each pass
    // takes a new one.
    std::vector<std::string_view>& terms = chains.emplace_back();
    for (const auto& term : Terms(chain)) terms.push_back(FieldText(term));
  }
  return chains;
}

std::vector<std::string_view> ChainAnswerTexts(const Worksheet& record) {
  std::vector<std::string_view> answers;
  for (const ChainQuestion& chain : Chains(record)) answers.push_back(FieldText(chain.answer));
  return answers;
}

OperationTexts ProductTexts(const Worksheet& record) {
  return OperationTextsOf(Products(record), &ProductQuestion::multiplicand,
                          &ProductQuestion::multiplier, &ProductQuestion::product);
}

OperationTexts QuotientTexts(const Worksheet& record) {
  return OperationTextsOf(Quotients(record), &QuotientQuestion::dividend,
                          &QuotientQuestion::divisor, &QuotientQuestion::quotient);
}

std::string SheetLabel(const Sheet& sheet) {
  return "Level " + std::to_string(sheet.record.level) + ", seed " + std::to_string(sheet.seed);
}

}  // namespace tovak::cli
