#pragma once
// The recent past of a recorder (sounds played, SDK calls and events, opened
// links, web requests, log entries): the last `capacity` entries in the order
// they came, so that a long session keeps a bounded amount of memory. Total()
// counts every entry ever added, so a reader that lists "what came since I
// last looked" keeps a running index (Total() at its last look) and learns
// from First() how many it can no longer see.
//
//   eng::History<Sound> sounds;            // the last kDefaultCapacity
//   sounds.push_back(s);
//   for (std::size_t i = std::max(shown, sounds.First()); i < sounds.Total(); ++i) Print(sounds.At(i));
#include <cstddef>
#include <deque>
#include <utility>

namespace eng {

template <class T>
class History {
 public:
  static constexpr std::size_t kDefaultCapacity = 4096;
  using value_type = T;
  using const_iterator = typename std::deque<T>::const_iterator;

  explicit History(std::size_t capacity = kDefaultCapacity) : capacity_(capacity > 0 ? capacity : 1) {}

  void push_back(T entry) {
    if (items_.size() == capacity_) items_.pop_front();
    items_.push_back(std::move(entry));
    ++total_;
  }
  void clear() {
    items_.clear();
    total_ = 0;
  }

  // The entries kept, oldest first.
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& at(std::size_t i) const { return items_.at(i); }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  std::size_t Capacity() const { return capacity_; }
  // Every entry ever added; the running index of the next one.
  std::size_t Total() const { return total_; }
  // The running index of the oldest entry kept.
  std::size_t First() const { return total_ - items_.size(); }
  // The entry of a running index from First() to Total() - 1.
  const T& At(std::size_t index) const { return items_[index - First()]; }

 private:
  std::size_t capacity_;
  std::deque<T> items_;
  std::size_t total_ = 0;
};

}  // namespace eng
