// The worksheets as a PDF, drawn by cairo's PDF surface with the text set by
// pango in DejaVu Sans (found through fontconfig, embedded as a subset): one
// page per sheet, then the key pages, on A4 or Letter. Cairo hands the file
// out in pieces as it writes it; they go to the tool's output like every
// other format's, so a file still appears whole or not at all.
#pragma once

#include <memory>
#include <string>

#include "formats/printed_writer.h"

namespace tovak::page {

// The paper's size in points (1/72 inch).
struct PaperSize {
  double width_pt, height_pt;
};
PaperSize PaperSizeOf(Paper paper);

class PdfWriter final : public PrintedWriter {
 public:
  PdfWriter(PageOptions options, WritePiece write);
  ~PdfWriter() override;
  std::string error() const override { return error_; }

 private:
  struct Drawing;  // the cairo surface and context, the pango fonts

  bool StartDocument(const Sheet* first) override;
  bool DrawPage(const PrintedPage& page) override;
  bool EndDocument() override;
  bool Failed(const std::string& what);

  WritePiece write_;
  std::unique_ptr<Drawing> drawing_;
  bool write_failed_ = false;
  std::string error_;
};

}  // namespace tovak::page
