#include "pipeline/threaded_sheet_stream.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "pipeline/address_limit.h"
#include "pipeline/sheet_stream.h"

namespace tovak::cli {
namespace {

// The hand-over between the threads that make sheets and the one that
// writes them: sheet i goes into slot i % slots, and no thread takes a sheet
// whose slot the writer has not emptied yet. The writer's batches (batch k
// being sheets k * batch to k * batch + batch - 1) lie whole in the ring:
// the sheets of a batch are made one by one by any thread, and the thread
// that puts the last of them draws the batch (SheetWriter::PrepareBatch)
// before the writer gets any of it.
class OrderedHandOver {
 public:
  struct Batch {
    int first, end;  // sheets first to end - 1
  };

  // Sheets `first` to `count` - 1; at most `slots` of them (a multiple of
  // `batch`) made ahead of the writer. A batch with sheets before `first`
  // is not drawn ahead.
  OrderedHandOver(int first, int count, int batch, int slots)
      : first_(first),
        count_(count),
        batch_(batch),
        slots_(slots),
        ring_(static_cast<std::size_t>(slots)),
        state_(static_cast<std::size_t>(slots), kEmpty),
        batches_(static_cast<std::size_t>(slots / batch)),
        next_(first),
        written_(first) {}

  // The next sheet to make, or nullopt when all are taken or the run
  // stopped. A batch's first sheet waits until the whole batch before it in
  // its slots was written, so that a batch never meets another.
  std::optional<int> Take() {
    std::unique_lock lock(mutex_);
    room_.wait(lock,
               [&] { return stopped_ || next_ >= count_ || End(next_) <= written_ + slots_; });
    if (stopped_ || next_ >= count_) return std::nullopt;
    if (next_ % batch_ == 0) BatchOf(next_) = {};
    return next_++;
  }

  // Sheet `index`, made. When its batch is to be drawn ahead and this was
  // the last of its sheets, the batch: the caller draws it in Slots and
  // then calls Drawn.
  std::optional<Batch> Put(int index, MadeSheet made) {
    std::optional<Batch> whole;
    bool ready = false;
    {
      const std::lock_guard lock(mutex_);
      Slot(index) = std::move(made);
      State(index) = kMade;
      if (!DrawnAhead(index) || BatchOf(index).broken) {
        State(index) = kReady;
        ready = true;
      } else if (++BatchOf(index).made == End(index) - Start(index)) {
        whole = Batch{Start(index), End(index)};
      }
    }
    // A sheet that waits for its batch is nothing to the writer yet.
    if (ready) made_.notify_all();
    return whole;
  }

  // The made sheets of `batch`, for the one thread that draws them: no
  // other thread touches them until Drawn.
  std::span<MadeSheet> Slots(Batch batch) {
    return {&Slot(batch.first), static_cast<std::size_t>(batch.end - batch.first)};
  }

  // The batch is drawn (or could not be: its sheets go to the writer as
  // they are); `stops`: its thread takes no more sheets.
  void Drawn(Batch batch, bool stops) {
    {
      const std::lock_guard lock(mutex_);
      for (int index = batch.first; index < batch.end; ++index) State(index) = kReady;
      if (stops) --makers_;
    }
    made_.notify_all();
  }

  // Sheet `index`, which its maker could not make (it ran out of memory and
  // stops): the writer's thread makes it instead, and its batch is no more
  // drawn ahead.
  void GiveBack(int index) {
    {
      const std::lock_guard lock(mutex_);
      State(index) = kGivenBack;
      Break(index);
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

  // Sheet `index`, once made (and its batch drawn, if it is to be); indices
  // come first, first + 1... Nothing when no maker will make it (given
  // back, or every maker has ended): the caller makes it. A sheet whose
  // batch no maker is left to finish comes as it is.
  std::optional<MadeSheet> Next(int index) {
    std::unique_lock lock(mutex_);
    const auto orphaned = [&] { return makers_ == 0 && index >= next_; };
    made_.wait(lock, [&] {
      return State(index) == kReady || State(index) == kGivenBack ||
             (State(index) == kMade && makers_ == 0) || orphaned();
    });
    std::optional<MadeSheet> made;
    if (State(index) == kReady || State(index) == kMade) {
      made = std::move(Slot(index));
      Slot(index) = MadeSheet{};
    }
    if (State(index) != kReady) Break(index);
    State(index) = kEmpty;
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
  enum SlotState : char { kEmpty, kMade, kReady, kGivenBack };
  struct BatchState {
    int made = 0;         // sheets put
    bool broken = false;  // not to be drawn ahead: its sheets go as they come
  };

  int Start(int index) const { return index / batch_ * batch_; }
  int End(int index) const { return std::min(count_, Start(index) + batch_); }
  bool DrawnAhead(int index) const { return batch_ > 1 && Start(index) >= first_; }
  std::size_t Position(int index) const { return static_cast<std::size_t>(index % slots_); }
  MadeSheet& Slot(int index) { return ring_[Position(index)]; }
  char& State(int index) { return state_[Position(index)]; }
  BatchState& BatchOf(int index) {
    return batches_[Position(index) / static_cast<std::size_t>(batch_)];
  }
  // The batch of `index` is not drawn ahead: what was put of it goes to the
  // writer at once.
  void Break(int index) {
    BatchOf(index).broken = true;
    for (int other = Start(index); other < End(index); ++other) {
      if (State(other) == kMade) State(other) = kReady;
    }
  }

  const int first_;
  const int count_;
  const int batch_;
  const int slots_;
  std::mutex mutex_;
  std::condition_variable room_;  // a slot was emptied, or the run stopped
  std::condition_variable made_;  // a sheet is ready or given back, or a maker ended
  std::vector<MadeSheet> ring_;
  std::vector<char> state_;          // by slot: a SlotState
  std::vector<BatchState> batches_;  // by batch of slots
  int makers_ = 0;                   // makers still running
  int next_;                         // the next sheet to take
  int written_;                      // sheets handed to the writer
  bool stopped_ = false;
};

// The ring's slots for `count` sheets in batches of `batch`: a whole number
// of batches, so that none wraps around, and at least two, so that one is
// made while the one before is drawn; about kMostWaitingSheets when batches
// are small, no more than the run needs.
int RingSlots(int count, int batch) {
  const int batches = std::max(2, kMostWaitingSheets / batch);
  const int needed = (count + batch - 1) / batch;
  return std::min(batches, needed) * batch;
}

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
  // Pages drawn on the threads take the graphics libraries' memory there,
  // and those libraries end the process when an allocation fails. Threads
  // started until the address space runs out would leave them none: a
  // writer that draws on the threads gets no more of them than twice the
  // processors, which keeps every processor busy through the waits, and
  // no more than the process's address space holds, where it is limited.
  if (writer.batch_size() > 1) {
    jobs = std::min({jobs, 2 * DefaultJobs(), DrawingThreadsWithin(AddressSpaceLimit())});
  }
  jobs = std::min(jobs, count);
  if (jobs <= 1) return StreamSheets(source, writer, sheet_written);

  // The first sheet is made and written here, before any thread starts: the
  // writer sets itself up with it (the PDF's fonts start a thread of their
  // own, which must not find the process's threads all taken).
  if (!writer.WriteSheet(0, source.Make(0)) || !sheet_written()) return false;
  writer.PrepareThreads(jobs);

  const int batch = std::max(1, writer.batch_size());
  OrderedHandOver hand_over(1, count, batch, RingSlots(count, batch));
  std::vector<std::thread> makers;
  makers.reserve(static_cast<std::size_t>(jobs));
  const auto make_sheets = [&] {
    while (const std::optional<int> index = hand_over.Take()) {
      // Many threads can leave too little memory for a sheet's work (their
      // stacks take it); the thread then stops and its sheet is made where
      // it is written, rather than the run ending.
      std::optional<OrderedHandOver::Batch> whole;
      try {
        // The writer's own work on the sheet too, so that the one thread
        // that writes does only what must be done in order.
        MadeSheet made = source.Make(*index);
        writer.Prepare(*index, made);
        whole = hand_over.Put(*index, std::move(made));
      } catch (const std::bad_alloc&) {
        hand_over.GiveBack(*index);
        return;
      }
      if (!whole) continue;
      // A batch's pages are drawn while the other threads go on making
      // sheets; one that cannot be drawn here is drawn by the writer.
      try {
        writer.PrepareBatch(whole->first, hand_over.Slots(*whole));
      } catch (const std::bad_alloc&) {
        hand_over.Drawn(*whole, true);
        return;
      }
      hand_over.Drawn(*whole, false);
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
