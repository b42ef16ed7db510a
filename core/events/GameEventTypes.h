#pragma once
// The keys of the three event buses, one byte each.
#include <cstdint>
#include <vector>

#include "core/util/EnumValues.h"

enum class GameEventTypesGeneral : std::uint8_t {
  NONE = 0,
  LEVEL_STARTED = 1,
  LEVEL_COMPLETED = 2,
  LEVEL_FAILED = 3,
  LEVEL_RESTARTED = 4,
  POOLING_ITEM_CREATED = 5,
  POOLING_ITEM_DELETED = 6,
};

enum class GameEventTypesInventory : std::uint8_t {
  NONE = 0,
  INVENTORY_ITEM_ADDED = 1,
  INVENTORY_ITEM_REMOVED = 2,
  MONEY_EARNED = 3,
  MONEY_SPENT = 4,
  GOLD_EARNED = 5,
  GOLD_SPENT = 6,
  GEM_EARNED = 7,
  GEM_SPENT = 8,
};

enum class GameEventTypesTutorial : std::uint8_t {
  NONE = 0,
  TUTORIAL_STEP_STARTED = 1,
  TUTORIAL_STEP_COMPLETED = 2,
};

template <>
struct EnumValues<GameEventTypesGeneral> {
  static std::vector<GameEventTypesGeneral> All();
};
template <>
struct EnumValues<GameEventTypesInventory> {
  static std::vector<GameEventTypesInventory> All();
};
template <>
struct EnumValues<GameEventTypesTutorial> {
  static std::vector<GameEventTypesTutorial> All();
};
