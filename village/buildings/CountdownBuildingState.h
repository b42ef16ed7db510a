#pragma once
// The Countdown state: the building's countdown object is the one shown.
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/BuildingStateBase.h"

class CountdownBuildingState : public BuildingStateBase {
 public:
  using BuildingStateBase::BuildingStateBase;

 protected:
  eng::SceneObject* StateObject() const override { return building.countdownObject.Get(); }
};
