// A set of width strings with room fixed in advance: the candidate walk asks
// only whether a text is already taken, thousands of times per sheet, so the
// set lives in an array and never touches the heap.
#pragma once

#include <cstddef>

#include "chains/width_string.h"
#include "frame/fixed_list.h"

namespace tovak {

template <std::size_t Capacity>
class TakenTexts {
 public:
  void clear() { texts_.clear(); }
  bool Contains(const WidthString& w) const {
    for (const WidthString& t : texts_) {
      if (t == w) return true;
    }
    return false;
  }
  // The caller adds only texts it has not taken yet, and no more than the room.
  void Insert(const WidthString& w) { texts_.push_back(w); }
  std::size_t size() const { return texts_.size(); }

 private:
  FixedList<WidthString, Capacity> texts_;
};

}  // namespace tovak
