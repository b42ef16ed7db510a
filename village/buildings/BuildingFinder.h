#pragma once
// The village's buildings by kind: the upgradeable buildings of the village
// object's children, in scene order, and its houses among them.
#include <vector>

#include "core/neighbours/IBuildingFinder.h"
#include "core/singleton/Singleton.h"

class UpgradeableBuilding;
class BuildingEventHandler;

class BuildingFinder : public Singleton<BuildingFinder>, public IBuildingFinder {
 public:
  // Registers as the village's building finder.
  void OnCreate() override;
  void OnDestroy() override;

  IVillageBuilding* GetBuildingByType(BuildingType type) override;
  std::vector<IHouse*> Houses() override;
  // The village spawns no workers yet: none.
  eng::Transform* InitialWorker() const override { return nullptr; }
  // The village's upgradeable buildings.
  std::vector<UpgradeableBuilding*> Buildings() const;
  // The event bubble of a building drawn uniformly among the buildings that
  // carry one (in their children), in building order; null when none does.
  BuildingEventHandler* GetRandomEventHandler() const;
};
