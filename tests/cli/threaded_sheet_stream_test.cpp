// Sheets made on several threads reach the writer in order, whatever order
// they are finished in, and the threads stop taking sheets once the output
// fails; the library's sheets come out the same as with one thread.
#include "pipeline/threaded_sheet_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "format_writer.h"
#include "options.h"
#include "pipeline/sheet_stream.h"
#include "run_options.h"

namespace tovak::cli {
namespace {

// Sheet i reads "sheet i"; early sheets take longest, so with several
// threads later sheets are finished first.
class SlowFirstSource final : public SheetSource {
 public:
  explicit SlowFirstSource(int count) : count_(count) {}
  int count() const override { return count_; }
  MadeSheet Make(int index) const override {
    ++made_;
    std::this_thread::sleep_for(std::chrono::microseconds(200 * ((count_ - index) % 7)));
    return "sheet " + std::to_string(index);
  }
  int made() const { return made_; }

 private:
  int count_;
  mutable std::atomic<int> made_{0};
};

// Notes every sheet and the finish; fails at sheet `fail_at` if given.
class RecordingWriter final : public SheetWriter {
 public:
  explicit RecordingWriter(int fail_at = -1) : fail_at_(fail_at) {}
  bool WriteSheet(int index, const MadeSheet& made) override {
    if (index == fail_at_) return false;
    log.push_back(std::to_string(index) + ":" + std::get<std::string>(made));
    return true;
  }
  bool Finish() override {
    log.push_back("finish");
    return true;
  }
  std::vector<std::string> log;

 private:
  int fail_at_;
};

TEST(ThreadedSheetStream, SheetsReachTheWriterInOrderThenTheFinish) {
  constexpr int kCount = 60;
  for (int jobs : {1, 2, 4, 9, 100}) {
    const SlowFirstSource source(kCount);
    RecordingWriter writer;
    int flushes = 0;
    ASSERT_TRUE(StreamSheetsOnThreads(
        source, writer, [&] { return ++flushes > 0; }, jobs));
    ASSERT_EQ(writer.log.size(), kCount + 1u) << jobs;
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(writer.log[i], std::to_string(i) + ":sheet " + std::to_string(i)) << jobs;
    }
    EXPECT_EQ(writer.log.back(), "finish");
    EXPECT_EQ(flushes, kCount);
    EXPECT_EQ(source.made(), kCount) << "each sheet made once";
  }
}

TEST(ThreadedSheetStream, AFailedOutputStopsTheThreads) {
  constexpr int kCount = 5000;
  for (bool writer_fails : {true, false}) {
    const SlowFirstSource source(kCount);
    RecordingWriter writer(writer_fails ? 5 : -1);
    int flushes = 0;
    // Either the writer or the flush after sheet 5 fails.
    EXPECT_FALSE(StreamSheetsOnThreads(
        source, writer, [&] { return writer_fails || ++flushes <= 5; }, 4));
    EXPECT_TRUE(writer.log.empty() || writer.log.back() != "finish");
    // Sheets made are bounded by the ring ahead of the failed one (and one
    // more on each thread), not by the count.
    EXPECT_LE(source.made(), 6 + kMostWaitingSheets + 4);
  }
}

// A process or memory limit lets only `started` threads start.
ThreadStarter StartingAtMost(int started, int& tries) {
  return [started, &tries](std::vector<std::thread>& threads, std::function<void()> body) {
    ++tries;
    if (static_cast<int>(threads.size()) >= started) return false;
    return StartThread(threads, std::move(body));
  };
}

TEST(ThreadedSheetStream, ThreadsThatCannotStartLeaveTheRunToThoseThatDid) {
  constexpr int kCount = 40;
  for (int started : {0, 1, 3}) {
    const SlowFirstSource source(kCount);
    RecordingWriter writer;
    int tries = 0;
    ASSERT_TRUE(StreamSheetsOnThreads(
        source, writer, [] { return true; }, 8, StartingAtMost(started, tries)))
        << started;
    ASSERT_EQ(writer.log.size(), kCount + 1u) << started;
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(writer.log[i], std::to_string(i) + ":sheet " + std::to_string(i)) << started;
    }
    EXPECT_EQ(source.made(), kCount) << started;
    EXPECT_EQ(tries, started + 1) << "no thread is tried after the first that fails";
  }
}

// Sheet i reads "sheet i", but a thread other than the writer's runs out
// of memory at every `every`-th sheet it is given.
class ShortOfMemorySource final : public SheetSource {
 public:
  ShortOfMemorySource(int count, int every, std::thread::id writer)
      : count_(count), every_(every), writer_(writer) {}
  int count() const override { return count_; }
  MadeSheet Make(int index) const override {
    if (std::this_thread::get_id() != writer_ && index % every_ == 0) throw std::bad_alloc();
    return "sheet " + std::to_string(index);
  }

 private:
  int count_;
  int every_;
  std::thread::id writer_;
};

TEST(ThreadedSheetStream, AThreadShortOfMemoryLeavesItsSheetsToTheWriter) {
  constexpr int kCount = 50;
  // Every 7th: some threads stop early; every 1st: every thread stops at once.
  for (int every : {7, 1}) {
    const ShortOfMemorySource source(kCount, every, std::this_thread::get_id());
    RecordingWriter writer;
    ASSERT_TRUE(StreamSheetsOnThreads(
        source, writer, [] { return true; }, 4))
        << every;
    ASSERT_EQ(writer.log.size(), kCount + 1u) << every;
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(writer.log[i], std::to_string(i) + ":sheet " + std::to_string(i)) << every;
    }
  }
}

TEST(ThreadedSheetStream, LibrarySheetsMatchOneThreadForEveryFormat) {
  for (Format format : {Format::kText, Format::kJson, Format::kTerminal, Format::kHtml}) {
    std::string outputs[2];
    const int jobs[2] = {1, 4};
    for (int run = 0; run < 2; ++run) {
      const auto writer =
          WriterForRun(testing::RunOptions(format, 12), [&](std::string_view piece) {
            outputs[run] += piece;
            return true;
          });
      const LevelSheetSource source({7}, 4294967290u, 12, writer->content());
      ASSERT_TRUE(StreamSheetsOnThreads(
          source, *writer, [] { return true; }, jobs[run]));
    }
    EXPECT_FALSE(outputs[0].empty());
    EXPECT_EQ(outputs[0], outputs[1]) << static_cast<int>(format);
  }
}

// The PDF's pages are drawn in batches on the threads that make the sheets
// (the first batch, and the sheets of a thread that stops, on the writer's),
// its keys on the finish's threads: the document is the same on any number
// of threads, and a run of 1 to 3 batches with or without keys keeps every
// page in order.
TEST(ThreadedSheetStream, PdfIsTheSameOnAnyNumberOfThreads) {
  for (const int count : {5, 37}) {
    for (const KeyMode key : {KeyMode::kAfter, KeyMode::kNone}) {
      std::string outputs[3];
      const int jobs[3] = {1, 3, 8};
      for (int run = 0; run < 3; ++run) {
        const auto writer = WriterForRun(testing::RunOptions(Format::kPdf, count, key, 2),
                                         [&](std::string_view piece) {
                                           outputs[run] += piece;
                                           return true;
                                         });
        const LevelSheetSource source({2}, 77, count, writer->content());
        ASSERT_TRUE(StreamSheetsOnThreads(
            source, *writer, [] { return true; }, jobs[run]));
      }
      ASSERT_EQ(outputs[0].rfind("%PDF-", 0), 0u);
      EXPECT_EQ(outputs[0], outputs[1]) << count;
      EXPECT_EQ(outputs[0], outputs[2]) << count;
    }
  }
}

}  // namespace
}  // namespace tovak::cli
