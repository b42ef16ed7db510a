#pragma once
// Open-addressing table from a pair of addresses to an int: the writer finds
// objects, shapes and shared texts again by their address, and the walks over
// saved graphs mark the objects they reached. No allocation per entry; the
// room is kept when the table is emptied.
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

// Room for `expected` entries at most half full: a power of two, 16 at least.
std::size_t OpenTableCapacityFor(std::size_t expected);
// Spreads the bits of an address over the table's low bits.
std::size_t MixAddressBits(std::uintptr_t x);

}  // namespace eng
