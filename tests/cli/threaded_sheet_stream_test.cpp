// Sheets made on several threads reach the writer in order, whatever order
// they are finished in, and the threads stop taking sheets once the output
// fails; the library's sheets come out the same as with one thread.
#include "pipeline/threaded_sheet_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <span>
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

// Prepares sheets by batches of kBatch: each sheet's Prepare, then each
// whole batch's PrepareBatch, mark what reaches the writer.
class BatchingWriter final : public SheetWriter {
 public:
  static constexpr int kBatch = 8;
  int batch_size() const override { return kBatch; }
  void Prepare(int /*index*/, MadeSheet& made) const override {
    std::get<std::string>(made) += " prepared";
  }
  void PrepareBatch(int first, std::span<MadeSheet> made) const override {
    for (MadeSheet& sheet : made) {
      std::get<std::string>(sheet) +=
          " in batch " + std::to_string(first) + "+" + std::to_string(made.size());
    }
  }
  bool WriteSheet(int index, const MadeSheet& made) override {
    log.push_back(std::to_string(index) + ":" + std::get<std::string>(made));
    return true;
  }
  std::vector<std::string> log;
};

// Sheet i reads "sheet i"; sheet `waiting` is not finished before sheet
// `waiting` + 1 is made (or a long time has passed, noted): a thread that
// made a whole batch alone would wait for itself.
class WaitingSource final : public SheetSource {
 public:
  WaitingSource(int count, int waiting) : count_(count), waiting_(waiting) {}
  int count() const override { return count_; }
  MadeSheet Make(int index) const override {
    std::unique_lock lock(mutex_);
    if (index == waiting_) {
      waited_in_vain_ =
          !next_made_.wait_for(lock, std::chrono::seconds(20), [&] { return next_was_made_; });
    }
    if (index == waiting_ + 1) {
      next_was_made_ = true;
      next_made_.notify_all();
    }
    return "sheet " + std::to_string(index);
  }
  bool waited_in_vain() const {
    const std::lock_guard lock(mutex_);
    return waited_in_vain_;
  }

 private:
  int count_;
  int waiting_;
  mutable std::mutex mutex_;
  mutable std::condition_variable next_made_;
  mutable bool next_was_made_ = false;
  mutable bool waited_in_vain_ = false;
};

// The sheets of a batch are made by any threads, one at a time; the batch
// is prepared once, whole, before the writer gets any of it. The first
// batch holds the sheet written before the threads start: it goes as made.
TEST(ThreadedSheetStream, BatchesAreMadeByAllThreadsAndPreparedWhole) {
  constexpr int kCount = 45;  // the last batch short
  const WaitingSource source(kCount, BatchingWriter::kBatch + 2);
  BatchingWriter writer;
  ASSERT_TRUE(StreamSheetsOnThreads(
      source, writer, [] { return true; }, 4));
  EXPECT_FALSE(source.waited_in_vain()) << "a batch's sheets were made one after another";
  ASSERT_EQ(writer.log.size(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(writer.log[0], "0:sheet 0");
  for (int i = 1; i < kCount; ++i) {
    std::string expected = std::to_string(i) + ":sheet " + std::to_string(i) + " prepared";
    if (const int first = i / BatchingWriter::kBatch * BatchingWriter::kBatch; first > 0) {
      const int size = std::min(BatchingWriter::kBatch, kCount - first);
      expected += " in batch " + std::to_string(first) + "+" + std::to_string(size);
    }
    EXPECT_EQ(writer.log[i], expected);
  }
}

// A thread short of memory leaves its sheet to the writer: that sheet's
// batch is then not prepared whole, and its other sheets go as made.
TEST(ThreadedSheetStream, ABatchWithASheetLeftToTheWriterGoesSheetBySheet) {
  constexpr int kCount = 60;
  for (int every : {7, 1}) {
    const ShortOfMemorySource source(kCount, every, std::this_thread::get_id());
    BatchingWriter writer;
    ASSERT_TRUE(StreamSheetsOnThreads(
        source, writer, [] { return true; }, 4))
        << every;
    ASSERT_EQ(writer.log.size(), static_cast<std::size_t>(kCount)) << every;
    for (int first = 0; first < kCount; first += BatchingWriter::kBatch) {
      const int end = std::min(kCount, first + BatchingWriter::kBatch);
      int in_batch = 0;
      for (int i = first; i < end; ++i) {
        const std::string& line = writer.log[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.rfind(std::to_string(i) + ":sheet " + std::to_string(i), 0), 0u) << line;
        in_batch += line.find(" in batch ") != std::string::npos ? 1 : 0;
        if (i % every == 0) {
          EXPECT_EQ(line.find(" prepared"), std::string::npos) << line;
        }
      }
      EXPECT_TRUE(in_batch == 0 || in_batch == end - first) << "batch " << first;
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
