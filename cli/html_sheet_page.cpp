/*
 * Draws one sheet as a page of HTML: header, lines for the pupil, then the chain table and the
 * operation tables side by side. LayOutSheetPage decides every size and which tables exist; the
 * code here only turns that layout into markup. Numbers pass through NumberSpan, which adds the
 * padding that keeps a column's points in line.
 */
#include "html_sheet_page.h"

#include "html_text.h"
#include "page_layout.h"
#include "sheet_texts.h"

namespace tovak::cli {
namespace {

// U+2007 FIGURE SPACE, U+2008 PUNCTUATION SPACE: room as wide as a digit
// and as a point, so that a column's points line up in a proportional font.
constexpr std::string_view kFigureSpace = "\xe2\x80\x87";
constexpr std::string_view kPointSpace = "\xe2\x80\x88";

// `trail` counts the point as well, so the loop starts at 1 when there is one: a trail of 3 with a
// point gives one point space and two figure spaces, and without a point three figure spaces.
std::string TrailSpaces(const ColumnPlacement& p) {
  std::string out;
  if (p.trail_point) out += kPointSpace;
  for (int i = p.trail_point; i < p.trail; ++i) out += kFigureSpace;
  return out;
}

// Texts and placements are parallel: entry `i` of one belongs to entry `i` of the other.
std::string NumberSpan(const PrintedColumn& placed, size_t i) {
  return "<span class=\"num\">" + HtmlNumber(placed.texts[i]) +
         TrailSpaces(placed.column.placements[i]) + "</span>";
}

std::string ColumnWidth(double mm) { return "<col style=\"width:" + CssMm(mm) + "\">"; }

void AddChainTable(std::string& out, const ChainTableLayout& table) {
  const size_t chains = table.columns.size();
  out += "<h2>" + std::string(kChainSectionTitle) + "</h2>\n";
  out += "<table class=\"chains\" style=\"" + CssFontSize(table.font_mm) + "\">\n<thead><tr>";
  for (size_t c = 0; c < chains; ++c) {
    out += "<th class=\"q\" style=\"width:" + CssMm(table.column_mm) + "\">" +
           std::to_string(c + 1) + "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
  for (int r = 0; r < table.term_rows; ++r) {
    out += "<tr>";
    for (const PrintedColumn& column : table.columns) {
      const auto row = static_cast<size_t>(r);
      // Chains may differ in length. With five term rows, a chain of three terms gets empty cells
      // in the last two, so the columns to its right stay in place.
      out += row < column.texts.size() ? "<td>" + NumberSpan(column, row) + "</td>" : "<td></td>";
    }
    out += "</tr>\n";
  }
  out += "</tbody>\n<tfoot><tr>";
  for (size_t c = 0; c < chains; ++c) {
    out += "<td class=\"answer\"><div class=\"box\" style=\"height:" + CssMm(table.box_height_mm) +
           "\"></div></td>";
  }
  out += "</tr></tfoot>\n</table>\n";
}

// Every operation other than kMultiply is shown as a division.
std::string_view SignHtml(Operation operation) {
  return operation == Operation::kMultiply ? "&times;" : "&divide;";
}

void AddOperationTable(std::string& out, const OperationTableLayout& table) {
  out += "<div class=\"rows\" style=\"width:" + CssMm(table.width_mm) + "\">\n<h2>" +
         std::string(table.title) + "</h2>\n";
  out += "<table class=\"ops\" style=\"" + CssFontSize(table.font_mm) + "\">\n<colgroup>";
  // Six widths in the order of the cells below: number, left operand, sign, right operand, equals
  // sign, box. The sign width serves twice, the second time for "=".
  out += ColumnWidth(table.index_column_mm) + ColumnWidth(table.left_column_mm) +
         ColumnWidth(table.sign_column_mm) + ColumnWidth(table.right_column_mm) +
         ColumnWidth(table.sign_column_mm) + ColumnWidth(table.box_column_mm);
  out += "</colgroup>\n";
  const std::string sign(SignHtml(table.operation));
  // `rights` is read at the same index, so it must hold as many texts as `lefts`.
  for (size_t i = 0; i < table.lefts.texts.size(); ++i) {
    out += "<tr class=\"q\"><th>" + std::to_string(i + 1) + ".</th><td>" +
           NumberSpan(table.lefts, i) + "</td><td class=\"sign\">" + sign + "</td><td>" +
           NumberSpan(table.rights, i) +
           "</td><td class=\"sign\">=</td><td><div class=\"box\"></div></td></tr>\n";
  }
  out += "</table>\n</div>\n";
}

}  // namespace

std::string HtmlSheetPage(const Sheet& sheet, int index, int total) {
  const std::string level = std::to_string(sheet.level);
  const std::string seed = std::to_string(sheet.seed);
  std::string out = "<section class=\"page sheet\" data-level=\"" + level + "\" data-seed=\"" +
                    seed + "\">\n<header><h1>Level " + level + "</h1><p class=\"seed\">";
  // `index` counts from 0, so index 0 of 3 prints "Sheet 1 of 3"; a single sheet shows just its
  // seed.
  if (total > 1) {
    out += "Sheet " + std::to_string(index + 1) + " of " + std::to_string(total) + " &middot; ";
  }
  out += "Seed " + seed + "<br><code>tovak " + level + " --seed " + seed + " --format html" +
         "</code></p></header>\n";
  out +=
      "<p class=\"pupil\">Name ________________________________ &nbsp; Date ______________ "
      "&nbsp; Score ________</p>\n";
  // A sheet may lack chains or operations; the part it lacks is left out whole, heading included.
  const SheetPageLayout page = LayOutSheetPage(sheet);
  if (page.chains) AddChainTable(out, *page.chains);
  if (!page.operations.empty()) {
    out += "<div class=\"row-sections\">\n";
    for (const OperationTableLayout& table : page.operations) AddOperationTable(out, table);
    out += "</div>\n";
  }
  out += "</section>\n";
  return out;
}

}  // namespace tovak::cli
