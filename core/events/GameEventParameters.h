#pragma once
// The records that travel with the buses' events, as a listener receives them
// inside the untyped parameter (std::any_cast<GameEventParameterLevel>(p)).
#include <cstdint>
#include <string>

#include "core/inventory/InventoryItemTypes.h"

namespace Wrenfall::GameEvents {

enum class LevelResultTypes : std::uint8_t { STARTED = 0, COMPLETED = 1, FAILED = 2, RESTARTED = 3 };

struct GameEventParameterLevel {
  LevelResultTypes Result = LevelResultTypes::STARTED;
  int LevelNumber = 0;
};

struct GameEventParameterPoolingItemCreated {
  std::string ItemName;
  int Amount = 0;
};
struct GameEventParameterPoolingItemDeleted {
  std::string ItemName;
  int Amount = 0;
};

struct GameEventParameterInventoryItemAdded {
  InventoryItemTypes ItemType = InventoryItemTypes::INCOME;
  std::string Name;
  int Amount = 0;
};
struct GameEventParameterInventoryItemRemoved {
  InventoryItemTypes ItemType = InventoryItemTypes::INCOME;
  std::string Name;
  int Amount = 0;
};

struct GameEventParameterMoneyEarned {
  int Amount = 0;
};
struct GameEventParameterMoneySpent {
  int Amount = 0;
};
struct GameEventParameterGoldEarned {
  int Amount = 0;
};
struct GameEventParameterGoldSpent {
  int Amount = 0;
};
struct GameEventParameterGemEarned {
  int Amount = 0;
};
struct GameEventParameterGemSpent {
  int Amount = 0;
};

}  // namespace Wrenfall::GameEvents
