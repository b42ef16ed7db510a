#pragma once
// The Locked state: the building's locked object is the one shown.
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/BuildingStateBase.h"

class LockedBuildingState : public BuildingStateBase {
 public:
  using BuildingStateBase::BuildingStateBase;

 protected:
  eng::SceneObject* StateObject() const override { return building.lockedObject.Get(); }
};
