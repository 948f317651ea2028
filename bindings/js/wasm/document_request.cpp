/*
 * Turns one JSON request into a finished document of sheets, through the same option, page and
 * writer code the command-line tool uses. The request is parsed into tool options, the language,
 * date and printed texts are checked, and only then are a writer and a source of sheets built and
 * run one sheet at a time. Failures come back as false with a reason in the error string. The
 * host's reprint function reports failure through a flag shared with the writing loop, because its
 * return value can only be a line of text.
 */
#include "document_request.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "formats/html_format.h"
#include "formats/json_format.h"
#include "host_reprint.h"
#include "layout/sheet_heading.h"
#include "locale/languages.h"
#include "locale/page_locale.h"
#include "options.h"
#include "output/message_quoting.h"
#include "page_options_for_run.h"
#include "pipeline/sheet_source.h"
#include "printed_texts_check.h"

namespace tovak::wasm {
namespace {

// The same JSON type as the page library writes with, so its code is shared.
using Json = nlohmann::ordered_json;

// A null member, or one of another type, counts as absent here. Json::value() falls back only when
// the key is missing and throws on a null, so members that may be null are read through this
// function.
std::optional<std::string> OptionalText(const Json& json, const char* name) {
  const auto member = json.find(name);
  if (member == json.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

// The tool's options for the request; false when a member is missing.
bool ToolOptionsOf(const Json& json, cli::Options& options) {
  options.format = json.value("format", "") == "json" ? cli::Format::kJson : cli::Format::kHtml;
  options.seed = json.value<uint32_t>("seed", 0);
  options.count = json.value("count", 1);
  const std::string key = json.value("key", "after");
  options.key = key == "none"   ? cli::KeyMode::kNone
                : key == "only" ? cli::KeyMode::kOnly
                                : cli::KeyMode::kAfter;
  if (const auto paper = OptionalText(json, "paper")) {
    options.paper = *paper == "letter" ? cli::Paper::kLetter : cli::Paper::kA4;
  }
  options.title = OptionalText(json, "title");
  options.date = OptionalText(json, "date");
  const std::string digits = OptionalText(json, "digits").value_or("");
  options.digits = digits == "latin"    ? page::Digits::kLatin
                   : digits == "native" ? page::Digits::kNative
                                        : page::Digits::kLanguage;
  if (const auto levels = json.find("levels"); levels != json.end() && levels->is_array()) {
    options.levels = levels->get<std::vector<int>>();
  }
  if (const auto classes = json.find("classes"); classes != json.end() && classes->is_array()) {
    for (const Json& group : *classes) {
      options.classes.push_back(
          {group.value("title", ""), group.value("level", 0), group.value("count", 0)});
    }
  }
  // Seed 0 doubles as "no seed given", since that is the default used above. An empty levels array
  // without classes is refused as well.
  return *options.seed != 0 && (!options.levels.empty() || !options.classes.empty());
}

// The host's line for each sheet, refused when it cannot fit the page's
// foot; a failed host call leaves `error` empty.
page::ReprintLine HostReprint(const page::PageLocale& locale, bool& failed, std::string& error) {
  // The lambda holds references, so the locale, the flag and the error string must outlive the
  // writer that ends up owning it.
  return [&locale, &failed, &error](int level, uint32_t seed, const std::string& title) {
    if (failed) return std::string();
    char* line = tovak_host_reprint_line(level, seed, title.c_str());
    // Set before the checks and cleared only at the end, so each early return leaves the failure
    // recorded and later sheets no longer call the host.
    failed = true;
    if (line == nullptr) return std::string();
    std::string text(line);
    std::free(line);
    if (!page::ReprintFits(text, locale)) {
      error = "the reprint line " + cli::QuotedForMessage(text) +
              " is too long to print at the foot of a sheet";
      return std::string();
    }
    failed = false;
    return text;
  };
}

}  // namespace

bool WriteDocument(std::string_view request, std::string& out, std::string& error) {
  // With exceptions off, bad JSON yields a discarded value. The tests below stop at the first that
  // holds, so members are looked up only in a real object.
  const Json json = Json::parse(request, nullptr, /*allow_exceptions=*/false);
  cli::Options options;
  if (json.is_discarded() || !json.is_object() || !ToolOptionsOf(json, options)) {
    error = "the document request lacks a format, levels or classes, or a seed";
    return false;
  }
  // The pages' language: English unless the host names one (a host has no
  // environment to take it from, as the tool does).
  if (const auto lang = OptionalText(json, "lang")) {
    const page::Language* language = page::MatchLanguage(*lang);
    if (language == nullptr) {
      error = "unknown language " + cli::QuotedForMessage(*lang) + "; the languages are " +
              page::LanguageList();
      return false;
    }
    options.lang = language->code;
  }
  if (options.date && !cli::ParseDate(*options.date)) {
    error = "date must be a day written YYYY-MM-DD, not " + cli::QuotedForMessage(*options.date);
    return false;
  }
  if (options.format == cli::Format::kHtml) {
    error = cli::CheckPrintedTexts(options);
    if (!error.empty()) return false;
  }

  page::PageOptions pages = cli::PageOptionsForRun(options);
  const page::PageLocale locale = page::LocaleOf(options.lang, options.digits);
  bool host_failed = false;
  const bool tool_reprint = json.value("reprint", "tool") != "host";
  if (!tool_reprint) pages.reprint = HostReprint(locale, host_failed, error);
  // The tool's own words, unless the host has its own line or words.
  if (const auto note = OptionalText(json, "note")) {
    // An empty note still counts as given, so it blanks the words even when the tool's reprint
    // line is kept.
    pages.screen_note = *note;
  } else if (!tool_reprint) {
    pages.screen_note.clear();
  }

  // From here on a failure can leave part of a document in `out`, so callers may use it only after
  // true.
  out.clear();
  const page::WritePiece write = [&out](std::string_view piece) {
    out.append(piece);
    return true;
  };
  std::unique_ptr<page::SheetWriter> writer;
  if (options.format == cli::Format::kHtml) {
    writer = std::make_unique<page::HtmlWriter>(std::move(pages), write);
  } else {
    // The JSON writer is handed no page options, so the host's reprint function is not called for
    // this format.
    writer = std::make_unique<page::JsonLineWriter>(write);
  }
  // The tool's run of seeds: class after class, on consecutive seeds.
  std::vector<cli::LevelSheetSource::Group> groups;
  for (const page::ClassSheets& group : options.Classes()) {
    groups.push_back({group.level, group.count});
  }
  // The writer has to exist first, because the source is told what content it needs.
  const cli::LevelSheetSource source(std::move(groups), *options.seed, writer->content());
  for (int i = 0; i < source.count(); ++i) {
    // The flag is tested even after a successful write, since a failed reprint call looks to the
    // writer like an empty line. The writer's error is copied only if the host did not fail, which
    // keeps the reprint reason, or its deliberate emptiness.
    if (!writer->WriteSheet(i, source.Make(i)) || host_failed) {
      if (!host_failed) error = writer->error();
      return false;
    }
  }
  if (!writer->Finish() || host_failed) {
    if (!host_failed) error = writer->error();
    return false;
  }
  return true;
}

}  // namespace tovak::wasm
