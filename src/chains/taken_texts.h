// A set of width strings with room fixed in advance: the candidate walk asks
// only whether a text is already taken, thousands of times per sheet, so the
// set lives in an array and never touches the heap, and each text is kept as
// two words, so that a look-up compares words rather than characters.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chains/width_string.h"

namespace tovak {

// For texts whose bytes after their end are all NUL, as MakeWidthString and
// the walk's exchanges leave them: two such texts are equal as strings
// exactly when all their bytes are.
template <std::size_t Capacity>
class TakenTexts {
 public:
  void clear() { size_ = 0; }
  bool Contains(const WidthString& w) const {
    const Key key = KeyOf(w);
    bool found = false;
    for (std::size_t i = 0; i < size_; ++i) {
      found |= (keys_[i].head == key.head) & (keys_[i].tail == key.tail);
    }
    return found;
  }
  // The caller adds only texts it has not taken yet, and no more than the room.
  void Insert(const WidthString& w) {
    assert(size_ < Capacity);
    keys_[size_++] = KeyOf(w);
  }
  std::size_t size() const { return size_; }

 private:
  struct Key {
    uint64_t head = 0;
    uint32_t tail = 0;
  };
  static_assert(sizeof(WidthString::text) <= sizeof(uint64_t) + sizeof(uint32_t));

  static Key KeyOf(const WidthString& w) {
    Key key;
    std::memcpy(&key.head, w.text, sizeof key.head);
    std::memcpy(&key.tail, w.text + sizeof key.head, sizeof w.text - sizeof key.head);
    return key;
  }

  Key keys_[Capacity];
  std::size_t size_ = 0;
};

}  // namespace tovak
