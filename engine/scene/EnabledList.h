#pragma once
// The components of one kind that are signed in (usually while enabled), in
// the order they signed in. Each component keeps its own index in the list,
// so signing out is found at once; the order of the rest is kept.
#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class EnabledList {
 public:
  // `index` is the component's own slot: -1 while it is out.
  void Add(T& item, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  template <class IndexOf>
  void Remove(T& item, int& index, IndexOf indexOf) {
    const int i = index;
    if (i < 0 || i >= static_cast<int>(items_.size()) || items_[static_cast<std::size_t>(i)] != &item) return;
    items_.erase(items_.begin() + i);
    for (std::size_t j = static_cast<std::size_t>(i); j < items_.size(); ++j)
      indexOf(*items_[j]) = static_cast<int>(j);
    index = -1;
  }
  // Signs everything out (the owner goes).
  template <class IndexOf>
  void Clear(IndexOf indexOf) {
    for (T* t : items_) indexOf(*t) = -1;
    items_.clear();
  }
  const std::vector<T*>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<T*> items_;
};

}  // namespace eng
