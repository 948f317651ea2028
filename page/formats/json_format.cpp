#include "formats/json_format.h"

#include <nlohmann/json.hpp>

namespace tovak::page {
namespace {

// Members in the schema's order, as every host writes them.
using Json = nlohmann::ordered_json;

// {"text": "4,742", "value": 4742}: a whole number's value is a JSON integer,
// a decimal's the double nearest its text. A text that reads as no number
// (never one the library wrote) has the value null.
Json NumberJson(const Number& number) {
  Json json;
  json["text"] = number.text();
  if (!number.has_value()) {
    json["value"] = nullptr;
  } else if (number.places() == 0) {
    json["value"] = number.scaled();
  } else {
    json["value"] = number.to_double();
  }
  return json;
}

// The answer of a product or quotient; a rounded one also carries which way
// and the exact value, as a fraction in lowest terms and its nearest double.
template <typename Question>
Json AnswerJson(const Question& question, const Number& answer) {
  Json json = NumberJson(answer);
  if (question.rounded != Rounded::no) {
    json["rounded"] = to_string(question.rounded);
    json["exact"] = {{"numerator", question.exact.numerator},
                     {"denominator", question.exact.denominator},
                     {"value", question.exact.to_double()}};
  }
  return json;
}

Json SheetJson(const Sheet& sheet) {
  Json json;
  json["schema"] = kJsonSchema;
  json["level"] = sheet.level;
  json["seed"] = sheet.seed;
  Json& chains = json["chains"] = Json::array();
  for (const Chain& chain : sheet.chains) {
    Json terms = Json::array();
    for (const Number& term : chain.terms) terms.push_back(NumberJson(term));
    chains.push_back({{"terms", std::move(terms)}, {"answer", NumberJson(chain.answer)}});
  }
  Json& products = json["products"] = Json::array();
  for (const Product& q : sheet.products) {
    products.push_back({{"multiplicand", NumberJson(q.multiplicand)},
                        {"multiplier", NumberJson(q.multiplier)},
                        {"product", AnswerJson(q, q.product)}});
  }
  Json& quotients = json["quotients"] = Json::array();
  for (const Quotient& q : sheet.quotients) {
    quotients.push_back({{"dividend", NumberJson(q.dividend)},
                         {"divisor", NumberJson(q.divisor)},
                         {"quotient", AnswerJson(q, q.quotient)}});
  }
  return json;
}

}  // namespace

std::string FormatJsonLine(const Sheet& sheet) {
  // Compact, ASCII only (anything else as \u escapes), and a byte that is not
  // UTF-8 shown as U+FFFD rather than failing the run.
  return SheetJson(sheet).dump(-1, ' ', true, Json::error_handler_t::replace) + "\n";
}

}  // namespace tovak::page
