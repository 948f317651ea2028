#include "formats/html_style.h"

namespace tovak::page {
namespace {

// A page is the 186 mm x 250 mm printable area inside 12 mm of padding:
// 210 mm x 274 mm, which A4 and Letter both hold. The page margin is 0, so
// a browser has no margin to print its date, file path and page number in.
constexpr std::string_view kStyleSheet = R"(
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: #000; background: #fff;
  font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.page { width: 210mm; height: 274mm; padding: 12mm; margin: 0 auto; overflow: hidden;
  break-after: page; page-break-after: always; }
.page:last-of-type { break-after: auto; page-break-after: auto; }
.area { position: relative; width: 186mm; height: 250mm; }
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
  .print-note { display: block; width: 210mm; margin: 8mm auto 0 auto; padding: 3mm 5mm;
    background: #ffd; border: 0.3mm solid #cc9; font-size: 3.6mm; }
}
)";

}  // namespace

std::string HtmlStyleSheet(std::optional<Paper> paper) {
  std::string page = "@page { margin: 0; }";
  if (paper) page = paper == Paper::kLetter ? "@page { size: letter; margin: 0; }"
                                            : "@page { size: A4; margin: 0; }";
  return "\n" + page + std::string(kStyleSheet);
}

}  // namespace tovak::page
