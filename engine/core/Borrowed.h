#pragma once
// A kept buffer swapped into a local one for a loop that may run game code,
// and back afterwards (with the larger room), so that the buffer keeps its
// memory for the next step. A loop started inside the loop finds the kept
// buffer empty and makes its own.
#include <vector>

namespace eng {

template <class T>
class Borrowed {
 public:
  explicit Borrowed(std::vector<T>& kept) : kept_(kept) {
    items.swap(kept_);
    items.clear();
  }
  ~Borrowed() {
    items.clear();
    if (items.capacity() > kept_.capacity()) items.swap(kept_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<T> items;

 private:
  std::vector<T>& kept_;
};

}  // namespace eng
