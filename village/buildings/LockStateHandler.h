#pragma once
// The tap handler of a Locked building: while the building is clickable a
// tap or the unlock button moves it on to its unlock chain, moves the camera
// onto it and plays "Click". The button is interactable exactly while the
// building is clickable, and the lock marker shows the matching look.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "village/buildings/BuildingInputHandler.h"
#include "village/buildings/BuildingUnlockUIHandler.h"

class LockStateHandler : public BuildingInputHandler {
 public:
  eng::Ref<BuildingUnlockUIHandler> _unlockUIHandler;
  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<eng::Button> _unlockButton;

  void OnStart() override;
  void OnDestroy() override;
  void OnClicked() override;
  void OnUnlockButtonPressed();
  void ActivateNextState();

 private:
  void OnClickableChange(bool clickable);

  eng::Subscription clickableSubscription_;
  eng::Subscription buttonSubscription_;
};
