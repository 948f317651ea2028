#include "run.h"

#include <cstdio>

#include "format_writer.h"
#include "options.h"
#include "output/output.h"
#include "pipeline/seeds.h"
#include "pipeline/sheet_source.h"
#include "pipeline/threaded_sheet_stream.h"
#include "usage.h"

namespace tovak::cli {
namespace {

void PrintError(const std::string& line) { std::fprintf(stderr, "tovak: %s\n", line.c_str()); }

// Help or version text, or one line saying why it could not be written.
int PrintToStandardOutput(std::string_view text) {
  Output output;
  if (output.Open(std::nullopt, false) && output.Write(text) && output.Commit()) return kExitOk;
  PrintError(output.error());
  return kExitOutputFailed;
}

// Every sheet made (on --jobs threads) and written in seed order, each passed
// on as soon as it and all before it are made; false with `error` set once
// the output or the format fails.
bool WriteSheets(const Options& options, Output& output, std::string& error) {
  const uint32_t first_seed = FirstSeed(options.seed);
  // The printed formats and the terminal show the seed on every sheet; a
  // program reading text or JSON has it on standard error too, where it
  // does not mix with the sheets.
  if (!options.seed && (options.format == Format::kText || options.format == Format::kJson)) {
    std::fprintf(stderr, "tovak: seed %u\n", static_cast<unsigned>(first_seed));
  }
  const auto writer =
      WriterForRun(options, [&](std::string_view piece) { return output.Write(piece); });
  const LevelSheetSource source(options.levels, first_seed, options.count, writer->content());
  const int jobs = options.jobs ? *options.jobs : DefaultJobs();
  if (StreamSheetsOnThreads(source, *writer, [&] { return output.Flush(); }, jobs)) return true;
  error = output.error().empty() ? writer->error() : output.error();
  return false;
}

}  // namespace

int RunTool(const std::vector<std::string>& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  switch (parsed.action) {
    case Action::kHelp:
      return PrintToStandardOutput(HelpText());
    case Action::kVersion:
      return PrintToStandardOutput(VersionText());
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
  std::string error;
  if (!WriteSheets(options, output, error)) {
    PrintError(error);
    return kExitOutputFailed;
  }
  if (!output.Commit()) {
    PrintError(output.error());
    return kExitOutputFailed;
  }
  return kExitOk;
}

}  // namespace tovak::cli
