#pragma once
// A dictionary that mirrors its content into two lists, keys and values, for
// the engine's editor serialization of scene data (it is not part of the save).
// Enumeration order is insertion order; a later Set of a present key replaces
// its value in place.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

template <class K, class V>
class SerializableDictionary {
 public:
  using Entry = std::pair<K, V>;

  explicit SerializableDictionary(std::string typeName = "SerializableDictionary")
      : typeName_(std::move(typeName)) {}

  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return;
    }
    entries_.emplace_back(key, std::move(value));
  }
  V* Find(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Before serialization: both lists are rebuilt from the dictionary, in its
  // enumeration order.
  void OnBeforeSerialize() {
    keys_.clear();
    values_.clear();
    for (const auto& [k, v] : entries_) {
      keys_.push_back(k);
      values_.push_back(v);
    }
  }
  // After deserialization: the dictionary is rebuilt from the lists, a later
  // duplicate key replacing the earlier value. Lists of different lengths are
  // reported ("Keys and values count mismatch in {type}") and leave the
  // dictionary empty; the result is then false.
  bool OnAfterDeserialize() {
    entries_.clear();
    if (keys_.size() != values_.size()) {
      eng::Log::Error("Keys and values count mismatch in " + typeName_);
      return false;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) Set(keys_[i], values_[i]);
    return true;
  }

  // The mirrored lists, as the editor serialization stores them.
  std::vector<K>& SerializedKeys() { return keys_; }
  std::vector<V>& SerializedValues() { return values_; }

 private:
  std::string typeName_;
  std::vector<Entry> entries_;
  std::vector<K> keys_;
  std::vector<V> values_;
};
