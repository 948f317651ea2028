// The head and foot of a sheet page: the level, the title (on one line, or
// wrapped to two at no less than 10 pt), which sheet of the set it is and
// its seed; the pupil's lines for name, date, time and score; and at the
// foot the command that prints the page again, never in type too small to
// read. A title or command that cannot fit is refused before a run begins
// (TitleFits, ReprintFits), not shrunk out of sight.
#pragma once

#include <string>
#include <string_view>

#include "layout/printed_page.h"
#include "locale/page_locale.h"
#include "sheet.h"

namespace tovak::page {

struct PageHeading {
  std::string title;     // may be empty
  std::string position;  // "Sheet 2 of 30"; empty for a run of one sheet
  std::string reprint;   // the command that prints this page again
  std::string date;      // "2026-12-24"; empty: a blank to write the date on
};

// `locale` gives the labels and numbers of each.
void AddSheetHeading(PrintedPage& page, const Sheet& sheet, const PageHeading& heading,
                     const PageLocale& locale = {});
void AddSheetFooter(PrintedPage& page, std::string_view reprint, const PageLocale& locale = {});

// Whether `title` fits the heading of every sheet of a class of `sheets`
// sheets, whatever its level and seed, beside the labels of `locale`.
bool TitleFits(std::string_view title, int sheets, const PageLocale& locale = {});
// Whether a reprint command fits the foot of a page, after its label.
bool ReprintFits(std::string_view command, const PageLocale& locale = {});

}  // namespace tovak::page
