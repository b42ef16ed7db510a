#pragma once
// The Collection state: the building's collection object is the one shown.
#include "village/buildings/BaseBuilding.h"
#include "village/buildings/BuildingStateBase.h"

class CollectionBuildingState : public BuildingStateBase {
 public:
  using BuildingStateBase::BuildingStateBase;

 protected:
  eng::SceneObject* StateObject() const override { return building.collectionObject.Get(); }
};
