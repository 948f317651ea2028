// The WebAssembly module's exports: a few calls shaped for the JavaScript
// package, over the four C functions and the page library. Results live in
// the module's memory until the next call, which is all a single-threaded
// caller that copies them out at once needs.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "document_request.h"
#include "formats/json_format.h"
#include "locale/languages.h"
#include "tovak/tovak.h"
#include "tovak/tovak.hpp"

#define TOVAK_WASM_EXPORT extern "C" __attribute__((used, visibility("default")))

namespace {

Worksheet record_result;
std::string text_result;

// The package checks every argument first; the module refuses a level it
// would otherwise turn into level 1, so that no caller gets another level.
bool IsSheet(int level, int seed) { return level >= 1 && level <= 10 && seed != 0; }

// A string result: its bytes stay in text_result, its length is asked apart.
const char* TextResult(std::string text) {
  text_result = std::move(text);
  return text_result.c_str();
}

}  // namespace

// The record of `level` made from `seed`, or null for a level outside 1 to
// 10 or the seed 0 (the clock).
TOVAK_WASM_EXPORT const Worksheet* tovak_wasm_record(int level, int seed) {
  if (!IsSheet(level, seed)) return nullptr;
  GetLevelWithSeed(&record_result, level, seed);
  return &record_result;
}

// The same sheet in the library's text form.
TOVAK_WASM_EXPORT const char* tovak_wasm_text(int level, int seed) {
  if (!IsSheet(level, seed)) return nullptr;
  char buffer[TOVAK_TEXT_BUFFER_SIZE];
  GetLevelToStringWithSeed(level, buffer, seed);
  return TextResult(buffer);
}

// The same sheet as one line of JSON (schema 1), newline included.
TOVAK_WASM_EXPORT const char* tovak_wasm_json(int level, int seed) {
  if (!IsSheet(level, seed)) return nullptr;
  return TextResult(
      tovak::page::FormatJsonLine(tovak::generate(level, static_cast<uint32_t>(seed))));
}

// A document of many sheets (document_request.h) from the UTF-8 request of
// `size` bytes at `request`. Null when it cannot be written, the reason then
// being the string result (empty when the host's reprint function failed).
TOVAK_WASM_EXPORT const char* tovak_wasm_document(const char* request, int size) {
  std::string document;
  std::string error;
  if (!tovak::wasm::WriteDocument({request, static_cast<size_t>(size)}, document, error)) {
    TextResult(std::move(error));
    return nullptr;
  }
  return TextResult(std::move(document));
}

// The last string result again: the reason a document could not be written.
TOVAK_WASM_EXPORT const char* tovak_wasm_last_result() { return text_result.c_str(); }

// Bytes of the last string result, without its closing NUL.
TOVAK_WASM_EXPORT int tovak_wasm_result_length() { return static_cast<int>(text_result.size()); }

// "0.1.0", as a string result.
TOVAK_WASM_EXPORT const char* tovak_wasm_version() { return TextResult(TOVAK_VERSION_STRING); }

// The languages pages print in, English first: a JSON array of
// {"code", "name", "rightToLeft"}, as a string result.
TOVAK_WASM_EXPORT const char* tovak_wasm_languages() {
  nlohmann::json list = nlohmann::json::array();
  for (const tovak::page::Language& language : tovak::page::Languages()) {
    list.push_back({{"code", language.code},
                    {"name", language.name},
                    {"rightToLeft", language.right_to_left}});
  }
  return TextResult(list.dump());
}
