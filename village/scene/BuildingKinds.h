#pragma once
// The first building of a kind among the village's buildings, or null.
#include <vector>

#include "village/buildings/UpgradeableBuilding.h"

template <class T>
T* FirstOfKind(const std::vector<UpgradeableBuilding*>& buildings) {
  for (UpgradeableBuilding* b : buildings)
    if (auto* found = dynamic_cast<T*>(b)) return found;
  return nullptr;
}
