/*
 * Implements the growing, emptying and less frequent lookup paths of two linear-probing hash
 * tables. AddressTable swaps each second address for a small number, which it gets from an
 * AddressIndex, and compares that number in its slots. Both tables keep a power-of-two capacity
 * and stay at most half full, so a probe for a missing key reaches an empty slot and stops.
 */
#include "engine/serial/AddressTable.h"

#include <algorithm>
#include <bit>

namespace eng {

std::size_t OpenTableCapacityFor(std::size_t expected) {
  // Masking needs a power of two: 5 expected entries give 16 slots, 10 give 20 rounded up to 32.
  return std::bit_ceil(expected * 2 < 16 ? std::size_t{16} : expected * 2);
}

AddressTable::AddressTable(std::size_t expected)
    : minCapacity_(OpenTableCapacityFor(expected)), seconds_(16) {
  Resize(minCapacity_);
}

void AddressTable::Resize(std::size_t capacity) {
  entries_.assign(capacity, Entry{});
  mask_ = capacity - 1;
  // The base-2 logarithm of the capacity, 4 for 16 slots; Home shifts by it to count whole table
  // spans, so it must change together with mask_.
  shift_ = static_cast<unsigned>(std::countr_zero(capacity));
}

std::uint32_t AddressTable::NumberNewSecond(const void* b) {
  auto [number, fresh] = seconds_.Insert(b);
  // Counting starts at 1 because 0 stands for a null second address.
  if (fresh) *number = static_cast<std::int32_t>(++secondCount_);
  lastSecond_ = b;
  lastNumber_ = static_cast<std::uint32_t>(*number);
  return lastNumber_;
}

const std::int32_t* AddressTable::Find(const void* a, const void* b) const {
  std::uint32_t second = 0;
  if (b != nullptr) {
    const std::int32_t* number = seconds_.Find(b);
    if (number == nullptr) return nullptr;  // no key has this second address
    second = static_cast<std::uint32_t>(*number);
  }
  for (std::size_t i = Home(a);; i = (i + 1) & mask_) {
    const Entry& e = entries_[i];
    if (e.a == a && e.b == second) return &e.value;
    if (e.a == nullptr) return nullptr;
  }
}

void AddressTable::Clear() {
  // The numbers of the second addresses stay from use to use (the kinds of
  // record are mostly the same each time) unless they became many.
  if (secondCount_ > kKeptSeconds) {
    // The cached last address must go too, or SecondNumber would return a number the new index
    // does not know and may give to another address.
    seconds_ = AddressIndex(16);
    secondCount_ = 0;
    lastSecond_ = nullptr;
    lastNumber_ = 0;
  }
  if (size_ == 0) return;
  const std::size_t needed = std::max(minCapacity_, OpenTableCapacityFor(size_));
  // With a minimum of 16 and 10 keys held, needed is 32, so only a table above 128 slots shrinks.
  if (entries_.size() > needed * 4) {
    Resize(needed);
  } else {
    std::fill(entries_.begin(), entries_.end(), Entry{});
  }
  size_ = 0;
}

// Moves every entry to a new slot, so value pointers returned by earlier Insert calls become
// invalid.
void AddressTable::Grow() {
  std::vector<Entry> old(entries_.size() * 2, Entry{});
  old.swap(entries_);
  mask_ = entries_.size() - 1;
  ++shift_;
  for (const Entry& e : old) {
    if (e.a == nullptr) continue;
    std::size_t i = Home(e.a);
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
  // This Home takes the top bits of a 64-bit product, so doubling the slots needs one more bit and
  // a shift smaller by one: 60 for 16 slots, 59 for 32.
  --shift_;
  for (const Entry& e : old) {
    if (e.key == nullptr) continue;
    std::size_t i = Home(e.key);
    while (entries_[i].key != nullptr) i = (i + 1) & mask_;
    entries_[i] = e;
  }
}

}  // namespace eng
