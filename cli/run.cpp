#include "run.h"

#include <cstdio>
#include <span>

#include "html_format.h"
#include "json_format.h"
#include "options.h"
#include "output.h"
#include "seeds.h"
#include "sheet.h"
#include "terminal_format.h"
#include "tovak/tovak.h"
#include "usage.h"

namespace tovak::cli {
namespace {

void PrintError(const std::string& line) { std::fprintf(stderr, "tovak: %s\n", line.c_str()); }

Sheet MakeSheet(int level, uint32_t seed) {
  Sheet sheet;
  sheet.seed = seed;
  GetLevelWithSeed(&sheet.record, level, static_cast<int>(static_cast<int32_t>(seed)));
  return sheet;
}

std::vector<Sheet> MakeSheets(const Options& options) {
  std::vector<Sheet> sheets;
  sheets.reserve(static_cast<size_t>(options.count));
  uint32_t seed = FirstSeed(options.seed);
  for (int i = 0; i < options.count; ++i, seed = NextSeed(seed)) {
    sheets.push_back(MakeSheet(options.level, seed));
  }
  return sheets;
}

// Writes every sheet; false once the output fails.
bool WriteSheets(const Options& options, Output& output) {
  if (options.format == Format::kText) {
    uint32_t seed = FirstSeed(options.seed);
    char text[TOVAK_TEXT_BUFFER_SIZE];
    for (int i = 0; i < options.count; ++i, seed = NextSeed(seed)) {
      GetLevelToStringWithSeed(options.level, text, static_cast<int>(static_cast<int32_t>(seed)));
      text[TOVAK_TEXT_BUFFER_SIZE - 1] = '\0';
      if (!output.Write(text) || !output.Write("\n")) return false;
    }
    return true;
  }

  const std::vector<Sheet> sheets = MakeSheets(options);
  const std::span<const Sheet> all(sheets);
  const auto write = [&](std::string_view piece) { return output.Write(piece); };
  switch (options.format) {
    case Format::kJson:
      for (const Sheet& sheet : sheets) {
        if (!output.Write(FormatJsonLine(sheet))) return false;
      }
      return true;
    case Format::kTerminal:
      return WriteTerminalDocument(all, options.key, write);
    case Format::kHtml:
      return WriteHtmlDocument(all, options.key, write);
    case Format::kText:
      break;
  }
  return true;
}

}  // namespace

int RunTool(const std::vector<std::string>& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  switch (parsed.action) {
    case Action::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? kExitOk : kExitOutputFailed;
    case Action::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? kExitOk : kExitOutputFailed;
    case Action::kUsageError:
      PrintError(parsed.error);
      std::fputs(UsageText().c_str(), stderr);
      return kExitUsage;
    case Action::kRun:
      break;
  }

  const Options& options = parsed.options;
  Output output;
  if (!output.Open(options.output, options.force)) {
    PrintError(output.error());
    return kExitOutputFailed;
  }
  if (!WriteSheets(options, output) || !output.Commit()) {
    PrintError(output.error());
    return kExitOutputFailed;
  }
  return kExitOk;
}

}  // namespace tovak::cli
