#pragma once
// A wood cutter as the town hall sends it until the wood chain comes: it is
// given its tree and put into its cutting state.
#include "engine/core/Ref.h"
#include "village/vehicles/Vehicle.h"

class WoodCutterBase : public Vehicle {
 public:
  eng::Ref<eng::Component> TargetWood;
  bool IsWoodCutting = false;

  virtual void SetTargetWood(eng::Component* tree) { TargetWood = tree; }
  // Enters the WoodCutting state.
  virtual void StartWoodCutting() { IsWoodCutting = true; }
};
