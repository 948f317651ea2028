#include "run_preparation.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "class_list.h"
#include "layout/sheet_heading.h"
#include "output/message_quoting.h"
#include "output/reprint_command.h"
#include "source_date.h"

namespace tovak::cli {
namespace {

// The local calendar day, as a teacher dates a sheet.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  return day;
}

}  // namespace

std::string PrepareRun(Options& options) {
  if (options.classes_file) {
    ClassList list = ReadClassList(*options.classes_file);
    if (!list.error.empty()) return list.error;
    options.classes = std::move(list.classes);
  }
  if (options.date_today) options.date = Today();
  if (options.format == Format::kPdf) {
    const SourceDate source_date = SourceDateOf(std::getenv("SOURCE_DATE_EPOCH"));
    if (!source_date.error.empty()) return source_date.error;
    options.creation_date = source_date.date;
  }
  if (options.format != Format::kPdf && options.format != Format::kHtml) return {};
  // Checked at the widest a sheet can make them: level 10, a ten-digit seed.
  ReprintOptions reprint = ReprintOptionsOf(options);
  const page::PageLocale locale = page::LocaleOf(options.lang, options.digits);
  for (const page::ClassSheets& group : options.Classes()) {
    if (!page::TitleFits(group.title, group.count, locale)) {
      return "the title " + QuotedForMessage(group.title) +
             " is too long to print: it must fit two lines of a sheet's heading";
    }
    reprint.title = group.title.empty() ? std::nullopt : std::optional<std::string>(group.title);
    if (options.key != KeyMode::kOnly &&
        !page::ReprintFits(ReprintCommand(reprint, 10, 4294967295u), locale)) {
      return "the command that reprints a sheet is too long to print at its foot: "
             "use a shorter title or file name";
    }
  }
  return {};
}

}  // namespace tovak::cli
