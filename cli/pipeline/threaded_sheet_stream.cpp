#include "pipeline/threaded_sheet_stream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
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
  // Sheets `first` to `count` - 1.
  OrderedHandOver(int first, int count, int slots)
      : count_(count),
        slots_(slots),
        ring_(static_cast<std::size_t>(slots)),
        next_(first),
        written_(first) {}

  // The next sheet to make, or nullopt when all are taken or the run stopped.
  std::optional<int> Take() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stopped_ || next_ >= count_ || next_ < written_ + slots_; });
    if (stopped_ || next_ >= count_) return std::nullopt;
    return next_++;
  }

  void Put(int index, MadeSheet made) {
    {
      const std::lock_guard lock(mutex_);
      Slot(index) = std::move(made);
    }
    made_.notify_all();
  }

  // Sheet `index`, once made; indices come first, first + 1...
  MadeSheet Next(int index) {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return Slot(index).has_value(); });
    MadeSheet made = std::move(*Slot(index));
    Slot(index).reset();
    written_ = index + 1;
    lock.unlock();
    room_.notify_all();
    return made;
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
  }

 private:
  std::optional<MadeSheet>& Slot(int index) {
    return ring_[static_cast<std::size_t>(index % slots_)];
  }

  const int count_;
  const int slots_;
  std::mutex mutex_;
  std::condition_variable room_;  // a slot was emptied, or the run stopped
  std::condition_variable made_;  // a sheet was put
  std::vector<std::optional<MadeSheet>> ring_;
  int next_;     // the next sheet to take
  int written_;  // sheets handed to the writer
  bool stopped_ = false;
};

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

  OrderedHandOver hand_over(1, count, std::min(count, kMostWaitingSheets));
  std::vector<std::thread> makers;
  makers.reserve(static_cast<std::size_t>(jobs));
  const auto make_sheets = [&] {
    while (const std::optional<int> index = hand_over.Take()) {
      // The writer's own work on the sheet too, so that the one thread
      // that writes does only what must be done in order.
      MadeSheet made = source.Make(*index);
      writer.Prepare(*index, made);
      hand_over.Put(*index, std::move(made));
    }
  };
  // The first thread that cannot start marks the limit; later ones would
  // fail too.
  while (static_cast<int>(makers.size()) < jobs && start(makers, make_sheets)) {
  }
  // With none started, this thread makes the sheets itself.
  const bool alone = makers.empty();
  bool ok = true;
  for (int index = 1; index < count && ok; ++index) {
    ok = writer.WriteSheet(index, alone ? source.Make(index) : hand_over.Next(index)) &&
         sheet_written();
  }
  hand_over.Stop();
  for (std::thread& maker : makers) maker.join();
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
