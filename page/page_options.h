// What the caller of the page library decides about a run's pages: which
// answer keys to print, the paper, a title, and the line on every sheet that
// tells how to print that sheet again. The library knows no command line:
// the tool gives a shell command there, a web page could give a link.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "locale/number_symbols.h"

namespace tovak::page {

// Which pages of answer keys a run prints: after all sheets, none, or only
// the keys (for the teacher, never seen by the pupils).
enum class KeyMode { kAfter, kNone, kOnly };

enum class Paper { kA4, kLetter };

// The text that prints sheet (level, seed) again, with the title it carries
// (empty: none), e.g. "tovak 3 --seed 1037 --title 3B -o week-seed1037.pdf".
// Empty function: no such line.
using ReprintLine = std::function<std::string(int level, uint32_t seed, const std::string& title)>;

// One class's part of a run: `count` sheets of `level` under its own title
// (empty: none). A school prints a list of them in one run, class after
// class, on consecutive seeds.
struct ClassSheets {
  std::string title;
  int level = 1;
  int count = 1;
};

struct PageOptions {
  KeyMode key = KeyMode::kAfter;
  int total = 1;                     // sheets in the run
  std::optional<Paper> paper;        // absent: the browser's paper (HTML), A4 (PDF)
  std::optional<std::string> title;  // on every sheet and key, unless `classes` name their own
  ReprintLine reprint;
  // HTML: said on screen (never printed) after how to print the document.
  std::string screen_note;
  // The run's classes in order; their counts add up to `total`. Empty: one
  // class of all the run's sheets, under `title`.
  std::vector<ClassSheets> classes;
  std::string date;  // on every sheet, "2026-12-24"; empty: a blank to write it on
  // The document's creation date, "2026-12-24T09:30:00Z"; absent: none, so
  // that the same run gives the same bytes.
  std::optional<std::string> creation_date;
  // The language of the printed pages (terminal, HTML, PDF), a code of
  // Languages() or a locale name MatchLanguage takes; English for any other.
  std::string lang = "en";
  Digits digits = Digits::kLanguage;
};

// Where sheet `index` (0-based) of a run stands: its class's title, its
// place in its class and the class's size.
struct SheetPlace {
  std::string title;
  int index = 0;
  int count = 1;
};
SheetPlace PlaceOfSheet(const PageOptions& options, int index);

// The titles of a run's classes, in order, each once; empty when no class
// has a title.
std::vector<std::string> ClassTitles(const PageOptions& options);

// The levels of the run's classes, each once, in order of first appearance;
// empty without classes.
std::vector<int> ClassLevels(const PageOptions& options);

}  // namespace tovak::page
