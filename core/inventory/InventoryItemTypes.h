#pragma once
// The countable items of the inventory (village goods, gems and others).
// Money, population and happiness are land values; their types exist but the
// inventory does not keep them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/util/EnumValues.h"

enum class InventoryItemTypes : std::uint8_t {
  INCOME = 0,
  POPULATION = 1,
  HAPPINESS = 2,
  STONE_CUT = 3,
  STONE_BROKE = 4,
  FOOD = 5,
  GEM = 6,
  WATER = 7,
  SOLDIER = 8,
  WOOD = 9,
  MINES = 10,
  DICE = 11,
  SKIP_IT = 12,
};

// The member name ("FOOD"); the number as text for a value outside the list.
std::string_view InventoryItemTypeName(InventoryItemTypes type);

template <>
struct EnumValues<InventoryItemTypes> {
  static std::vector<InventoryItemTypes> All();
};
