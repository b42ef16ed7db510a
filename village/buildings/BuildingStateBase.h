#pragma once
// A state of a building's unlock machine: entering it shows the building's
// object of that state, leaving it hides that object again.
#include "engine/scene/SceneObject.h"

class BaseBuilding;

class BuildingStateBase {
 public:
  explicit BuildingStateBase(BaseBuilding& building) : building(building) {}
  virtual ~BuildingStateBase() = default;

  virtual void OnEnter();
  virtual void OnExit();

  BaseBuilding& building;

 protected:
  // The building's object of this state; null when the scene left it unset.
  virtual eng::SceneObject* StateObject() const = 0;
};
