/*
 * Turns a tap or a button press on a locked building into its next unlock step. The building's
 * clickable flag drives both the button and the marker, first read at start and then followed
 * through a subscription. Both inputs end in ActivateNextState.
 */
#include "village/buildings/LockStateHandler.h"

#include "village/buildings/BuildingManager.h"
#include "village/buildings/ClickSound.h"
#include "village/buildings/UpgradeableBuilding.h"

void LockStateHandler::OnStart() {
  Building = FindBuilding();
  UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  // Applied once directly, so button and marker are right before the first change is raised.
  OnClickableChange(building->IsClickable());
  clickableSubscription_ = building->OnClickableChange.Add([this](bool c) { OnClickableChange(c); }, this);
  if (eng::Button* button = _unlockButton.Get())
    buttonSubscription_ = button->OnClick.AddListener([this] { OnUnlockButtonPressed(); });
}

void LockStateHandler::OnDestroy() {
  // The building and the button can be gone by now, so each is checked before its subscription is
  // removed.
  if (UpgradeableBuilding* building = Building.Get())
    building->OnClickableChange.Remove(clickableSubscription_);
  if (eng::Button* button = _unlockButton.Get()) button->OnClick.RemoveListener(buttonSubscription_);
}

void LockStateHandler::OnClickableChange(bool clickable) {
  if (eng::Button* button = _unlockButton.Get()) button->SetInteractable(clickable);
  if (BuildingUnlockUIHandler* marker = _unlockUIHandler.Get()) {
    const UpgradeableBuilding* building = Building.Get();
    marker->SetUI(clickable, building ? building->GetName() : std::string());
  }
}

void LockStateHandler::OnClicked() {
  const UpgradeableBuilding* building = Building.Get();
  // A tap does not pass through the button, so its interactable flag cannot stop it; the building
  // is asked instead.
  if (building && building->IsClickable()) ActivateNextState();
}

void LockStateHandler::OnUnlockButtonPressed() {
  ActivateNextState();
}

void LockStateHandler::ActivateNextState() {
  UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  building->CollectionBuilding();
  if (BuildingManager* manager = BuildingManager::RegisteredInstance()) manager->ActivateLockClick(*building);
  PlayClickSound();
}
