#include "sheet_texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "layout/font_metrics.h"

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

namespace {

constexpr double kLetterEm = 0.62;     // a letter of DejaVu Sans, about
constexpr double kUnderscoreEm = 0.5;  // "_" in DejaVu Sans

// "Label ____" with as many fewer blanks as the translated label is wider
// than the English one, and never fewer than half of them.
std::string PupilLine(std::string_view english, std::string_view blanks, const PageLocale& locale) {
  const std::string label = locale.Tr(english);
  const double extra_em = LabelWidthEm(label, kLetterEm) - LabelWidthEm(english, kLetterEm);
  const auto fewer = static_cast<long>(std::ceil(extra_em / kUnderscoreEm));
  const auto count = static_cast<long>(blanks.size());
  return label + " " +
         std::string(static_cast<size_t>(std::clamp(count - fewer, count / 2, count)), '_');
}

}  // namespace

std::string DateLine(std::string_view date, const PageLocale& locale) {
  // TRANSLATORS: Before the date, or the line for it.
  if (date.empty()) return PupilLine(Label("Date"), kDateBlank, locale);
  return locale.Tr("Date") + " " + LocalizedDigits(date, locale.symbols());
}

std::string NameLine(const PageLocale& locale) {
  // TRANSLATORS: Before the line where the pupil writes their name.
  return PupilLine(Label("Name"), kNameLine.substr(kNameLine.find('_')), locale);
}

std::string TimeLine(const PageLocale& locale) {
  // TRANSLATORS: Before the line for the time the pupil took.
  return PupilLine(Label("Time"), kTimeLine.substr(kTimeLine.find('_')), locale);
}

std::string RoundingInstruction(const PageLocale& locale) {
  // TRANSLATORS: Instruction for the pupil; {1} to {4} are the examples 0.125, 0.13, 0.124 and
  // 0.12, printed as your language writes them.
  return locale.Tr("Round decimal answers to two places, a half up: {1} is {2}, {3} is {4}.",
                   {locale.Number("0.125"), locale.Number("0.13"), locale.Number("0.124"),
                    locale.Number("0.12")});
}

std::string SheetPosition(int index, int total, const PageLocale& locale) {
  // TRANSLATORS: Which sheet of a set of {2} this is.
  return locale.Tr("Sheet {1} of {2}", {locale.Count(index + 1), locale.Count(total)});
}

}  // namespace tovak::page
