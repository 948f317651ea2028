// A list with the growth of a vector and the storage of an array: the
// generators restart thousands of times per sheet and must not touch the heap.
#pragma once

#include <cassert>
#include <cstddef>

namespace tovak {

template <typename T, std::size_t Capacity>
class FixedList {
 public:
  void clear() { size_ = 0; }
  void push_back(T value) {
    assert(size_ < Capacity);
    items_[size_++] = value;
  }
  void pop_back() {
    assert(size_ > 0);
    --size_;
  }
  void resize(std::size_t n) {
    assert(n <= Capacity);
    size_ = n;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }

  T& operator[](std::size_t i) {
    assert(i < size_);
    return items_[i];
  }
  const T& operator[](std::size_t i) const {
    assert(i < size_);
    return items_[i];
  }
  T& back() { return (*this)[size_ - 1]; }

  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

 private:
  T items_[Capacity] = {};
  std::size_t size_ = 0;
};

}  // namespace tovak
