#pragma once
// The food post: the farm workers bring it one food each for the food order
// being delivered; its sign shows while a new food order is on offer, and
// its brick display counts what was delivered.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/orders/BrickShowHandler.h"
#include "village/roads/Waypoint.h"

class FoodPost : public SpawnerBuilding {
 public:
  eng::Ref<Waypoint> _enterWayPoint;
  eng::Ref<Waypoint> _exitWayPoint;
  eng::Ref<eng::SceneObject> _destroyedPart;
  eng::Ref<eng::SceneObject> _foodPostUI;
  eng::Ref<::BrickShowHandler> BrickShowHandler;

  FoodPost() { buildingType = BuildingType::FoodPost; }

  void ActivateAvaibleTrade(bool isActive);
  Waypoint* GetEnterWaypoint() const { return _enterWayPoint.Get(); }
  Waypoint* GetExitWaypoint() const { return _exitWayPoint.Get(); }

 protected:
  void OnStateChanged(BuildingState state) override;
};
