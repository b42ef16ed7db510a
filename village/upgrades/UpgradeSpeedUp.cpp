/*
 * Announces speed purchases and picks the button's icon. The icon has two sources, SetIcon by
 * building type and SetWorkerIcon with a given sprite; both write the same image, so the later
 * call wins.
 */
#include "village/upgrades/UpgradeSpeedUp.h"

#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void UpgradeSpeedUp::UpgradeEffect() {
  OnSpeedUp->Raise(Building());
  CheckMissions();
  // The comparison is strict: with the limit 2, level 3 is the first that completes the sub-step.
  if (const ITutorialSubstep* step = CurrentSubStep(&ITycoonSubStepHolder::HandCartSpeedSubStep))
    if (CurrentLevel() > LevelToCompleteTutorial) CompleteSubStep(step);
}

void UpgradeSpeedUp::SetIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  // The stone cutting's cart layer shows the stone cart.
  const UpgradeableBuilding* building = Building();
  // The cart name needs both the building type and a selected layer; a negative SelectedIndex
  // counts as no layer.
  const bool cart = building && building->Type() == BuildingType::StoneCutting && SelectedIndex >= 0;
  ShowIcon(_icon.Get(), sprite, cart ? "StoneCart" : "");
}

void UpgradeSpeedUp::SetWorkerIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* icon = _icon.Get(); icon && sprite) icon->SetSprite(sprite);
}
