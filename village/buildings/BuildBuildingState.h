#pragma once
// The Build state: the building's build object is the one shown.
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/BuildingStateBase.h"

class BuildBuildingState : public BuildingStateBase {
 public:
  using BuildingStateBase::BuildingStateBase;

 protected:
  eng::SceneObject* StateObject() const override { return building.buildObject.Get(); }
};
