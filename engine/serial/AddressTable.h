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

// Keys are pairs of addresses, the first never null. The second addresses are
// few (the kinds of record one address may stand for), so an entry keeps a
// small number in their place: 16 bytes, four to a cache line. The home slot
// of a key follows the order of its first address in memory, so that objects
// allocated one after another, which are mostly written one after another
// too, are looked up in neighbouring slots rather than all over the table.
class AddressTable {
 public:
  explicit AddressTable(std::size_t expected);
  // The value of the key and true when it was added now (value 0).
  std::pair<std::int32_t*, bool> Insert(const void* a, const void* b) {
    if ((size_ + 1) * 2 > entries_.size()) Grow();
    const std::uint32_t second = SecondNumber(b);
    for (std::size_t i = Home(a);; i = (i + 1) & mask_) {
      Entry& e = entries_[i];
      if (e.a == a && e.b == second) return {&e.value, false};
      if (e.a == nullptr) {
        e.a = a;
        e.b = second;
        ++size_;
        return {&e.value, true};
      }
    }
  }
  // The value of the key, or null.
  const std::int32_t* Find(const void* a, const void* b) const;
  // Empties the table. The room is kept unless it is far more than the keys
  // it held needed; then it shrinks to what they need.
  void Clear();

 private:
  struct Entry {  // zeroed when made: an empty entry has a null first address
    const void* a;
    std::uint32_t b;  // the second address's number (0 for null)
    std::int32_t value;
  };
  // How many numbered second addresses are kept when the table is emptied.
  static constexpr std::uint32_t kKeptSeconds = 1024;
  // Addresses that lie within one grain share a home slot: a third of the
  // smallest container, so that even a run of containers side by side, each
  // with a second key for its items, fills no more than two slots in three.
  static constexpr unsigned kGrainBits = 3;
  // The address in grains, plus an odd multiple of how many times the table's
  // span of addresses fits below it: neighbouring addresses keep neighbouring
  // slots, and regions of memory a multiple of that span apart (which would
  // all land on the same slots) are turned by different amounts.
  std::size_t Home(const void* a) const {
    const std::uint64_t x = std::uint64_t{reinterpret_cast<std::uintptr_t>(a)} >> kGrainBits;
    return static_cast<std::size_t>(x + (x >> shift_) * 0x9E3779B97F4A7C15ull) & mask_;
  }
  std::uint32_t SecondNumber(const void* b) {
    if (b == nullptr) return 0;
    if (b == lastSecond_) return lastNumber_;
    return NumberNewSecond(b);
  }
  std::uint32_t NumberNewSecond(const void* b);
  void Resize(std::size_t capacity);
  void Grow();
  std::vector<Entry> entries_;
  std::size_t mask_ = 0;
  unsigned shift_ = 0;
  std::size_t size_ = 0;
  std::size_t minCapacity_ = 0;
  AddressIndex seconds_;  // a second address -> its number, from 1
  std::uint32_t secondCount_ = 0;
  const void* lastSecond_ = nullptr;
  std::uint32_t lastNumber_ = 0;
};

// Room for `expected` entries at most half full: a power of two, 16 at least.
std::size_t OpenTableCapacityFor(std::size_t expected);

}  // namespace eng
