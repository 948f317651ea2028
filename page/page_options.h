// What the caller of the page library decides about a run's pages: which
// answer keys to print, the paper, a title, and the line on every sheet that
// tells how to print that sheet again. The library knows no command line:
// the tool gives a shell command there, a web page could give a link.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tovak::page {

// Which pages of answer keys a run prints: after all sheets, none, or only
// the keys (for the teacher, never seen by the pupils).
enum class KeyMode { kAfter, kNone, kOnly };

enum class Paper { kA4, kLetter };

// The text that prints sheet (level, seed) again, e.g.
// "tovak 3 --seed 1037 -o week-seed1037.pdf". Empty function: no such line.
using ReprintLine = std::function<std::string(int level, uint32_t seed)>;

struct PageOptions {
  KeyMode key = KeyMode::kAfter;
  int total = 1;                     // sheets in the run
  std::optional<Paper> paper;        // absent: the browser's paper (HTML), A4 (PDF)
  std::optional<std::string> title;  // shown on every sheet and in the document's title
  ReprintLine reprint;
  // HTML: said on screen (never printed) after how to print the document.
  std::string screen_note;
};

}  // namespace tovak::page
