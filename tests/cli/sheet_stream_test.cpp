// The run's pipeline: every format writes each sheet before the next one is
// made, in seed order, and ends with what only the whole run allows (the
// keys); the sheets come from the library by seed, consecutive across the
// wrap.
#include "pipeline/sheet_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "format_writer.h"
#include "formats/json_format.h"
#include "made_sheets.h"
#include "pdf/pdf_format.h"
#include "pipeline/seeds.h"
#include "record_fixtures.h"
#include "run_options.h"

#ifndef TOVAK_GOLDEN_DIR
#error "TOVAK_GOLDEN_DIR must name the folder of golden sheets"
#endif

namespace tovak::cli {
namespace {

std::string GoldenText(int level, uint32_t seed) {
  return page::testing::ReadTextFile(std::string(TOVAK_GOLDEN_DIR) + "/L" + std::to_string(level) +
                                     "_S" + std::to_string(seed) + ".txt");
}

constexpr int kLevel = 5;  // chains, products and quotients, all of them keyed

Sheet GoldenSheet(int level, uint32_t seed) {
  return read_sheet(page::testing::RecordFromText(GoldenText(level, seed)), seed);
}

// Golden sheets of seeds 1, 2, 3... in the form `content` asks for, noting in
// `log` when each is made.
constexpr int kGoldenSeeds = 20;

class LoggingSource final : public SheetSource {
 public:
  LoggingSource(int count, std::vector<std::string>& log, SheetContent content)
      : count_(count), log_(log), content_(content) {}
  int count() const override { return count_; }
  MadeSheet Make(int index) const override {
    log_.push_back("make " + std::to_string(index));
    // The golden sheets' seeds, again from the first after the last.
    const auto seed = static_cast<uint32_t>(index % kGoldenSeeds + 1);
    if (content_ == SheetContent::kLibraryText) return GoldenText(kLevel, seed);
    return GoldenSheet(kLevel, seed);
  }

 private:
  int count_;
  std::vector<std::string>& log_;
  SheetContent content_;
};

struct FormatCase {
  Format format;
  // What marks sheet `seed`'s own output.
  std::string (*marker)(uint32_t seed);
};

const FormatCase kFormats[] = {
    {Format::kText, [](uint32_t seed) { return GoldenText(kLevel, seed); }},
    {Format::kJson, [](uint32_t seed) { return "\"seed\":" + std::to_string(seed) + ","; }},
    {Format::kTerminal, [](uint32_t seed) { return "worksheet, seed " + std::to_string(seed); }},
    {Format::kHtml, [](uint32_t seed) { return "data-seed=\"" + std::to_string(seed) + "\""; }},
};

TEST(SheetStream, EachSheetIsWrittenBeforeTheNextIsMade) {
  constexpr int kCount = 4;
  for (const FormatCase& c : kFormats) {
    std::vector<std::string> log;
    std::string output;
    const auto writer =
        WriterForRun(testing::RunOptions(c.format, kCount), [&](std::string_view piece) {
          log.push_back("write " + std::string(piece));
          output += piece;
          return true;
        });
    const LoggingSource source(kCount, log, writer->content());
    int sheets_written = 0;
    ASSERT_TRUE(StreamSheets(source, *writer, [&] {
      ++sheets_written;
      return true;
    }));
    EXPECT_EQ(sheets_written, kCount);

    // Where each sheet is made and where its output first appears.
    for (int i = 0; i < kCount; ++i) {
      const auto at = [&](auto match) {
        for (size_t e = 0; e < log.size(); ++e) {
          if (match(log[e])) return static_cast<int>(e);
        }
        return -1;
      };
      const int made = at([&](const std::string& e) { return e == "make " + std::to_string(i); });
      const std::string marker = c.marker(static_cast<uint32_t>(i + 1));
      const int written = at([&](const std::string& e) {
        return e.rfind("write ", 0) == 0 && e.find(marker) != std::string::npos;
      });
      const int next_made =
          at([&](const std::string& e) { return e == "make " + std::to_string(i + 1); });
      ASSERT_GE(made, 0);
      EXPECT_GT(written, made) << "format " << static_cast<int>(c.format) << " sheet " << i;
      if (i + 1 < kCount) {
        EXPECT_LT(written, next_made) << "format " << static_cast<int>(c.format) << " sheet " << i;
      }
    }

    // Streamed, the output is what the whole run at once gives.
    std::vector<Sheet> sheets;
    for (int i = 0; i < kCount; ++i) sheets.push_back(GoldenSheet(kLevel, i + 1u));
    switch (c.format) {
      case Format::kText: {
        std::string lines;
        for (int i = 0; i < kCount; ++i) lines += GoldenText(kLevel, i + 1u) + "\n";
        EXPECT_EQ(output, lines);
        break;
      }
      case Format::kJson: {
        std::string lines;
        for (const Sheet& sheet : sheets) lines += page::FormatJsonLine(sheet);
        EXPECT_EQ(output, lines);
        break;
      }
      case Format::kTerminal:
      case Format::kHtml: {
        std::string whole;
        const auto at_once =
            WriterForRun(testing::RunOptions(c.format, kCount), [&](std::string_view piece) {
              whole += piece;
              return true;
            });
        ASSERT_TRUE(page::testing::WriteMadeSheets(sheets, *at_once));
        EXPECT_EQ(output, whole);
        break;
      }
      case Format::kPdf:
        break;  // compressed pages: see PdfStream below
    }
  }
}

// The PDF's pages go out a batch at a time: the PDF of a long run arrives
// while the run goes on.
TEST(SheetStream, PdfPagesGoOutAsTheirBatchesAreMade) {
  constexpr int kBatch = page::kFewestPagesInPart;
  constexpr int kCount = 2 * kBatch + 3;
  std::vector<std::string> log;
  std::string output;
  const auto writer =
      WriterForRun(testing::RunOptions(Format::kPdf, kCount), [&](std::string_view piece) {
        if (log.empty() || log.back() != "write") log.push_back("write");
        output += piece;
        return true;
      });
  ASSERT_EQ(writer->batch_size(), kBatch);
  const LoggingSource source(kCount, log, writer->content());
  ASSERT_TRUE(StreamSheets(source, *writer, [] { return true; }));
  for (int i = 0; i + 1 < kCount; ++i) {
    const auto made = std::find(log.begin(), log.end(), "make " + std::to_string(i));
    const auto next = std::find(log.begin(), log.end(), "make " + std::to_string(i + 1));
    ASSERT_NE(made, log.end());
    const bool written = std::find(made, next, "write") != next;
    EXPECT_EQ(written, (i + 1) % kBatch == 0) << "sheet " << i;
  }
  EXPECT_EQ(output.rfind("%PDF-", 0), 0u);
  EXPECT_NE(output.find("%%EOF"), std::string::npos);

  // An output that fails stops the run at the end of a batch.
  log.clear();
  const auto failing = WriterForRun(testing::RunOptions(Format::kPdf, kCount),
                                    [](std::string_view) { return false; });
  EXPECT_FALSE(
      StreamSheets(LoggingSource(kCount, log, failing->content()), *failing, [] { return true; }));
  EXPECT_EQ(log.size(), static_cast<std::size_t>(kBatch));
}

TEST(SheetStream, StopsMakingSheetsOnceTheOutputFails) {
  for (const FormatCase& c : kFormats) {
    std::vector<std::string> log;
    int pieces = 0;
    const auto writer = WriterForRun(testing::RunOptions(c.format, 5), [&](std::string_view) {
      return ++pieces < 2;  // the second piece fails
    });
    const LoggingSource source(5, log, writer->content());
    EXPECT_FALSE(StreamSheets(source, *writer, [] { return true; }));
    EXPECT_LE(log.size(), 2u) << "format " << static_cast<int>(c.format);
    EXPECT_EQ(pieces, 2) << "format " << static_cast<int>(c.format);
  }
  // A failed flush after a sheet stops the run as well.
  std::vector<std::string> log;
  const auto writer =
      WriterForRun(testing::RunOptions(Format::kJson, 5), [](std::string_view) { return true; });
  EXPECT_FALSE(
      StreamSheets(LoggingSource(5, log, writer->content()), *writer, [] { return false; }));
  EXPECT_EQ(log, std::vector<std::string>{"make 0"});
}

TEST(LevelSheetSource, MakesTheLibrarysSheetOfEachSeedInTheAskedForForm) {
  const LevelSheetSource texts({10}, 5, 3, SheetContent::kLibraryText);
  const LevelSheetSource records({10}, 5, 3, SheetContent::kRecord);
  ASSERT_EQ(texts.count(), 3);
  for (int i = 0; i < 3; ++i) {
    const uint32_t seed = 5u + static_cast<uint32_t>(i);
    const MadeSheet text = texts.Make(i);
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    EXPECT_EQ(std::get<std::string>(text), GoldenText(10, seed));
    const MadeSheet record = records.Make(i);
    ASSERT_TRUE(std::holds_alternative<Sheet>(record));
    EXPECT_EQ(std::get<Sheet>(record).seed, seed);
    EXPECT_EQ(page::FormatJsonLine(std::get<Sheet>(record)),
              page::FormatJsonLine(GoldenSheet(10, seed)));
  }
  // Out of order, a sheet is the same sheet.
  EXPECT_EQ(std::get<std::string>(texts.Make(2)), GoldenText(10, 7));
}

TEST(Seeds, SeedAtCountsOneByOneSkippingZeroAcrossTheWrap) {
  const auto next = [](uint32_t seed) { return seed == 4294967295u ? 1u : seed + 1; };
  for (uint32_t first : {1u, 5u, 4294967290u, 4294967295u}) {
    uint32_t seed = first;
    for (int index = 0; index < 20; ++index, seed = next(seed)) {
      EXPECT_EQ(SeedAt(first, index), seed) << first << " + " << index;
      EXPECT_NE(seed, 0u);
    }
  }
  EXPECT_EQ(SeedAt(4294967295u, 1), 1u);
  EXPECT_EQ(SeedAt(1u, 9999), 10000u);
}

}  // namespace
}  // namespace tovak::cli
