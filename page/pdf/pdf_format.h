// The worksheets as a PDF: one page per sheet, then the key pages, on A4
// or Letter. The sheet pages are drawn in batches of consecutive sheets,
// each batch its own document (pdf_pages.h), on the threads that make the
// sheets when the host prepares whole batches there, and on the writer's
// thread otherwise; the key pages make more, drawn as the finish's parts. The documents are joined
// into one as they come, in order (pdf_join.h): the pages go out a batch at
// a time, and a PDF given up before its end is not finished. How many
// sheets a batch holds follows from the run's number of sheets alone, and
// how many key pages a key document from the keys alone, so the document
// is the same however many threads drew it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/printed_writer.h"
#include "pdf/pdf_join.h"
#include "pdf/pdf_pages.h"

namespace tovak::page {

PaperSize PaperSizeOf(Paper paper);

// Pages of a document: at least this many, each document's fonts being
// embedded anew (some 24 KB a document at level 1, of 3 KB a page)...
inline constexpr int kFewestPagesInPart = 16;
// ...and the sheet pages of a run in about this many documents, enough to
// keep every processor of a machine busy to the end of the run; the key
// pages too.
inline constexpr int kPartsInRun = 32;

class PdfWriter final : public PrintedWriter {
 public:
  PdfWriter(PageOptions options, WritePiece write);
  ~PdfWriter() override;
  std::string error() const override { return error_; }
  // Font maps for that many threads (as many as there are processors at
  // most), given the fonts of the first page.
  void PrepareThreads(int threads) override;
  int batch_size() const override { return batch_size_; }
  // Draws the batch's pages as one document, carried by its first sheet.
  void PrepareBatch(int first, std::span<MadeSheet> made) const override;
  // A part for each key document.
  int FinishParts() override;
  void PrepareFinishPart(int part) override;

 private:
  bool StartDocument(const Sheet* first) override;
  bool DrawPage(const PrintedPage& page) override;
  bool WriteDrawnPages(const DrawnPages& drawn) override;
  bool SheetPagesDone() override;
  bool WriteKeyPages(std::span<const SheetKey> keys) override;
  bool EndDocument() override;
  // The pages of the keys from `first` to `end` - 1 in one document.
  struct KeyPart {
    std::size_t first, end;
  };
  DrawnPages DrawKeys(KeyPart part) const;
  PdfSetup SetupForThreads() const;
  bool Failed(const std::string& what);
  bool Join(const DrawnPages& drawn);
  // The document this thread draws pages into, finished and joined.
  bool EndDrawing();

  PdfSetup setup_;  // for this thread; with pool_ for others
  std::unique_ptr<FontMapPool> pool_;
  std::optional<PrintedPage> first_page_;
  int batch_size_ = 1;
  std::string title_;
  std::unique_ptr<PdfPages> drawing_;  // pages drawn here, the batch not yet whole
  int drawing_pages_ = 0;
  bool key_parts_planned_ = false;
  std::vector<KeyPart> key_parts_;
  std::vector<std::optional<DrawnPages>> key_parts_drawn_;  // by part, ahead of Finish
  bool joined_any_ = false;
  bool failed_ = false;
  PdfJoin join_;
  std::string error_;
};

}  // namespace tovak::page
