/*
 * Holds the style sheet as one constant text, whose class names must match those the sheet and key
 * pages write.
 */
#include "html_style.h"

namespace tovak::cli {
namespace {

constexpr std::string_view kStyleSheet = R"(
@page { margin: 12mm; }
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: #000; background: #fff;
  font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.page { width: 186mm; margin: 0 auto; break-after: page; page-break-after: always; }
.page:last-of-type { break-after: auto; page-break-after: auto; }
@media screen {
  body { background: #ddd; }
  .page { width: 210mm; padding: 12mm; margin: 8mm auto; background: #fff;
    box-shadow: 0 0 2mm rgba(0,0,0,.3); }
}
header { display: flex; justify-content: space-between; align-items: baseline;
  border-bottom: 0.6mm solid #000; padding-bottom: 2mm; margin-bottom: 3mm; }
h1 { font-size: 7mm; margin: 0; }
header .seed { font-size: 3.6mm; text-align: right; margin: 0; }
header .seed code { font-size: 3mm; }
.pupil { font-size: 3.8mm; margin: 0 0 4mm 0; }
h2 { font-size: 4.4mm; margin: 3mm 0 2mm 0; }
table { border-collapse: collapse; table-layout: fixed; }
td, th { padding: 0 1.5mm; white-space: nowrap; }
.num { font-variant-numeric: tabular-nums; white-space: pre; }
table.chains { width: 186mm; line-height: 1.25; }
table.chains th { font-size: 3.4mm; color: #444; text-align: right; padding-bottom: 1mm; }
table.chains td { text-align: right; }
table.chains td.answer { border-top: 0.5mm solid #000; padding-top: 1.5mm; }
.box { border: 0.3mm solid #000; border-radius: 1mm; width: 100%; }
.row-sections { display: flex; gap: 6mm; margin-top: 5mm; }
table.ops tr { height: 9mm; }
table.ops th { text-align: right; font-size: 3.4mm; color: #444; font-weight: normal; }
table.ops td { text-align: right; }
table.ops td.sign { text-align: center; padding: 0; }
table.ops .box { height: 7mm; }
.key { margin-bottom: 8mm; break-inside: avoid; page-break-inside: avoid; }
.key table { width: 186mm; line-height: 1.5; }
.key th.label { font-size: 3.4mm; text-align: left; font-weight: normal; vertical-align: baseline; }
.key td { text-align: right; vertical-align: baseline; border: 0.2mm solid #999; }
.key .idx { float: left; font-size: 0.7em; color: #555; }
)";

}  // namespace

// The view points at a constant that lasts as long as the program, so callers may keep it.
std::string_view HtmlStyleSheet() { return kStyleSheet; }

}  // namespace tovak::cli
