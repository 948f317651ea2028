// PDF documents made by cairo joined into one as they come, their pages in
// the order the documents come: the PDF writer draws its pages in several
// documents at once (pdf_pages.h) and hands out one. Each document's
// objects go out as soon as it is added, numbered on from the documents
// before it, their bytes (streams included) as cairo wrote them; its page
// tree, catalog and information are left out, and the joined document's
// come after the last: the pages in order, the first document's
// information with the title. Only what cairo writes is read (objects in
// a cross-reference table, a page tree of one level): anything else is
// refused, not mended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheet_writer.h"

namespace tovak::page {

class PdfJoin {
 public:
  explicit PdfJoin(WritePiece write) : write_(std::move(write)) {}

  // The objects of `document`, its pages after those added before. False
  // when the output fails, or (with error()) when the document cannot be
  // read.
  bool Add(std::string_view document);
  // The joined document's page tree, catalog and information, titled
  // `title`, and its cross-reference table; false as Add.
  bool Finish(std::string_view title);
  const std::string& error() const { return error_; }

 private:
  bool Failed(const std::string& what);
  bool Write(std::string_view bytes);

  WritePiece write_;
  bool output_failed_ = false;
  std::uint64_t written_ = 0;           // bytes so far
  std::vector<std::uint64_t> offsets_;  // of objects 1, 2...; 0: not written yet
  std::vector<std::uint32_t> pages_;    // the page objects, in order
  std::string information_;             // the first document's, its entries
  std::string error_;
};

}  // namespace tovak::page
