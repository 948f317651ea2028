#include "pdf/pdf_join.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <string_view>
#include <utility>

namespace tovak::page {
namespace {

struct OutputFailed {};

// The joined document's bytes to the writer's output as qpdf writes them;
// a failed output ends the writing at once.
class OutputPipeline final : public Pipeline {
 public:
  explicit OutputPipeline(const WritePiece& write) : Pipeline("output", nullptr), write_(write) {}
  void write(unsigned char const* data, size_t length) override {
    if (!write_(std::string_view(reinterpret_cast<const char*>(data), length))) {
      throw OutputFailed{};
    }
  }
  void finish() override {}

 private:
  const WritePiece& write_;
};

std::unique_ptr<QPDF> Read(const std::string& document) {
  auto pdf = std::make_unique<QPDF>();
  // Cairo's documents read without a fault; qpdf would name any it mended
  // on standard error.
  pdf->setSuppressWarnings(true);
  pdf->processMemoryFile("pages", document.data(), document.size());
  return pdf;
}

}  // namespace

PdfJoin::PdfJoin() = default;
PdfJoin::~PdfJoin() = default;

bool PdfJoin::Failed(const std::string& what) {
  if (error_.empty()) error_ = "cannot join the PDF: " + what;
  return false;
}

bool PdfJoin::Add(std::string document) {
  try {
    documents_.push_back(std::make_unique<std::string>(std::move(document)));
    std::unique_ptr<QPDF> pdf = Read(*documents_.back());
    if (!joined_) {
      joined_ = std::move(pdf);
      pages_ = std::make_unique<QPDFPageDocumentHelper>(*joined_);
      return true;
    }
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*pdf).getAllPages()) {
      pages_->addPage(page, false);
    }
    // Its objects are copied when the joined document is written.
    others_.push_back(std::move(pdf));
    return true;
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

bool PdfJoin::Write(const std::string& title, const WritePiece& write) {
  if (!joined_) return Failed("no pages");
  try {
    QPDFObjectHandle trailer = joined_->getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = joined_->makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    OutputPipeline output(write);
    QPDFWriter writer(*joined_);
    writer.setOutputPipeline(&output);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setDeterministicID(true);
    writer.write();
    return true;
  } catch (const OutputFailed&) {
    return false;
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

}  // namespace tovak::page
