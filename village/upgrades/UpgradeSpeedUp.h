#pragma once
// The speed upgrade button of a building panel; until the panels exist, only
// its purchase event: raised with the building whose speed level was bought.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class UpgradeableBuilding;

class UpgradeSpeedUp {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnSpeedUp{};
};
