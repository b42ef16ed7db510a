#pragma once
// The village's buildings by kind, as the earlier parts of the game look them up.
#include <vector>

#include "core/neighbours/BuildingType.h"
#include "core/neighbours/IVillageBuilding.h"
#include "core/neighbours/RegisteredNeighbour.h"

namespace eng {
class Transform;
}

class IBuildingFinder : public RegisteredNeighbour<IBuildingFinder> {
 public:
  virtual ~IBuildingFinder() = default;
  // The village's first building of that kind; null when it has none.
  virtual IVillageBuilding* GetBuildingByType(BuildingType type) = 0;
  // The village's houses, in village order.
  virtual std::vector<IHouse*> Houses() = 0;
  // The first worker the village spawned; null until a worker exists.
  virtual eng::Transform* InitialWorker() const = 0;
};
