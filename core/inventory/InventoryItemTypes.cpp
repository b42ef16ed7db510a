/*
 * Turns item types into names and lists them, both from one name table.
 */
#include "core/inventory/InventoryItemTypes.h"

#include <array>
#include <string>

namespace {

// A name's position is its enum number, so a new member needs its name at the matching place.
constexpr std::array<std::string_view, 13> kNames = {
    "INCOME", "POPULATION", "HAPPINESS", "STONE_CUT", "STONE_BROKE", "FOOD",    "GEM",
    "WATER",  "SOLDIER",    "WOOD",      "MINES",     "DICE",        "SKIP_IT",
};

}  // namespace

std::string_view InventoryItemTypeName(InventoryItemTypes type) {
  const auto index = static_cast<std::size_t>(type);
  if (index < kNames.size()) return kNames[index];
  // Out-of-range numbers only come from a foreign file or a cast; name them by number.
  static const std::array<std::string, 256> numbers = [] {
    std::array<std::string, 256> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::to_string(i);
    return out;
  }();
  // The enum's eight-bit unsigned type limits the index to 255, so 256 entries cover it: 200 gives
  // "200". Static storage keeps the returned view valid.
  return numbers[index];
}

std::vector<InventoryItemTypes> EnumValues<InventoryItemTypes>::All() {
  std::vector<InventoryItemTypes> out;
  for (std::size_t i = 0; i < kNames.size(); ++i) out.push_back(static_cast<InventoryItemTypes>(i));
  return out;
}
