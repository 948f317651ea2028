// Sheets made on several threads and written in seed order. Each thread
// takes the next sheet no thread has taken; when the writer prepares sheets
// by batches (SheetWriter::batch_size), the thread that finishes the last
// sheet of a batch prepares the batch. The writer receives sheet i as soon
// as it and every sheet before it are made (and its batch prepared), so
// output streams as with one thread and is the same byte for byte.
#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "pipeline/sheet_source.h"
#include "sheet_writer.h"

namespace tovak::cli {

// Made sheets wait for the writer in a ring of at most this many slots
// (about 7 MB). While one slow sheet holds up the writer, the other threads
// go on only as far as the ring reaches: a level 5 sheet of 0.6 s among
// sheets of 4 ms is worth over a thousand sheets on fifteen threads, so a
// ring of a few sheets per thread would leave them idle (1,000 level 9
// sheets on 15 threads: 0.87 of linear with 4 slots per thread, 0.97 with
// this ring).
inline constexpr int kMostWaitingSheets = 1024;

// Adds a thread running `body` to `threads`; false when the system starts
// none (a limit on processes or on memory), which is not a fault of the run.
using ThreadStarter =
    std::function<bool(std::vector<std::thread>& threads, std::function<void()> body)>;
bool StartThread(std::vector<std::thread>& threads, std::function<void()> body);

// As StreamSheets, with the sheets of `source` made on `jobs` threads (one
// thread: StreamSheets itself). At most kMostWaitingSheets sheets (or two
// of the writer's batches, when those are larger) are made ahead of the one
// the writer waits for. False as soon as the writer or
// `sheet_written` fails; the threads then stop taking sheets. When fewer
// threads start than asked for, the run goes on with those that did, and
// with none on this thread alone: the sheets are the same either way.
bool StreamSheetsOnThreads(const SheetSource& source, SheetWriter& writer,
                           const std::function<bool()>& sheet_written, int jobs,
                           const ThreadStarter& start = StartThread);

// The number of processors this process may run on (at least 1).
int DefaultJobs();

}  // namespace tovak::cli
