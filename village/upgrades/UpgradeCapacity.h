#pragma once
// The capacity upgrade button of a building panel; until the panels exist, only
// its purchase event: raised with the building whose capacity level was bought.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class UpgradeableBuilding;

class UpgradeCapacity {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnCapacityUp{};
};
