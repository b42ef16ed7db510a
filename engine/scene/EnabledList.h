#pragma once
// The components of one kind that are signed in (usually while enabled), in
// the order they signed in. Each component keeps its own index in the list
// (the member `Index`, -1 while it is out), so signing out is found at once;
// the order of the rest is kept.
#include <cstddef>
#include <vector>

namespace eng {

template <class T, int T::*Index>
class EnabledList {
 public:
  void Add(T& item) {
    if (item.*Index >= 0) return;
    item.*Index = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void Remove(T& item) {
    const int i = item.*Index;
    if (i < 0 || i >= static_cast<int>(items_.size()) || items_[static_cast<std::size_t>(i)] != &item) return;
    items_.erase(items_.begin() + i);
    for (std::size_t j = static_cast<std::size_t>(i); j < items_.size(); ++j)
      items_[j]->*Index = static_cast<int>(j);
    item.*Index = -1;
  }
  // Signs everything out (the owner goes).
  void Clear() {
    for (T* t : items_) t->*Index = -1;
    items_.clear();
  }
  const std::vector<T*>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<T*> items_;
};

}  // namespace eng
