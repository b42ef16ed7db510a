#pragma once
// The Unlocked state: the building's unlocked object is the one shown.
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/BuildingStateBase.h"

class UnlockedBuildingState : public BuildingStateBase {
 public:
  using BuildingStateBase::BuildingStateBase;

 protected:
  eng::SceneObject* StateObject() const override { return building.unlockedObject.Get(); }
};
