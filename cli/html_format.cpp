#include "html_format.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "number_column.h"
#include "tovak/tovak.h"

namespace tovak::cli {
namespace {

// The printable area every page is laid out for, and the type sizes.
constexpr double kPageWidthMm = 186.0;
constexpr double kCellPaddingMm = 1.5;   // each side of a number cell
constexpr double kMaxChainFontMm = 7.0;  // 20 pt, for the few big terms of the easy levels
constexpr double kChainTermsMaxHeightMm = 110.0;
constexpr double kChainLineHeight = 1.25;
constexpr double kMinAnswerBoxMm = 10.0;
constexpr double kMaxRowFontMm = 5.0;
constexpr double kMaxKeyFontMm = 4.2;  // 12 pt
constexpr double kMinKeyFontMm = 3.4;  // below it the key wraps to five answers a line
constexpr double kKeyIndexEm = 1.6;    // the question number before each answer
constexpr double kRowsGapMm = 6.0;     // between the multiplication and division tables
constexpr double kIndexColumnMm = 8.0;
constexpr double kSignColumnMm = 6.0;
constexpr double kKeyLabelColumnMm = 30.0;
// Estimates are 8% generous: the installed font may differ a little.
constexpr double kWidthMargin = 1.08;

// Widths of DejaVu Sans, the widest of the usual sans-serif fonts for digits.
constexpr double kDigitEm = 0.636;
constexpr double kPointEm = 0.318;
constexpr double kMinusEm = 0.838;
constexpr double kOtherEm = 0.75;

// U+2212 MINUS SIGN, U+2007 FIGURE SPACE, U+2008 PUNCTUATION SPACE.
constexpr std::string_view kMinus = "\xe2\x88\x92";
constexpr std::string_view kFigureSpace = "\xe2\x80\x87";
constexpr std::string_view kPointSpace = "\xe2\x80\x88";

std::string Mm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fmm", value);
  return text;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

double TrailEm(const ColumnPlacement& p) {
  return p.trail_point * kPointEm + (p.trail - p.trail_point) * kDigitEm;
}

std::string TrailSpaces(const ColumnPlacement& p) {
  std::string out;
  if (p.trail_point) out += kPointSpace;
  for (int i = p.trail_point; i < p.trail; ++i) out += kFigureSpace;
  return out;
}

// One column of numbers with its placements and its widest printed width.
struct PlacedColumn {
  std::vector<std::string_view> texts;
  NumberColumn column;
  double width_em = 0;
};

// Decimal points are lined up within a column of one chain; the operands of
// separate questions in rows are only right-aligned.
PlacedColumn Place(std::vector<std::string_view> texts, bool align_points) {
  PlacedColumn placed;
  placed.column = PlaceColumn(texts);
  if (!align_points) {
    for (ColumnPlacement& p : placed.column.placements) p = ColumnPlacement{};
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    placed.width_em =
        std::max(placed.width_em, NumberWidthEm(texts[i]) + TrailEm(placed.column.placements[i]));
  }
  placed.texts = std::move(texts);
  return placed;
}

std::string NumberSpan(const PlacedColumn& placed, size_t i) {
  return "<span class=\"num\">" + HtmlNumber(placed.texts[i]) +
         TrailSpaces(placed.column.placements[i]) + "</span>";
}

// The largest type up to `max_mm` at which `em` fits `room_mm`.
double FittingFont(double em, double room_mm, double max_mm) {
  if (em <= 0) return max_mm;
  return std::min(max_mm, room_mm / (em * kWidthMargin));
}

std::string FontStyle(double font_mm) { return "font-size:" + Mm(font_mm); }

void AddChains(std::string& out, const Worksheet& record) {
  const auto chains = Chains(record);
  if (chains.empty()) return;
  std::vector<PlacedColumn> columns;
  double widest_em = NumberWidthEm(std::to_string(chains.size()));
  int rows = 0;
  for (const ChainQuestion& chain : chains) {
    std::vector<std::string_view> texts;
    for (const auto& term : Terms(chain)) texts.push_back(FieldText(term));
    columns.push_back(Place(std::move(texts), true));
    widest_em = std::max(widest_em, columns.back().width_em);
    rows = std::max(rows, TermCount(chain));
  }
  const double column_mm = kPageWidthMm / static_cast<double>(chains.size());
  const double tallest_mm =
      rows > 0 ? kChainTermsMaxHeightMm / (kChainLineHeight * rows) : kMaxChainFontMm;
  const double font =
      FittingFont(widest_em, column_mm - 2 * kCellPaddingMm, std::min(kMaxChainFontMm, tallest_mm));
  const double box_mm = std::max(kMinAnswerBoxMm, 1.6 * font);

  out += "<h2>Addition and subtraction</h2>\n";
  out += "<table class=\"chains\" style=\"" + FontStyle(font) + "\">\n<thead><tr>";
  for (size_t c = 0; c < chains.size(); ++c) {
    out +=
        "<th class=\"q\" style=\"width:" + Mm(column_mm) + "\">" + std::to_string(c + 1) + "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  for (int r = 0; r < rows; ++r) {
    out += "<tr>";
    for (const PlacedColumn& column : columns) {
      const auto row = static_cast<size_t>(r);
      out += row < column.texts.size() ? "<td>" + NumberSpan(column, row) + "</td>" : "<td></td>";
    }
    out += "</tr>\n";
  }
  out += "</tbody>\n<tfoot><tr>";
  for (size_t c = 0; c < chains.size(); ++c) {
    out +=
        "<td class=\"answer\"><div class=\"box\" style=\"height:" + Mm(box_mm) + "\"></div></td>";
  }
  out += "</tr></tfoot>\n</table>\n";
}

struct RowSection {
  std::string_view title;
  std::string_view sign;  // HTML of the operator
  std::vector<std::string_view> lefts, rights, answers;
};

// Columns of a row table beside the two number columns and the box.
constexpr double kRowFixedMm = kIndexColumnMm + 2 * kSignColumnMm + 6 * kCellPaddingMm;

// The widths in em of a section's operands and answer box.
struct RowWidths {
  PlacedColumn left, right;
  double box_em = 0;
  double total_em() const { return left.width_em + right.width_em + box_em; }
};

RowWidths MeasureRows(const RowSection& section) {
  RowWidths widths{Place(section.lefts, false), Place(section.rights, false), 0};
  double answer_em = 0;
  for (std::string_view answer : section.answers) {
    answer_em = std::max(answer_em, NumberWidthEm(answer));
  }
  widths.box_em = std::max(answer_em + 1.0, 5.0);
  return widths;
}

// A table of questions "n.  a op b = [box]" in type of `font` mm.
void AddRowTable(std::string& out, const RowSection& section, double width_mm, double font) {
  out += "<div class=\"rows\" style=\"width:" + Mm(width_mm) + "\">\n<h2>" +
         std::string(section.title) + "</h2>\n";
  const RowWidths widths = MeasureRows(section);
  const auto column = [&](double em) { return Mm(em * font * kWidthMargin + 2 * kCellPaddingMm); };

  out += "<table class=\"ops\" style=\"" + FontStyle(font) + "\">\n<colgroup>";
  out += "<col style=\"width:" + Mm(kIndexColumnMm) + "\">";
  out += "<col style=\"width:" + column(widths.left.width_em) + "\">";
  out += "<col style=\"width:" + Mm(kSignColumnMm) + "\">";
  out += "<col style=\"width:" + column(widths.right.width_em) + "\">";
  out += "<col style=\"width:" + Mm(kSignColumnMm) + "\">";
  out += "<col style=\"width:" + column(widths.box_em) + "\">";
  out += "</colgroup>\n";
  for (size_t i = 0; i < section.lefts.size(); ++i) {
    out += "<tr class=\"q\"><th>" + std::to_string(i + 1) + ".</th><td>" +
           NumberSpan(widths.left, i) + "</td><td class=\"sign\">" + std::string(section.sign) +
           "</td><td>" + NumberSpan(widths.right, i) +
           "</td><td class=\"sign\">=</td><td><div class=\"box\"></div></td></tr>\n";
  }
  out += "</table>\n</div>\n";
}

void AddRowSections(std::string& out, const Worksheet& record) {
  RowSection products{"Multiplication", "&times;", {}, {}, {}};
  for (const ProductQuestion& q : Products(record)) {
    products.lefts.push_back(FieldText(q.multiplicand));
    products.rights.push_back(FieldText(q.multiplier));
    products.answers.push_back(FieldText(q.product));
  }
  RowSection quotients{"Division", "&divide;", {}, {}, {}};
  for (const QuotientQuestion& q : Quotients(record)) {
    quotients.lefts.push_back(FieldText(q.dividend));
    quotients.rights.push_back(FieldText(q.divisor));
    quotients.answers.push_back(FieldText(q.quotient));
  }
  std::vector<const RowSection*> present;
  if (!products.lefts.empty()) present.push_back(&products);
  if (!quotients.lefts.empty()) present.push_back(&quotients);
  if (present.empty()) return;
  const double width = (kPageWidthMm - kRowsGapMm * static_cast<double>(present.size() - 1)) /
                       static_cast<double>(present.size());
  // One type size for the sections side by side: the one the widest needs.
  double font = kMaxRowFontMm;
  for (const RowSection* section : present) {
    font = std::min(
        font, FittingFont(MeasureRows(*section).total_em(), width - kRowFixedMm, kMaxRowFontMm));
  }
  out += "<div class=\"row-sections\">\n";
  for (const RowSection* section : present) AddRowTable(out, *section, width, font);
  out += "</div>\n";
}

std::string SheetName(const Sheet& sheet) {
  return "Level " + std::to_string(sheet.record.level) + ", seed " + std::to_string(sheet.seed);
}

void AddKey(std::string& out, const Sheet& sheet) {
  const Worksheet& record = sheet.record;
  struct KeyRow {
    std::string_view label;
    std::vector<std::string_view> answers;
  };
  KeyRow chains{"Chains", {}};
  for (const ChainQuestion& chain : Chains(record))
    chains.answers.push_back(FieldText(chain.answer));
  KeyRow products{"Multiplication", {}};
  for (const ProductQuestion& q : Products(record))
    products.answers.push_back(FieldText(q.product));
  KeyRow quotients{"Division", {}};
  for (const QuotientQuestion& q : Quotients(record)) {
    quotients.answers.push_back(FieldText(q.quotient));
  }
  std::vector<KeyRow> rows;
  size_t most = 0;
  double widest_em = 0;
  for (KeyRow* row : {&chains, &products, &quotients}) {
    if (row->answers.empty()) continue;
    most = std::max(most, row->answers.size());
    for (std::string_view answer : row->answers) {
      widest_em = std::max(widest_em, NumberWidthEm(answer));
    }
    rows.push_back(std::move(*row));
  }

  out += "<div class=\"key\">\n<h2>" + Escaped(SheetName(sheet)) + "</h2>\n";
  if (rows.empty()) {
    out += "</div>\n";
    return;
  }
  // Each answer follows its question number; ten to a line unless that
  // makes the type too small to read, then five.
  const double entry_em = widest_em + kKeyIndexEm;
  size_t per_line = most;
  double column_mm = 0;
  double font = 0;
  for (size_t candidate : {most, (most + 1) / 2}) {
    per_line = std::max<size_t>(candidate, 1);
    column_mm = (kPageWidthMm - kKeyLabelColumnMm) / static_cast<double>(per_line);
    font = FittingFont(entry_em, column_mm - 2 * kCellPaddingMm, kMaxKeyFontMm);
    if (font >= kMinKeyFontMm) break;
  }
  out += "<table style=\"" + FontStyle(font) +
         "\">\n<colgroup><col style=\"width:" + Mm(kKeyLabelColumnMm) + "\">";
  for (size_t c = 0; c < per_line; ++c) out += "<col style=\"width:" + Mm(column_mm) + "\">";
  out += "</colgroup>\n<tbody>\n";
  for (const KeyRow& row : rows) {
    for (size_t first = 0; first < row.answers.size(); first += per_line) {
      out += "<tr class=\"q\"><th class=\"label\">" +
             std::string(first == 0 ? row.label : std::string_view()) + "</th>";
      for (size_t c = first; c < first + per_line; ++c) {
        out += c < row.answers.size()
                   ? "<td><span class=\"idx\">" + std::to_string(c + 1) +
                         "</span><span class=\"num\">" + HtmlNumber(row.answers[c]) + "</span></td>"
                   : "<td></td>";
      }
      out += "</tr>\n";
    }
  }
  out += "</tbody>\n</table>\n</div>\n";
}

constexpr std::string_view kStyle = R"(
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

double NumberWidthEm(std::string_view text) {
  double em = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      em += kDigitEm;
    } else if (c == '.' || c == ',') {
      em += kPointEm;
    } else if (c == '-') {
      em += kMinusEm;
    } else {
      em += kOtherEm;
    }
  }
  return em;
}

std::string HtmlNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') {
    return std::string(kMinus) + Escaped(text.substr(1));
  }
  return Escaped(text);
}

std::string HtmlTitle(std::span<const Sheet> sheets) {
  if (sheets.empty()) return "tovak worksheet";
  std::string title = "tovak worksheet, " + SheetName(sheets.front());
  if (sheets.size() > 1) title += " (" + std::to_string(sheets.size()) + " sheets)";
  return title;
}

std::string HtmlDocumentStart(std::string_view title) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"generator\" content=\"tovak " TOVAK_VERSION_STRING "\">\n";
  out += "<title>" + Escaped(title) + "</title>\n<style>" + std::string(kStyle) +
         "</style>\n</head>\n<body>\n";
  return out;
}

std::string HtmlSheetPage(const Sheet& sheet, int index, int total) {
  const Worksheet& record = sheet.record;
  const std::string level = std::to_string(record.level);
  const std::string seed = std::to_string(sheet.seed);
  std::string out = "<section class=\"page sheet\" data-level=\"" + level + "\" data-seed=\"" +
                    seed + "\">\n<header><h1>Level " + level + "</h1><p class=\"seed\">";
  if (total > 1) {
    out += "Sheet " + std::to_string(index + 1) + " of " + std::to_string(total) + " &middot; ";
  }
  out += "Seed " + seed + "<br><code>tovak " + level + " --seed " + seed + " --format html" +
         "</code></p></header>\n";
  out +=
      "<p class=\"pupil\">Name ________________________________ &nbsp; Date ______________ "
      "&nbsp; Score ________</p>\n";
  AddChains(out, record);
  AddRowSections(out, record);
  out += "</section>\n";
  return out;
}

std::string HtmlKeyPage(std::span<const Sheet> sheets) {
  std::string out = "<section class=\"page keys\">\n<header><h1>Answer key</h1></header>\n";
  for (const Sheet& sheet : sheets) AddKey(out, sheet);
  out += "</section>\n";
  return out;
}

std::string HtmlDocumentEnd() { return "</body>\n</html>\n"; }

bool WriteHtmlDocument(std::span<const Sheet> sheets, bool key,
                       const std::function<bool(std::string_view)>& write) {
  if (!write(HtmlDocumentStart(HtmlTitle(sheets)))) return false;
  const int total = static_cast<int>(sheets.size());
  for (int i = 0; i < total; ++i) {
    if (!write(HtmlSheetPage(sheets[static_cast<size_t>(i)], i, total))) return false;
  }
  if (key) {
    for (size_t first = 0; first < sheets.size(); first += kKeysPerPage) {
      const size_t size = std::min<size_t>(kKeysPerPage, sheets.size() - first);
      if (!write(HtmlKeyPage(sheets.subspan(first, size)))) return false;
    }
  }
  return write(HtmlDocumentEnd());
}

std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key) {
  std::string out;
  WriteHtmlDocument(sheets, key, [&](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

}  // namespace tovak::cli
