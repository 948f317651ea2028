#include "document_request.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "format_writer.h"
#include "formats/html_format.h"
#include "formats/json_format.h"
#include "host_reprint.h"
#include "output/reprint_command.h"
#include "page_options.h"
#include "pipeline/sheet_source.h"

namespace tovak::wasm {
namespace {

// The same JSON type as the page library writes with, so its code is shared.
using Json = nlohmann::ordered_json;

std::optional<std::string> OptionalText(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// The host's line for one sheet; a failed host call leaves `failed` set and
// the line empty, and the document is given up after the sheet.
page::ReprintLine HostReprint(bool& failed) {
  return [&failed](int level, uint32_t seed) {
    char* line = tovak_host_reprint_line(level, seed);
    if (line == nullptr) {
      failed = true;
      return std::string();
    }
    std::string text(line);
    std::free(line);
    return text;
  };
}

}  // namespace

bool WriteDocument(std::string_view request, std::string& out, std::string& error) {
  const Json json = Json::parse(request, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    error = "the document request is not a JSON object";
    return false;
  }
  const std::string format = json.value("format", "");
  const std::vector<int> levels = json.value("levels", std::vector<int>{});
  const auto first_seed = json.value<uint32_t>("seed", 0);
  const int count = json.value("count", 0);
  if ((format != "html" && format != "json") || levels.empty() || first_seed == 0 || count < 1) {
    error = "the document request lacks a format, levels, a seed or a count";
    return false;
  }

  const std::string key = json.value("key", "after");
  page::PageOptions options;
  options.key = key == "none"   ? page::KeyMode::kNone
                : key == "only" ? page::KeyMode::kOnly
                                : page::KeyMode::kAfter;
  options.total = count * static_cast<int>(levels.size());
  if (const auto paper = OptionalText(json.value("paper", Json()))) {
    options.paper = *paper == "letter" ? page::Paper::kLetter : page::Paper::kA4;
  }
  options.title = OptionalText(json.value("title", Json()));
  bool host_failed = false;
  const bool tool_reprint = json.value("reprint", "tool") != "host";
  if (!tool_reprint) {
    options.reprint = HostReprint(host_failed);
  } else {
    // What the tool prints for the same run written to standard output.
    const cli::ReprintOptions reprint{cli::Format::kHtml, options.paper, options.title, {}};
    options.reprint = [reprint](int level, uint32_t seed) {
      return cli::ReprintCommand(reprint, level, seed);
    };
  }
  // The tool's own words unless the host has its own line, or words of its own.
  const auto note = OptionalText(json.value("note", Json()));
  options.screen_note = note ? *note : tool_reprint ? cli::kToolScreenNote : "";

  out.clear();
  const page::WritePiece write = [&out](std::string_view piece) {
    out.append(piece);
    return true;
  };
  std::unique_ptr<page::SheetWriter> writer;
  if (format == "html") {
    writer = std::make_unique<page::HtmlWriter>(std::move(options), write);
  } else {
    writer = std::make_unique<page::JsonLineWriter>(write);
  }
  const cli::LevelSheetSource source(levels, first_seed, count, writer->content());
  for (int i = 0; i < source.count(); ++i) {
    if (!writer->WriteSheet(i, source.Make(i)) || host_failed) {
      error = host_failed ? "" : writer->error();
      return false;
    }
  }
  if (!writer->Finish() || host_failed) {
    error = host_failed ? "" : writer->error();
    return false;
  }
  return true;
}

}  // namespace tovak::wasm
