/*
 * Builds one page of answer keys as HTML, a heading and a table for each sheet, from the measures
 * and answers that LayOutKey gives.
 */
#include "html_key_page.h"

#include "html_text.h"

namespace tovak::cli {
namespace {

void AddKeyTable(std::string& out, const KeyLayout& key) {
  out += "<div class=\"key\">\n<h2>" + HtmlEscaped(key.heading) + "</h2>\n";
  // With no sections the layout stops before it sets answers_per_line, so the table must be
  // skipped: a step of 0 would keep the row loop below from ending.
  if (key.sections.empty()) {
    out += "</div>\n";
    return;
  }
  const size_t per_line = key.answers_per_line;
  out += "<table style=\"" + CssFontSize(key.font_mm) +
         "\">\n<colgroup><col style=\"width:" + CssMm(key.label_column_mm) + "\">";
  for (size_t c = 0; c < per_line; ++c) {
    out += "<col style=\"width:" + CssMm(key.answer_column_mm) + "\">";
  }
  out += "</colgroup>\n<tbody>\n";
  for (const KeySectionAnswers& section : key.sections) {
    // One table row per pass. Seven answers at five a line give rows starting at 0 and 5; the
    // second holds answers 6 and 7 and three empty cells, and has no label.
    for (size_t first = 0; first < section.answers.size(); first += per_line) {
      out += "<tr class=\"q\"><th class=\"label\">" +
             std::string(first == 0 ? section.label : std::string_view()) + "</th>";
      for (size_t c = first; c < first + per_line; ++c) {
        out += c < section.answers.size() ? "<td><span class=\"idx\">" + std::to_string(c + 1) +
                                                "</span><span class=\"num\">" +
                                                HtmlNumber(section.answers[c]) + "</span></td>"
                                          : "<td></td>";
      }
      out += "</tr>\n";
    }
  }
  out += "</tbody>\n</table>\n</div>\n";
}

}  // namespace

std::string HtmlKeyPage(std::span<const Sheet> sheets) {
  std::string out = "<section class=\"page keys\">\n<header><h1>Answer key</h1></header>\n";
  for (const Sheet& sheet : sheets) AddKeyTable(out, LayOutKey(sheet));
  out += "</section>\n";
  return out;
}

}  // namespace tovak::cli
