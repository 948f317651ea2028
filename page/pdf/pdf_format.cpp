#include "pdf/pdf_format.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "layout/key_page_layout.h"

namespace tovak::page {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// Pages in each document of `total` pages (0: not known).
std::size_t PagesInPart(std::size_t total) {
  return std::max<std::size_t>(kFewestPagesInPart, (total + kPartsInRun - 1) / kPartsInRun);
}

}  // namespace

PaperSize PaperSizeOf(Paper paper) {
  if (paper == Paper::kLetter) return {612.0, 792.0};
  return {210.0 * kPointsPerMm, 297.0 * kPointsPerMm};  // 595.3 x 841.9
}

PdfWriter::PdfWriter(PageOptions options, WritePiece write)
    : PrintedWriter(std::move(options)),
      pool_(std::make_unique<FontMapPool>()),
      join_(std::move(write)) {
  setup_.paper = PaperSizeOf(this->options().paper.value_or(Paper::kA4));
  setup_.sans_family = std::string(locale().language().sans_family);
  setup_.creation_date = this->options().creation_date.value_or("");
  // Keys alone: no sheet pages to draw ahead.
  if (this->options().key != KeyMode::kOnly) {
    batch_size_ = static_cast<int>(PagesInPart(static_cast<std::size_t>(this->options().total)));
  }
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::PrepareThreads(int threads) {
  if (!first_page_) return;
  const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // Each font map costs as much to load as a few pages to draw: no more
  // than there are batches for other threads (the first is this thread's).
  const int total = options().total;
  const int batches = total > 0 ? (total + batch_size_ - 1) / batch_size_ - 1 : threads;
  pool_->Add(std::min({threads, processors, std::max(1, batches)}), [&](PangoFontMap* map) {
    PdfSetup setup = setup_;
    setup.font_map = map;
    PdfPages(setup).LoadFonts(*first_page_);
  });
  first_page_.reset();
}

PdfSetup PdfWriter::SetupForThreads() const {
  PdfSetup setup = setup_;
  setup.pool = pool_.get();
  return setup;
}

bool PdfWriter::Failed(const std::string& what) {
  if (error_.empty() && !failed_) error_ = what;
  failed_ = true;
  drawing_.reset();
  return false;
}

void PdfWriter::PrepareBatch(int first, std::span<MadeSheet> made) const {
  const int sheets = static_cast<int>(made.size());
  const bool whole = sheets == batch_size_ || first + sheets == options().total;
  if (batch_size_ <= 1 || first % batch_size_ != 0 || !whole) return;
  for (const MadeSheet& sheet : made) {
    if (!std::holds_alternative<LaidOutSheet>(sheet)) return;
  }
  PdfPages pages(SetupForThreads());
  for (MadeSheet& sheet : made) {
    if (!pages.Draw(std::get<LaidOutSheet>(sheet).page)) break;
  }
  DrawnPages drawn = pages.Finish();
  drawn.pages = sheets;
  // The pages are drawn: what waits for the writer is the document alone.
  for (MadeSheet& sheet : made) std::get<LaidOutSheet>(sheet).page = PrintedPage{};
  std::get<LaidOutSheet>(made.front()).drawn = std::move(drawn);
}

bool PdfWriter::StartDocument(const Sheet* first) {
  title_ = Displayable(DocumentTitle(first));
  if (const std::string missing = MissingFontFamily(); !missing.empty()) return Failed(missing);
  return true;
}

bool PdfWriter::Join(const DrawnPages& drawn) {
  if (failed_) return false;
  if (!drawn.error.empty()) return Failed(drawn.error);
  joined_any_ = true;
  if (join_.Add(drawn.bytes)) return true;
  // An output that failed is the output's to tell.
  if (join_.error().empty()) failed_ = true;
  return Failed(join_.error());
}

bool PdfWriter::EndDrawing() {
  if (!drawing_) return !failed_;
  DrawnPages drawn = drawing_->Finish();
  drawing_.reset();
  drawing_pages_ = 0;
  return Join(drawn);
}

bool PdfWriter::DrawPage(const PrintedPage& page) {
  if (failed_) return false;
  if (!drawing_) drawing_ = std::make_unique<PdfPages>(setup_);
  if (!drawing_->Draw(page)) return EndDrawing();
  // The fonts other threads will need: those of the first page.
  if (!first_page_ && !joined_any_ && drawing_pages_ == 0) first_page_ = page;
  ++drawing_pages_;
  if (drawing_pages_ == batch_size_) return EndDrawing();
  return true;
}

bool PdfWriter::WriteDrawnPages(const DrawnPages& drawn) {
  // Batches come whole: nothing of an earlier one is still being drawn.
  if (!EndDrawing()) return false;
  return Join(drawn);
}

bool PdfWriter::SheetPagesDone() { return EndDrawing(); }

int PdfWriter::FinishParts() {
  key_parts_planned_ = true;
  key_parts_.clear();
  const std::span<const SheetKey> all = keys();
  const std::vector<std::size_t> starts = KeyPageStarts(all, locale());
  const std::size_t per_part = PagesInPart(starts.size());
  for (std::size_t page = 0; page < starts.size(); page += per_part) {
    const std::size_t next = page + per_part;
    key_parts_.push_back({starts[page], next < starts.size() ? starts[next] : all.size()});
  }
  key_parts_drawn_.assign(key_parts_.size(), std::nullopt);
  return static_cast<int>(key_parts_.size());
}

DrawnPages PdfWriter::DrawKeys(KeyPart part) const {
  PdfPages pages(SetupForThreads());
  LayOutKeyPages(keys().subspan(part.first, part.end - part.first), locale(),
                 [&](const PrintedPage& page) { return pages.Draw(page); });
  return pages.Finish();
}

void PdfWriter::PrepareFinishPart(int part) {
  const auto at = static_cast<std::size_t>(part);
  key_parts_drawn_[at] = DrawKeys(key_parts_[at]);
}

// The keys are those FinishParts parted.
bool PdfWriter::WriteKeyPages(std::span<const SheetKey> /*keys*/) {
  if (!key_parts_planned_) FinishParts();
  for (std::size_t part = 0; part < key_parts_.size(); ++part) {
    std::optional<DrawnPages>& drawn = key_parts_drawn_[part];
    if (!(drawn ? Join(*drawn) : Join(DrawKeys(key_parts_[part])))) return false;
    drawn.reset();
  }
  return true;
}

bool PdfWriter::EndDocument() {
  if (!EndDrawing()) return false;
  // No page at all: still a document.
  if (!joined_any_) {
    drawing_ = std::make_unique<PdfPages>(setup_);
    if (!EndDrawing()) return false;
  }
  if (join_.Finish(title_)) return true;
  // An output that failed is the output's to tell.
  if (join_.error().empty()) failed_ = true;
  return Failed(join_.error());
}

}  // namespace tovak::page
