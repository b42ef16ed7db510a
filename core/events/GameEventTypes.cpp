#include "core/events/GameEventTypes.h"

std::vector<GameEventTypesGeneral> EnumValues<GameEventTypesGeneral>::All() {
  using E = GameEventTypesGeneral;
  return {E::NONE,
          E::LEVEL_STARTED,
          E::LEVEL_COMPLETED,
          E::LEVEL_FAILED,
          E::LEVEL_RESTARTED,
          E::POOLING_ITEM_CREATED,
          E::POOLING_ITEM_DELETED};
}

std::vector<GameEventTypesInventory> EnumValues<GameEventTypesInventory>::All() {
  using E = GameEventTypesInventory;
  return {E::NONE,         E::INVENTORY_ITEM_ADDED, E::INVENTORY_ITEM_REMOVED,
          E::MONEY_EARNED, E::MONEY_SPENT,          E::GOLD_EARNED,
          E::GOLD_SPENT,   E::GEM_EARNED,           E::GEM_SPENT};
}

std::vector<GameEventTypesTutorial> EnumValues<GameEventTypesTutorial>::All() {
  using E = GameEventTypesTutorial;
  return {E::NONE, E::TUTORIAL_STEP_STARTED, E::TUTORIAL_STEP_COMPLETED};
}
