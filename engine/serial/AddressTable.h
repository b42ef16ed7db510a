#pragma once
// Open-addressing tables from addresses to ints: the writer finds objects,
// shapes and shared texts again by their address, and the walks over saved
// graphs number the objects they reached. No allocation per entry; the room is
// kept when a table is emptied.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// Keys are pairs of addresses, the first never null.
class AddressTable {
 public:
  explicit AddressTable(std::size_t expected);
  // The value of the key and true when it was added now (value 0).
  std::pair<std::int32_t*, bool> Insert(const void* a, const void* b);
  // The value of the key, or null.
  const std::int32_t* Find(const void* a, const void* b) const;
  // Empties the table, keeping its room.
  void Clear();

 private:
  struct Entry {
    const void* a = nullptr;
    const void* b = nullptr;
    std::int32_t value = 0;
  };
  std::size_t Home(const void* a, const void* b) const;
  void Grow();
  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

// Open-addressing table from one address to an int, for the walks that number
// the objects they meet: a lookup is a multiply and a probe or two, inline.
class AddressIndex {
 public:
  explicit AddressIndex(std::size_t expected);
  // The value of the key (never null) and true when it was added now (value 0).
  std::pair<std::int32_t*, bool> Insert(const void* key) {
    if ((size_ + 1) * 2 > entries_.size()) Grow();
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      Entry& e = entries_[i];
      if (e.key == key) return {&e.value, false};
      if (e.key == nullptr) {
        e.key = key;
        ++size_;
        return {&e.value, true};
      }
    }
  }
  // The value of the key, or null.
  const std::int32_t* Find(const void* key) const {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      const Entry& e = entries_[i];
      if (e.key == key) return &e.value;
      if (e.key == nullptr) return nullptr;
    }
  }

 private:
  struct Entry {  // zeroed when made: an empty entry has a null key
    const void* key;
    std::int32_t value;
  };
  // The high bits of the address times 2^64 / golden ratio: spread even when
  // the addresses are aligned.
  std::size_t Home(const void* key) const {
    return static_cast<std::size_t>(
        (std::uint64_t{reinterpret_cast<std::uintptr_t>(key)} * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Grow();
  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  unsigned shift_ = 0;
  std::size_t size_ = 0;
};

// Room for `expected` entries at most half full: a power of two, 16 at least.
std::size_t OpenTableCapacityFor(std::size_t expected);
// Spreads the bits of an address over the table's low bits.
std::size_t MixAddressBits(std::uintptr_t x);

}  // namespace eng
