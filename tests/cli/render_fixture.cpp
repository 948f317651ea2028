// Renders hand-made records the way the tool renders library records, for
// the browser tests: `tovak_render_fixture html|html-no-key|json|terminal SOURCE...`, where each
// SOURCE is "widest", "mixed" or the path of an encoded worksheet text. The
// sheets get seeds 1, 2, 3... in the order given.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "format_writer.h"
#include "made_sheets.h"
#include "record_fixtures.h"
#include "run_options.h"

int main(int argc, char** argv) {
  using namespace tovak::cli;
  namespace page = tovak::page;
  if (argc < 3) {
    std::cerr << "usage: tovak_render_fixture html|html-no-key|json|terminal SOURCE...\n";
    return 2;
  }
  const std::string format = argv[1];
  std::vector<tovak::Sheet> sheets;
  for (int i = 2; i < argc; ++i) {
    const std::string source = argv[i];
    const Worksheet record =
        source == "widest"  ? page::testing::WidestRecord()
        : source == "mixed" ? page::testing::MixedRecord()
                            : page::testing::RecordFromText(page::testing::ReadTextFile(source));
    sheets.push_back(tovak::read_sheet(record, static_cast<uint32_t>(i - 1)));
  }
  std::optional<Format> parsed = format == "html-no-key" ? Format::kHtml : ParseFormat(format);
  if (!parsed || *parsed == Format::kText) {
    std::cerr << "unknown format " << format << "\n";
    return 2;
  }
  const Options options =
      testing::RunOptions(*parsed, static_cast<int>(sheets.size()),
                          format == "html-no-key" ? KeyMode::kNone : KeyMode::kAfter);
  const auto writer = WriterForRun(options, [](std::string_view piece) {
    std::cout << piece;
    return std::cout.good();
  });
  tovak::page::testing::WriteMadeSheets(sheets, *writer);
  return std::cout.good() ? 0 : 1;
}
