#include "run.h"

#include <unistd.h>

#include <cstdio>

#include "environment_language.h"
#include "format_writer.h"
#include "options.h"
#include "output/output.h"
#include "output/reprint_command.h"
#include "pipeline/seeds.h"
#include "pipeline/sheet_source.h"
#include "pipeline/threaded_sheet_stream.h"
#include "run_preparation.h"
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

// The first seed a text or JSON run chose, before its lines: on standard
// error, where it does not mix with them.
void ReportChosenSeed(uint32_t first_seed) {
  std::fprintf(stderr, "tovak: seed %u\n", static_cast<unsigned>(first_seed));
}

// The seeds a printed run chose, once its document is written: they are on
// its pages, but the teacher who prints the keys apart later should not have
// to open the document to read them.
void ReportPrintedSeeds(const Options& options, uint32_t first_seed) {
  const int total = options.total();
  std::string seeds = "seed " + std::to_string(first_seed);
  if (total > 1) {
    seeds = "seeds " + std::to_string(first_seed) + " to " +
            std::to_string(SeedAt(first_seed, total - 1));
  }
  const char* keys = total > 1 ? "their keys alone" : "its key alone";
  std::fprintf(stderr, "tovak: %s; %s: %s\n", seeds.c_str(), keys,
               KeysCommand(options, first_seed).c_str());
}

bool IsPrinted(Format format) { return format == Format::kHtml || format == Format::kPdf; }

// Every sheet made (on --jobs threads) and written in seed order, each passed
// on as soon as it and all before it are made; false with `error` set once
// the output or the format fails.
bool WriteSheets(const Options& options, uint32_t first_seed, Output& output, std::string& error) {
  if (!options.seed && (options.format == Format::kText || options.format == Format::kJson)) {
    ReportChosenSeed(first_seed);
  }
  const auto writer =
      WriterForRun(options, [&](std::string_view piece) { return output.Write(piece); });
  std::vector<LevelSheetSource::Group> groups;
  for (const page::ClassSheets& group : options.Classes()) {
    groups.push_back({group.level, group.count});
  }
  const LevelSheetSource source(std::move(groups), first_seed, writer->content());
  const int jobs = options.jobs ? *options.jobs : DefaultJobs();
  if (StreamSheetsOnThreads(
          source, *writer, [&] { return output.Flush(); }, jobs))
    return true;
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

  Options options = parsed.options;
  if (options.lang.empty()) {
    options.lang = LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
  }
  if (const std::string problem = PrepareRun(options); !problem.empty()) {
    PrintError(problem);
    return kExitUsage;
  }
  // A PDF's bytes would garble the terminal: refused, as compressors do.
  if (options.format == Format::kPdf && !options.output && isatty(STDOUT_FILENO) == 1) {
    PrintError("a PDF is not written to a terminal: name a file with -o FILE");
    return kExitOutputFailed;
  }
  Output output;
  if (!output.Open(options.output, options.force)) {
    PrintError(output.error());
    return kExitOutputFailed;
  }
  std::string error;
  const uint32_t first_seed = FirstSeed(options.seed);
  if (!WriteSheets(options, first_seed, output, error)) {
    PrintError(error);
    return kExitOutputFailed;
  }
  if (!output.Commit()) {
    PrintError(output.error());
    return kExitOutputFailed;
  }
  if (!options.seed && IsPrinted(options.format)) ReportPrintedSeeds(options, first_seed);
  return kExitOk;
}

}  // namespace tovak::cli
