// Pango font maps for the threads that draw PDF pages. A font map serves
// one thread at a time, and pango starts a thread of its own for each font
// a font map first looks up: a font map made and given the fonts of a page
// where no other thread runs yet (before the threads that make sheets
// start, and may take all the process can start) has them when a thread
// borrows it, so that none of those threads must start one.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// Pango's, declared as pango does: hosts of the writer see no pango header.
// The reserved name is pango's own.
using PangoFontMap = struct _PangoFontMap;  // NOLINT(bugprone-reserved-identifier)

namespace tovak::page {

class FontMapPool {
 public:
  FontMapPool() = default;
  FontMapPool(const FontMapPool&) = delete;
  FontMapPool& operator=(const FontMapPool&) = delete;
  ~FontMapPool();

  // `count` more font maps, each handed to `load` (on this thread) first.
  void Add(int count, const std::function<void(PangoFontMap*)>& load);
  // A font map no other thread has, once one is free; nullptr when the pool
  // has none at all.
  PangoFontMap* Borrow();
  void GiveBack(PangoFontMap* map);

 private:
  std::mutex mutex_;
  std::condition_variable given_back_;
  std::vector<PangoFontMap*> all_;
  std::vector<PangoFontMap*> free_;
};

}  // namespace tovak::page
