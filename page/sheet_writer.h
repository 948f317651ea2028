// How a format writes a run: it receives each sheet as soon as it is made,
// in order, and writes what it can of it at once; what must wait for the
// last sheet (keys after all sheets, the end of a document) comes in
// Finish. Output goes out piece by piece through a WritePiece.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "layout/printed_page.h"
#include "sheet.h"

namespace tovak::page {

// What a writer needs of each sheet. The library makes either in one full
// generation, so a run asks for the one its format prints, not both.
enum class SheetContent { kRecord, kLibraryText };

// The pages of a batch of sheets (see SheetWriter::batch_size) as a
// writer's PrepareBatch drew them: the format's own bytes for `pages`
// pages, or why they could not be drawn.
struct DrawnPages {
  int pages = 0;
  std::string bytes;
  std::string error;
};

// A sheet whose printed page the writer's Prepare laid out already, on the
// thread that made it; the first sheet of a batch carries the batch's
// pages once PrepareBatch drew them (the page is then left empty).
struct LaidOutSheet {
  Sheet sheet;
  PrintedPage page;
  std::optional<DrawnPages> drawn;
};

// A sheet as a writer receives it: as values (SheetContent::kRecord) or as
// the library's encoded text (SheetContent::kLibraryText), whichever its
// content() asks for, never both; or as values with their page, when the
// writer's Prepare made it so.
using MadeSheet = std::variant<Sheet, std::string, LaidOutSheet>;

// A piece of output; returns false to stop (the output failed).
using WritePiece = std::function<bool(std::string_view)>;

class SheetWriter {
 public:
  virtual ~SheetWriter() = default;
  // What this format reads of each sheet.
  virtual SheetContent content() const { return SheetContent::kRecord; }
  // What of sheet `index` needs no other sheet and no output, done to `made`
  // before it goes to WriteSheet, on whichever thread made it: when sheets
  // are made on several threads, that work runs there too, not in the one
  // thread that writes. Several threads call it at once; it must touch
  // nothing but `made`. Optional: WriteSheet does what was not done.
  virtual void Prepare(int index, MadeSheet& made) const {
    (void)index;
    (void)made;
  }
  // Before `threads` threads start calling Prepare, PrepareBatch or
  // PrepareFinishPart, on the writer's thread, the first sheet written:
  // what they need set up while no other thread runs.
  virtual void PrepareThreads(int threads) { (void)threads; }
  // How many consecutive sheets PrepareBatch takes together: batch k holds
  // sheets k * batch_size() to k * batch_size() + batch_size() - 1 (fewer,
  // the last). 1: no batches.
  virtual int batch_size() const { return 1; }
  // A whole batch, `first` its first sheet, each sheet after its Prepare,
  // on one thread once all of them are made (on any threads). As Prepare,
  // it touches nothing but `made`, several threads call it at once, and it
  // is optional: a batch that is not prepared whole goes to WriteSheet
  // sheet by sheet.
  virtual void PrepareBatch(int first, std::span<MadeSheet> made) const {
    (void)first;
    (void)made;
  }
  // Sheet `index`: called for 0, 1, 2... in that order. False once the
  // output failed.
  virtual bool WriteSheet(int index, const MadeSheet& made) = 0;
  // Work of Finish that needs no output and nothing but what was written,
  // done ahead where the host has threads for it: after the last sheet,
  // how many parts it comes in...
  virtual int FinishParts() { return 0; }
  // ...and part `part` (0 to FinishParts() - 1), each once at most, on any
  // thread, several at once, between FinishParts and Finish. Optional:
  // Finish does what was not done.
  virtual void PrepareFinishPart(int part) { (void)part; }
  // After the last sheet.
  virtual bool Finish() { return true; }
  // Why the writer failed when its output did not (one line, without
  // "tovak: "); empty otherwise.
  virtual std::string error() const { return {}; }
};

}  // namespace tovak::page
