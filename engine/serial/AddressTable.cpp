#include "engine/serial/AddressTable.h"

#include <algorithm>
#include <bit>

namespace eng {

std::size_t OpenTableCapacityFor(std::size_t expected) {
  return std::bit_ceil(expected * 2 < 16 ? std::size_t{16} : expected * 2);
}

std::size_t MixAddressBits(std::uintptr_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return static_cast<std::size_t>(x);
}

AddressTable::AddressTable(std::size_t expected)
    : entries_(OpenTableCapacityFor(expected)), mask_(entries_.size() - 1) {}

std::size_t AddressTable::Home(const void* a, const void* b) const {
  return MixAddressBits(reinterpret_cast<std::uintptr_t>(a) * 31 + reinterpret_cast<std::uintptr_t>(b)) &
         mask_;
}

std::pair<std::int32_t*, bool> AddressTable::Insert(const void* a, const void* b) {
  if ((size_ + 1) * 2 > entries_.size()) Grow();
  for (std::size_t i = Home(a, b);; i = (i + 1) & mask_) {
    Entry& e = entries_[i];
    if (e.a == a && e.b == b) return {&e.value, false};
    if (e.a == nullptr) {
      e.a = a;
      e.b = b;
      ++size_;
      return {&e.value, true};
    }
  }
}

const std::int32_t* AddressTable::Find(const void* a, const void* b) const {
  for (std::size_t i = Home(a, b);; i = (i + 1) & mask_) {
    const Entry& e = entries_[i];
    if (e.a == a && e.b == b) return &e.value;
    if (e.a == nullptr) return nullptr;
  }
}

void AddressTable::Clear() {
  if (size_ == 0) return;
  std::fill(entries_.begin(), entries_.end(), Entry{});
  size_ = 0;
}

void AddressTable::Grow() {
  std::vector<Entry> old(entries_.size() * 2);
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  for (const Entry& e : old) {
    if (e.a == nullptr) continue;
    std::size_t i = Home(e.a, e.b);
    while (entries_[i].a != nullptr) i = (i + 1) & mask_;
    entries_[i] = e;
  }
}

AddressIndex::AddressIndex(std::size_t expected)
    : entries_(OpenTableCapacityFor(expected), Entry{}),
      mask_(entries_.size() - 1),
      shift_(64 - static_cast<unsigned>(std::countr_zero(entries_.size()))) {}

void AddressIndex::Grow() {
  std::vector<Entry> old(entries_.size() * 2, Entry{});
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  --shift_;
  for (const Entry& e : old) {
    if (e.key == nullptr) continue;
    std::size_t i = Home(e.key);
    while (entries_[i].key != nullptr) i = (i + 1) & mask_;
    entries_[i] = e;
  }
}

}  // namespace eng
