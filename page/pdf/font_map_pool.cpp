#include "pdf/font_map_pool.h"

#include <pango/pangocairo.h>

namespace tovak::page {

FontMapPool::~FontMapPool() {
  for (PangoFontMap* map : all_) g_object_unref(map);
}

void FontMapPool::Add(int count, const std::function<void(PangoFontMap*)>& load) {
  for (int i = 0; i < count; ++i) {
    PangoFontMap* map = pango_cairo_font_map_new();
    load(map);
    const std::lock_guard lock(mutex_);
    all_.push_back(map);
    free_.push_back(map);
  }
  given_back_.notify_all();
}

PangoFontMap* FontMapPool::Borrow() {
  std::unique_lock lock(mutex_);
  if (all_.empty()) return nullptr;
  given_back_.wait(lock, [&] { return !free_.empty(); });
  PangoFontMap* map = free_.back();
  free_.pop_back();
  return map;
}

void FontMapPool::GiveBack(PangoFontMap* map) {
  {
    const std::lock_guard lock(mutex_);
    free_.push_back(map);
  }
  given_back_.notify_one();
}

}  // namespace tovak::page
