#pragma once
// The tap handler of an Unlocked building: once the village tutorial's steps
// are completed, a tap plays "Click" and opens the building: the royal house
// switches to the administrative view, a house short of water opens the
// unlocked watermill's panel and blinks its capacity button after the panel's
// opening time (real time), and every other building opens its own panel.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "village/buildings/BuildingInputHandler.h"

class UnlockStateHandler : public BuildingInputHandler {
 public:
  void OnClicked() override;
  // The opening without the tutorial condition (the trade panel and the building bar call it).
  void ShowUI();
  UpgradeableBuilding* Building();

 private:
  eng::Routine BlinkCapacityButton(float delay);

  eng::Ref<UpgradeableBuilding> _building;
};
