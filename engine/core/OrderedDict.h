#pragma once
// A dictionary that enumerates like the platform's hash dictionary: entries
// sit in slots in the order they were added; a removal frees its slot and the
// next addition reuses the most recently freed slot. While only added to, the
// enumeration order is the insertion order.
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDict {
 public:
  using Entry = std::pair<const K, V>;

  // Adds a new entry; false (nothing changed) when the key is present.
  bool Add(const K& key, V value) {
    if (index_.count(key)) return false;
    Insert(key, std::move(value));
    return true;
  }
  // Inserts or replaces the value; an existing key keeps its slot.
  void Set(const K& key, V value) {
    if (V* v = Find(key))
      *v = std::move(value);
    else
      Insert(key, std::move(value));
  }
  // The value of key, inserted with V{} when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Insert(key, V{});
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (v) out = *v;
    return v != nullptr;
  }
  std::size_t Count() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  template <class Slots, class E>
  class Iter {
   public:
    Iter(Slots* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
    E& operator*() const { return *(*slots_)[i_]; }
    E* operator->() const { return &*(*slots_)[i_]; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }

   private:
    void Skip() {
      while (i_ < slots_->size() && !(*slots_)[i_]) ++i_;
    }
    Slots* slots_;
    std::size_t i_;
  };
  using iterator = Iter<std::vector<std::optional<Entry>>, Entry>;
  using const_iterator = Iter<const std::vector<std::optional<Entry>>, const Entry>;
  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  std::vector<K> Keys() const {
    std::vector<K> out;
    for (const auto& e : *this) out.push_back(e.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    for (const auto& e : *this) out.push_back(e.second);
    return out;
  }

 private:
  V& Insert(const K& key, V value) {
    std::size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = slots_.size();
      slots_.emplace_back();
    }
    slots_[slot].emplace(key, std::move(value));
    index_.emplace(key, slot);
    return slots_[slot]->second;
  }

  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> free_;
  std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace eng
