#include "formats/html_style.h"

#include <cstdio>

#include "layout/printed_page.h"

namespace tovak::page {
namespace {

// A page is the printable area inside a padding that A4 and Letter both
// hold (12 mm: 210 mm x 274 mm). The page margin is 0, so a browser has no
// margin to print its date, file path and page number in.
constexpr double kPagePaddingMm = 12.0;

// Whole millimetres as the style sheet writes them: "186mm".
std::string Mm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%gmm", value);
  return text;
}

std::string StyleSheet() {
  const std::string page_width = Mm(kPrintWidthMm + 2 * kPagePaddingMm);
  const std::string page_height = Mm(kPrintHeightMm + 2 * kPagePaddingMm);
  return R"(
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: #000; background: #fff;
  font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.page { width: )" +
         page_width + "; height: " + page_height + "; padding: " + Mm(kPagePaddingMm) +
         R"(; margin: 0 auto; overflow: hidden;
  break-after: page; page-break-after: always; }
.page:last-of-type { break-after: auto; page-break-after: auto; }
.area { position: relative; width: )" +
         Mm(kPrintWidthMm) + "; height: " + Mm(kPrintHeightMm) +
         R"(; }
.area > * { position: absolute; }
.area > span { white-space: pre; line-height: 1.164; }
.num { font-variant-numeric: tabular-nums; }
.b { font-weight: bold; }
.code { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
.box { border: 0.3mm solid #000; border-radius: 1mm; }
.rule { background: #000; }
.print-note { display: none; }
@media screen {
  body { background: #ddd; }
  .page { background: #fff; margin: 8mm auto; box-shadow: 0 0 2mm rgba(0,0,0,.3); }
  .print-note { display: block; width: )" +
         page_width + R"(; margin: 8mm auto 0 auto; padding: 3mm 5mm;
    background: #ffd; border: 0.3mm solid #cc9; font-size: 3.6mm; }
}
)";
}

}  // namespace

std::string HtmlStyleSheet(std::optional<Paper> paper) {
  std::string page = "@page { margin: 0; }";
  if (paper)
    page = paper == Paper::kLetter ? "@page { size: letter; margin: 0; }"
                                   : "@page { size: A4; margin: 0; }";
  return "\n" + page + StyleSheet();
}

}  // namespace tovak::page
