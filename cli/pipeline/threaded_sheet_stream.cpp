#include "pipeline/threaded_sheet_stream.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "pipeline/sheet_stream.h"

namespace tovak::cli {
namespace {

// The hand-over between the threads that make sheets and the one that
// writes them: sheet i goes into slot i % slots, and no thread takes a sheet
// whose slot the writer has not emptied yet.
class OrderedHandOver {
 public:
  struct Sheets {
    int first, end;  // sheets first to end - 1
  };

  // Sheets `first` to `count` - 1, taken by batches of `batch` (batch k
  // being sheets k * batch to k * batch + batch - 1); at most `slots` of
  // them (at least one batch) made ahead of the writer.
  OrderedHandOver(int first, int count, int batch, int slots)
      : count_(count),
        batch_(batch),
        slots_(slots),
        ring_(static_cast<std::size_t>(slots)),
        given_back_(static_cast<std::size_t>(slots)),
        next_(first),
        written_(first) {}

  // The next sheets to make, from the next one no thread has taken to the
  // end of its batch; nullopt when all are taken or the run stopped.
  std::optional<Sheets> Take() {
    std::unique_lock lock(mutex_);
    const auto end = [&] { return std::min(count_, (next_ / batch_ + 1) * batch_); };
    room_.wait(lock, [&] { return stopped_ || next_ >= count_ || end() <= written_ + slots_; });
    if (stopped_ || next_ >= count_) return std::nullopt;
    const Sheets taken{next_, end()};
    next_ = taken.end;
    return taken;
  }

  // Sheets its maker could not make (it ran out of memory and stops): the
  // writer's thread makes them instead.
  void GiveBack(Sheets sheets) {
    {
      const std::lock_guard lock(mutex_);
      for (int index = sheets.first; index < sheets.end; ++index) {
        given_back_[Position(index)] = true;
      }
      --makers_;
    }
    made_.notify_all();
  }

  // A maker that ends without taking any more sheets.
  void MakerDone() {
    {
      const std::lock_guard lock(mutex_);
      --makers_;
    }
    made_.notify_all();
  }

  void Put(int index, MadeSheet made) {
    {
      const std::lock_guard lock(mutex_);
      Slot(index) = std::move(made);
    }
    made_.notify_all();
  }

  // Sheet `index`, once made; indices come first, first + 1... Nothing when
  // no maker will make it (given back, or every maker has ended): the
  // caller makes it.
  std::optional<MadeSheet> Next(int index) {
    std::unique_lock lock(mutex_);
    const auto orphaned = [&] { return makers_ == 0 && index >= next_; };
    made_.wait(lock, [&] {
      return Slot(index).has_value() || given_back_[Position(index)] || orphaned();
    });
    std::optional<MadeSheet> made;
    if (Slot(index).has_value()) {
      made = std::move(*Slot(index));
      Slot(index).reset();
    }
    given_back_[Position(index)] = false;
    if (orphaned()) next_ = index + 1;
    written_ = index + 1;
    lock.unlock();
    room_.notify_all();
    return made;
  }

  void SetMakers(int makers) {
    const std::lock_guard lock(mutex_);
    makers_ += makers;
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
  }

 private:
  std::size_t Position(int index) const { return static_cast<std::size_t>(index % slots_); }
  std::optional<MadeSheet>& Slot(int index) { return ring_[Position(index)]; }

  const int count_;
  const int batch_;
  const int slots_;
  std::mutex mutex_;
  std::condition_variable room_;  // a slot was emptied, or the run stopped
  std::condition_variable made_;  // a sheet was put
  std::vector<std::optional<MadeSheet>> ring_;
  std::vector<char> given_back_;  // by slot: the sheet there was given back
  int makers_ = 0;                // makers still running
  int next_;                      // the next sheet to take
  int written_;                   // sheets handed to the writer
  bool stopped_ = false;
};

// The writer's work of its finish that can be done ahead, on up to `jobs`
// threads, this one among them. A part whose thread runs out of memory is
// left to the finish.
void PrepareFinishOnThreads(SheetWriter& writer, int jobs, const ThreadStarter& start) {
  const int parts = writer.FinishParts();
  if (parts <= 0) return;
  std::atomic<int> next{0};
  const auto prepare = [&] {
    for (int part = next++; part < parts; part = next++) {
      try {
        writer.PrepareFinishPart(part);
      } catch (const std::bad_alloc&) {
        return;
      }
    }
  };
  std::vector<std::thread> helpers;
  const int most = std::min(jobs, parts) - 1;
  while (static_cast<int>(helpers.size()) < most && start(helpers, prepare)) {
  }
  prepare();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

bool StartThread(std::vector<std::thread>& threads, std::function<void()> body) {
  try {
    threads.emplace_back(std::move(body));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

bool StreamSheetsOnThreads(const SheetSource& source, SheetWriter& writer,
                           const std::function<bool()>& sheet_written, int jobs,
                           const ThreadStarter& start) {
  const int count = source.count();
  jobs = std::min(jobs, count);
  if (jobs <= 1) return StreamSheets(source, writer, sheet_written);

  // The first sheet is made and written here, before any thread starts: the
  // writer sets itself up with it (the PDF's fonts start a thread of their
  // own, which must not find the process's threads all taken).
  if (!writer.WriteSheet(0, source.Make(0)) || !sheet_written()) return false;
  writer.PrepareThreads(jobs);

  // A batch (the writer's) is made by one thread: it takes the sheets from
  // 1 to the end of the first batch, then whole batches.
  const int batch = std::max(1, writer.batch_size());
  OrderedHandOver hand_over(1, count, batch, std::min(count, std::max(batch, kMostWaitingSheets)));
  std::vector<std::thread> makers;
  makers.reserve(static_cast<std::size_t>(jobs));
  const auto make_sheets = [&] {
    std::vector<MadeSheet> made;
    while (const std::optional<OrderedHandOver::Sheets> sheets = hand_over.Take()) {
      // Many threads can leave too little memory for a sheet's work (their
      // stacks take it); the thread then stops and its sheets are made
      // where they are written, rather than the run ending.
      try {
        // The writer's own work on the sheets too, so that the one thread
        // that writes does only what must be done in order.
        made.clear();
        for (int index = sheets->first; index < sheets->end; ++index) {
          made.push_back(source.Make(index));
          writer.Prepare(index, made.back());
        }
        if (sheets->first % batch == 0) writer.PrepareBatch(sheets->first, made);
        for (int index = sheets->first; index < sheets->end; ++index) {
          hand_over.Put(index, std::move(made[static_cast<std::size_t>(index - sheets->first)]));
        }
      } catch (const std::bad_alloc&) {
        hand_over.GiveBack(*sheets);
        return;
      }
    }
    hand_over.MakerDone();
  };
  // The first thread that cannot start marks the limit; later ones would
  // fail too.
  // Each maker is counted before it starts, so that none ends before it is.
  hand_over.SetMakers(1);
  while (static_cast<int>(makers.size()) < jobs && start(makers, make_sheets)) {
    hand_over.SetMakers(1);
  }
  hand_over.SetMakers(-1);
  bool ok = true;
  for (int index = 1; index < count && ok; ++index) {
    // With no maker started, or none left for this sheet, this thread makes it.
    std::optional<MadeSheet> made = hand_over.Next(index);
    if (!made) made = source.Make(index);
    ok = writer.WriteSheet(index, *made) && sheet_written();
  }
  hand_over.Stop();
  for (std::thread& maker : makers) maker.join();
  if (ok) PrepareFinishOnThreads(writer, jobs, start);
  return ok && writer.Finish();
}

int DefaultJobs() {
#if defined(__linux__)
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace tovak::cli
