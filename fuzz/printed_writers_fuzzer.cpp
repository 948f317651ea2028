// Fuzz target over the printed formats (HTML and PDF), in process, with what
// users type and what records may hold: a title, an output file name (for
// the reprint line), the key mode, the paper, one to four sheets, each the
// library's sheet of a level and seed or a record of any bytes. Whatever they
// hold, the writer must finish its document, framed as its format is (or,
// for the PDF, refuse a character no installed font has); a title the tool
// refuses need not print well but must not fail the run otherwise.
// HTML must not carry markup from any of it.
//
// Input bytes: [0] flags (bits 0-1 key mode, bit 2 letter paper, bit 3 paper
// given, bit 4 a title, bit 5 PDF, bit 6 an output name, bit 7 two classes
// under the title and the name), [1] sheets (1 to
// 4, low two bits), [2] title length, [3] name length, then the title and the
// name, then per sheet: a byte whose bit 0 chooses a record of any bytes (the
// next 2048, zeros past the end) over the library's sheet (a level byte and
// four seed bytes); missing bytes read as 0.
#include <tovak/tovak.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cheap_fuzz_seeds.h"
#include "formats/html_format.h"
#include "output/reprint_command.h"
#include "pdf/pdf_format.h"
#include "title_text.h"

namespace {

using tovak::page::KeyMode;
using tovak::page::MadeSheet;
using tovak::page::PageOptions;
using tovak::page::Paper;

[[noreturn]] void Fail(const std::string& fault) {
  std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string Bytes(size_t count) {
    std::string bytes;
    while (count-- > 0 && at_ < size_) bytes += static_cast<char>(data_[at_++]);
    return bytes;
  }
  void Fill(void* destination, size_t count) {
    const size_t available = at_ < size_ ? std::min(count, size_ - at_) : 0;
    std::memset(destination, 0, count);
    if (available > 0) std::memcpy(destination, data_ + at_, available);
    at_ += available;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

tovak::Sheet SheetFrom(Input& input) {
  Worksheet record;
  if ((input.Byte() & 1) != 0) {
    input.Fill(&record, sizeof record);
    return tovak::read_sheet(record, 1u + input.Byte());
  }
  const int level = input.Byte() % 10 + 1;
  uint32_t seed = 0;
  for (int i = 0; i < 4; ++i) seed |= static_cast<uint32_t>(input.Byte()) << (8 * i);
  if (tovak::fuzzing::IsSlowLevel(level)) seed = tovak::fuzzing::CheapSeedFor(level, seed);
  if (seed == 0) seed = 1;
  return tovak::generate(level, seed);
}

// A writer may refuse only a page with a character no installed font draws
// (the PDF's refusal, naming it); any other failure is a fault.
int Refused(const tovak::page::PrintedWriter& writer, const std::string& where) {
  if (writer.error().rfind("no installed font has ", 0) == 0) return 0;
  Fail(where + ": " + writer.error());
}

// Every '<' of the HTML opens or closes one of the writer's own elements.
void CheckMarkup(const std::string& html) {
  static constexpr std::string_view kTags[] = {
      "!DOCTYPE html>", "html", "head", "meta ", "title>", "style>", "body>",
      "section ",       "div ", "p>",   "p ",    "span ",  "/"};
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::string_view rest = std::string_view(html).substr(at + 1);
    bool known = false;
    for (std::string_view tag : kTags) known = known || rest.substr(0, tag.size()) == tag;
    if (rest.substr(0, 1) == "/") {
      const std::string_view closing = rest.substr(1);
      known = false;
      for (std::string_view tag :
           {"html>", "head>", "title>", "style>", "body>", "section>", "div>", "p>", "span>"}) {
        known = known || closing.substr(0, tag.size()) == tag;
      }
    }
    if (!known) Fail("markup not the writer's own: " + std::string(rest.substr(0, 40)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input(data, size);
  const uint8_t flags = input.Byte();
  const int sheets = input.Byte() % 4 + 1;
  const size_t title_length = input.Byte();
  const size_t name_length = input.Byte();
  const std::string title = input.Bytes(title_length);
  const std::string name = input.Bytes(name_length);
  const bool pdf = (flags & 32) != 0;

  PageOptions options;
  const KeyMode keys[] = {KeyMode::kAfter, KeyMode::kNone, KeyMode::kOnly, KeyMode::kAfter};
  options.key = keys[flags & 3];
  options.total = sheets;
  if ((flags & 8) != 0) options.paper = (flags & 4) != 0 ? Paper::kLetter : Paper::kA4;
  if ((flags & 16) != 0) options.title = title;
  tovak::cli::ReprintOptions reprint;
  reprint.format = pdf ? tovak::cli::Format::kPdf : tovak::cli::Format::kHtml;
  reprint.paper = options.paper;
  reprint.title = options.title;
  if ((flags & 64) != 0) reprint.output = name;
  options.reprint = [reprint](int level, uint32_t seed, const std::string& class_title) {
    tovak::cli::ReprintOptions of_sheet = reprint;
    of_sheet.title = class_title.empty() ? std::nullopt : std::optional<std::string>(class_title);
    return tovak::cli::ReprintCommand(of_sheet, level, seed);
  };
  // Two classes, under the title and under the name's bytes.
  if ((flags & 128) != 0 && sheets > 1) {
    options.classes = {{title, 3, 1}, {name, 7, sheets - 1}};
  }

  std::string out;
  const auto write = [&out](std::string_view piece) {
    out += piece;
    return true;
  };
  std::unique_ptr<tovak::page::PrintedWriter> writer;
  if (pdf) {
    writer = std::make_unique<tovak::page::PdfWriter>(options, write);
  } else {
    writer = std::make_unique<tovak::page::HtmlWriter>(options, write);
  }
  for (int index = 0; index < sheets; ++index) {
    const MadeSheet made = SheetFrom(input);
    if (!writer->WriteSheet(index, made)) return Refused(*writer, "sheet " + std::to_string(index));
  }
  if (!writer->Finish()) return Refused(*writer, "finish");

  const bool plain_title = !options.title || !tovak::page::TitleFault(*options.title);
  if (pdf) {
    if (out.rfind("%PDF-", 0) != 0 || out.size() < 6 || out.substr(out.size() - 6) != "%%EOF\n") {
      Fail("PDF not framed as one");
    }
  } else {
    if (out.rfind("<!DOCTYPE html>", 0) != 0 || out.size() < 8 ||
        out.substr(out.size() - 8) != "</html>\n") {
      Fail("HTML not framed as a document");
    }
    CheckMarkup(out);
    // A title the tool takes is on every sheet, as given or escaped.
    if (options.title && plain_title && options.key != KeyMode::kOnly &&
        options.title->find_first_of("<>&\"'") == std::string::npos &&
        out.find(*options.title) == std::string::npos) {
      Fail("the title is not on the page");
    }
  }
  return 0;
}
