#pragma once
// The village's farm: its crop slots, where the town hall sends the farm
// workers (each to a free slot), and the point on the road where a worker
// leaves the road for its slot. Never stays Locked at start; advances its
// look at every Speed milestone.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/roads/Waypoint.h"

class CropCreator;

class Farm : public SpawnerBuilding {
 public:
  eng::Ref<Waypoint> _workerPoint;
  std::vector<eng::Ref<CropCreator>> _cropCreators;
  eng::Ref<eng::SceneObject> _destroyedPart;

  Farm() { buildingType = BuildingType::Farm; }

  void OnEnable() override;
  void OnDisable() override;

  // A slot drawn uniformly among those that are active and neither producing
  // nor assigned; null when there is none.
  CropCreator* GetFreeCropCreator() const;
  Waypoint* GetWorkerWaypoint() const { return _workerPoint.Get(); }
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type);

 protected:
  void OnStateChanged(BuildingState state) override;
};
