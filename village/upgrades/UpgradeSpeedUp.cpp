#include "village/upgrades/UpgradeSpeedUp.h"

#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void UpgradeSpeedUp::UpgradeEffect() {
  OnSpeedUp->Raise(Building());
  CheckMissions();
  if (const ITutorialSubstep* step = CurrentSubStep(&ITycoonSubStepHolder::HandCartSpeedSubStep))
    if (CurrentLevel() > LevelToCompleteTutorial) CompleteSubStep(step);
}

void UpgradeSpeedUp::SetIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  eng::Image* icon = _icon.Get();
  const UpgradeableBuilding* building = Building();
  if (!icon || !building) return;
  if (sprite) {
    icon->SetSprite(sprite);
    return;
  }
  IMissionManager* missions = IMissionManager::Current();
  const auto target = BuildingManager::GetTargetTypeFromBuildingType(building->Type());
  if (!missions || !target) return;
  // The stone cutting's cart layer shows the stone cart.
  const bool cart = building->Type() == BuildingType::StoneCutting && SelectedIndex >= 0;
  if (auto found = missions->GetMissionIcon(*target, cart ? "StoneCart" : "")) icon->SetSprite(found);
}

void UpgradeSpeedUp::SetWorkerIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* icon = _icon.Get(); icon && sprite) icon->SetSprite(sprite);
}
