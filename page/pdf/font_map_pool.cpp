#include "pdf/font_map_pool.h"

#include <pango/pangocairo.h>

#include <system_error>
#include <thread>

namespace tovak::page {

FontMapPool::~FontMapPool() {
  for (PangoFontMap* map : all_) g_object_unref(map);
}

void FontMapPool::Add(int count, const std::function<void(PangoFontMap*)>& load) {
  if (count <= 0) return;
  std::vector<PangoFontMap*> maps(static_cast<std::size_t>(count));
  for (PangoFontMap*& map : maps) map = pango_cairo_font_map_new();
  // A font map takes as long to load as a few pages to draw, and the
  // threads that draw wait for them: each is loaded on a thread of its own,
  // at once. A thread the process cannot start leaves its map to this one.
  std::vector<std::thread> loaders;
  loaders.reserve(maps.size() - 1);
  std::size_t here = 0;
  for (std::size_t i = 1; i < maps.size(); ++i) {
    try {
      loaders.emplace_back([&load, map = maps[i]] { load(map); });
    } catch (const std::system_error&) {
      break;
    }
    here = i;
  }
  load(maps[0]);
  for (std::size_t i = here + 1; i < maps.size(); ++i) load(maps[i]);
  for (std::thread& loader : loaders) loader.join();
  {
    const std::lock_guard lock(mutex_);
    all_.insert(all_.end(), maps.begin(), maps.end());
    free_.insert(free_.end(), maps.begin(), maps.end());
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
