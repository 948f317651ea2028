/*
 * Completes the options in place and stops at the first problem. The class list is read before the
 * texts are checked, because that check goes through the classes.
 */
#include "run_preparation.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "class_list.h"
#include "printed_texts_check.h"
#include "source_date.h"

namespace tovak::cli {
namespace {

// The local calendar day, as a teacher dates a sheet.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[16];
  // Ten characters and the NUL fit the 16 bytes, for years of four digits.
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
    // Only a PDF reads this variable, so a bad value cannot stop another format.
    const SourceDate source_date = SourceDateOf(std::getenv("SOURCE_DATE_EPOCH"));
    if (!source_date.error.empty()) return source_date.error;
    options.creation_date = source_date.date;
  }
  // The other formats have no page whose heading or foot a text could overrun.
  if (options.format != Format::kPdf && options.format != Format::kHtml) return {};
  return CheckPrintedTexts(options);
}

}  // namespace tovak::cli
