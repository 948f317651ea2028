#include "layout/sheet_heading.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "layout/font_metrics.h"
#include "layout/level_page_sizes.h"
#include "layout/line_wrap.h"
#include "sheet_texts.h"

namespace tovak::page {
namespace {

constexpr double kHeadingFontMm = 7.0;
constexpr double kTitleFontMm = 5.5;
// One line of title down to 12 pt; below that two lines, from 11.9 pt down
// to 10 pt, the least a child reads at arm's length without trouble.
constexpr double kTitleOneLineMinMm = 4.2;
constexpr double kTitleMinMm = 10.0 * 25.4 / 72;
constexpr double kSeedFontMm = 4.0;
constexpr double kPupilFontMm = 4.4;
constexpr double kPupilGapMm = 6.0;
// The foot: 9 pt, down to 7.4 pt on one line, then up to three lines.
constexpr double kReprintFontMm = 3.2;
constexpr double kReprintMinMm = 2.6;
constexpr int kReprintMaxLines = 3;
constexpr double kSizeStepMm = 0.05;
constexpr std::string_view kSeparator = "  \xc2\xb7  ";

double PlainWidth(std::string_view text, double size) { return TextWidthEm(text, false) * size; }
double BoldWidth(std::string_view text, double size) { return TextWidthEm(text, true) * size; }
// A title may be any letters: a run of wide ones ("WWW") passes the estimate
// by letter kind and would run into the seed line.
double TitleWidthEm(std::string_view title) {
  return std::max(TextWidthEm(title, true), BoldTextWidthEm(title));
}

// Lines of text at one size.
struct SizedLines {
  double size_mm = 0;
  std::vector<std::string> lines;  // cppcheck-suppress unusedStructMember
};

// The title's lines in `room_mm`: one line as large as it fits down to
// 12 pt, else two lines as large as they fit down to 10 pt; nothing when even
// two lines at 10 pt are too few.
std::optional<SizedLines> LayOutTitle(std::string_view title, double room_mm) {
  const double one_line = std::min(kTitleFontMm, room_mm / TitleWidthEm(title));
  if (one_line >= kTitleOneLineMinMm) return SizedLines{one_line, {std::string(title)}};
  for (double size = kTitleOneLineMinMm - kSizeStepMm; size >= kTitleMinMm - 1e-9;
       size -= kSizeStepMm) {
    auto lines =
        WrapToWidth(title, room_mm, [&](std::string_view t) { return TitleWidthEm(t) * size; });
    if (lines.size() <= 2) return SizedLines{size, std::move(lines)};
  }
  return std::nullopt;
}

// The seed in Latin digits, as the reprint line and the tool take it.
std::string SeedLine(const std::string& position, uint32_t seed, const PageLocale& locale) {
  // TRANSLATORS: {1} is the number that prints this very sheet again.
  const std::string seed_text = locale.Tr("Seed {1}", {std::to_string(seed)});
  return position.empty() ? seed_text : position + std::string(kSeparator) + seed_text;
}

// The room between "Level N" and the seed line on the heading's line.
struct TitleRoom {
  double x_mm, width_mm;
};
TitleRoom TitleRoomOf(const std::string& level, const std::string& seed_line) {
  const double x = BoldWidth(level, kHeadingFontMm) + 4.0;
  return {x, kPrintWidthMm - x - PlainWidth(seed_line, kSeedFontMm) - 4.0};
}

// Name, date and time from the left, the score at the right; the name's
// blank takes what room the others leave.
void AddPupilLine(PrintedPage& page, const Sheet& sheet, const std::string& date,
                  const PageLocale& locale) {
  const auto questions = sheet.chains.size() + sheet.products.size() + sheet.quotients.size();
  const std::string score =
      // TRANSLATORS: Before the line for the marks, then "/ 30".
      locale.Tr("Score") + " ______ / " + locale.Count(questions);
  const std::string date_line = DateLine(date, locale);
  const std::string time_line = TimeLine(locale);
  const std::string name_label = locale.Tr("Name") + " ";
  const double others = PlainWidth(date_line, kPupilFontMm) + PlainWidth(time_line, kPupilFontMm) +
                        PlainWidth(score, kPupilFontMm) + 3 * kPupilGapMm;
  const double name_room = kPrintWidthMm - others;
  const double blank_mm = PlainWidth("_", kPupilFontMm);
  const double label_mm = PlainWidth(name_label, kPupilFontMm);
  const int blanks = std::max(8, static_cast<int>((name_room - label_mm) / blank_mm));
  const std::string name = name_label + std::string(static_cast<size_t>(blanks), '_');
  double x = 0;
  for (const std::string* item : {&name, &date_line, &time_line}) {
    AddText(page, *item, x, kPupilLineBaselineMm, kPupilFontMm, TextAlign::kLeft,
            TextStyle::kPlain);
    x += PlainWidth(*item, kPupilFontMm) + kPupilGapMm;
  }
  AddText(page, score, kPrintWidthMm, kPupilLineBaselineMm, kPupilFontMm, TextAlign::kRight,
          TextStyle::kPlain);
}

// The command after its label: on one line down to 7.4 pt, then on up to
// three lines at that size.
std::optional<SizedLines> LayOutFooter(std::string_view command, std::string_view label_text) {
  const double label = PlainWidth(label_text, kReprintFontMm);
  const double room = kPrintWidthMm - label;
  const double em = kCodeEm * static_cast<double>(command.size());
  const double one_line = em <= 0 ? kReprintFontMm : std::min(kReprintFontMm, room / em);
  if (one_line >= kReprintMinMm) return SizedLines{one_line, {std::string(command)}};
  auto lines = WrapToWidth(command, room, [](std::string_view t) {
    return kCodeEm * static_cast<double>(t.size()) * kReprintMinMm;
  });
  if (static_cast<int>(lines.size()) > kReprintMaxLines) return std::nullopt;
  return SizedLines{kReprintMinMm, std::move(lines)};
}

// The label before the reprint command, with its space.
std::string ReprintLabel(const PageLocale& locale) {
  // TRANSLATORS: For the teacher, before the command or link that prints the page again.
  return locale.Tr(Label("To print this sheet again:")) + " ";
}

}  // namespace

void AddSheetHeading(PrintedPage& page, const Sheet& sheet, const PageHeading& heading,
                     const PageLocale& locale) {
  // TRANSLATORS: The sheet's heading; {1} is the level, 1 (hardest) to 10 (easiest).
  const std::string level = locale.Tr("Level {1}", {locale.Count(sheet.level)});
  AddText(page, level, 0, kHeadingBaselineMm, kHeadingFontMm, TextAlign::kLeft, TextStyle::kBold);
  const std::string seed_line = SeedLine(heading.position, sheet.seed, locale);
  AddText(page, seed_line, kPrintWidthMm, kHeadingBaselineMm, kSeedFontMm, TextAlign::kRight,
          TextStyle::kPlain);
  if (!heading.title.empty()) {
    const TitleRoom room = TitleRoomOf(level, seed_line);
    auto title = LayOutTitle(heading.title, room.width_mm);
    // A caller that did not ask TitleFits gets the first two lines at 10 pt.
    if (!title) {
      title = SizedLines{kTitleMinMm, WrapToWidth(heading.title, room.width_mm, [](auto t) {
                           return TitleWidthEm(t) * kTitleMinMm;
                         })};
      title->lines.resize(2);
    }
    if (title->lines.size() == 1) {
      AddText(page, title->lines[0], room.x_mm, kHeadingBaselineMm, title->size_mm,
              TextAlign::kLeft, TextStyle::kBold);
    } else {
      // Two lines between the paper's top and the rule, the second's
      // descenders clear of the rule.
      const double second = kHeadingRuleMm - 0.5 - 0.24 * title->size_mm;
      const double first = second - 1.15 * title->size_mm;
      AddText(page, title->lines[0], room.x_mm, first, title->size_mm, TextAlign::kLeft,
              TextStyle::kBold);
      AddText(page, title->lines[1], room.x_mm, second, title->size_mm, TextAlign::kLeft,
              TextStyle::kBold);
    }
  }
  page.rules.push_back({0, kHeadingRuleMm, kPrintWidthMm, 0.5});
  AddPupilLine(page, sheet, heading.date, locale);
}

void AddSheetFooter(PrintedPage& page, std::string_view reprint, const PageLocale& locale) {
  if (reprint.empty()) return;
  const std::string label_text = ReprintLabel(locale);
  const double label = PlainWidth(label_text, kReprintFontMm);
  auto footer = LayOutFooter(reprint, label_text);
  if (!footer) {  // a caller that did not ask ReprintFits: its first lines
    footer = SizedLines{kReprintMinMm, WrapToWidth(reprint, kPrintWidthMm - label, [](auto t) {
                          return kCodeEm * static_cast<double>(t.size()) * kReprintMinMm;
                        })};
    footer->lines.resize(kReprintMaxLines);
  }
  // Up from the foot of the page, the last line at the bottom.
  const double step = 1.25 * footer->size_mm;
  double baseline = kPrintHeightMm - 1.0 - step * static_cast<double>(footer->lines.size() - 1);
  AddText(page, label_text, 0, baseline, kReprintFontMm, TextAlign::kLeft, TextStyle::kPlain);
  for (const std::string& line : footer->lines) {
    AddText(page, line, label, baseline, footer->size_mm, TextAlign::kLeft, TextStyle::kCode);
    baseline += step;
  }
}

bool TitleFits(std::string_view title, int sheets, const PageLocale& locale) {
  if (title.empty()) return true;
  // The widest heading a sheet of the class can have: level 10, its last
  // sheet's place and a ten-digit seed.
  const std::string position = sheets > 1 ? SheetPosition(sheets - 1, sheets, locale) : "";
  const TitleRoom room = TitleRoomOf(locale.Tr("Level {1}", {locale.Count(10)}),
                                     SeedLine(position, 4294967295u, locale));
  return room.width_mm > 0 && LayOutTitle(title, room.width_mm).has_value();
}

bool ReprintFits(std::string_view command, const PageLocale& locale) {
  return LayOutFooter(command, ReprintLabel(locale)).has_value();
}

}  // namespace tovak::page
