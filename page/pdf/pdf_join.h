// PDF documents joined into one, their pages in the order the documents
// come, by qpdf: the PDF writer draws its pages in several documents at
// once (pdf_pages.h) and hands out one. The streams are copied as they are,
// not decoded and compressed again, and the document's identifier is made
// from its content: the same documents make the same bytes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sheet_writer.h"

class QPDF;
class QPDFPageDocumentHelper;

namespace tovak::page {

class PdfJoin {
 public:
  PdfJoin();
  PdfJoin(const PdfJoin&) = delete;
  PdfJoin& operator=(const PdfJoin&) = delete;
  ~PdfJoin();

  // The pages of `document` after those added before; false (with error())
  // when it cannot be read. The first document also gives the joined one
  // its metadata.
  bool Add(std::string document);
  // The joined document, titled `title`, through `write`. False when
  // `write` fails, or (with error()) when the document cannot be written.
  bool Write(const std::string& title, const WritePiece& write);
  const std::string& error() const { return error_; }

 private:
  bool Failed(const std::string& what);

  // Each document is read where it lies until the joined one is written.
  std::vector<std::unique_ptr<std::string>> documents_;
  std::unique_ptr<QPDF> joined_;  // the first document, the others' pages added
  std::unique_ptr<QPDFPageDocumentHelper> pages_;
  std::vector<std::unique_ptr<QPDF>> others_;
  std::string error_;
};

}  // namespace tovak::page
