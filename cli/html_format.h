// The worksheet as one self-contained HTML document for printing on A4 or
// Letter: each sheet on its own page (chains as columns of terms with a rule
// and an answer box, then the multiplications and divisions as rows with
// boxes), and the answer keys on pages of their own after the sheets. Inline
// CSS only: no script, no external resource.
//
// Everything on a page is sized in millimetres for a printable area of
// 186 mm x 250 mm, which A4 and Letter both hold with 12 mm margins; the font
// of each table is chosen from the widest text it holds, so that long numbers
// shrink the type instead of running out of their cells.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sheet.h"

namespace tovak::cli {

// Answer keys printed on one key page.
inline constexpr int kKeysPerPage = 4;

// The pieces of the document, in the order they are written.
std::string HtmlDocumentStart(std::string_view title);
// Sheet `index` (0-based) of `total` on its own page.
std::string HtmlSheetPage(const Sheet& sheet, int index, int total);
// One page of keys for up to kKeysPerPage sheets.
std::string HtmlKeyPage(std::span<const Sheet> sheets);
std::string HtmlDocumentEnd();

// The whole document: the sheets, then (with `key`) their keys, handed to
// `write` piece by piece (false from `write` stops it, and is returned).
bool WriteHtmlDocument(std::span<const Sheet> sheets, bool key,
                       const std::function<bool(std::string_view)>& write);
std::string FormatHtmlDocument(std::span<const Sheet> sheets, bool key);
// The document title for these sheets ("tovak level 10, seed 5").
std::string HtmlTitle(std::span<const Sheet> sheets);

// Text made safe for HTML, with a leading "-" shown as a minus sign.
std::string HtmlNumber(std::string_view text);
// The printed width of a number text in em of the sheet's font (an upper
// estimate, so that it errs toward smaller type).
double NumberWidthEm(std::string_view text);

}  // namespace tovak::cli
