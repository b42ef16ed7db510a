/*
 * Pays the mill's earning cycle, advances its look on capacity upgrades and keeps the village-wide
 * water blocker. The blocker is static, so it can be changed without a mill at hand.
 */
#include "village/buildings/Watermill.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatMath.h"
#include "village/upgrades/BaseUpgradeButton.h"

void Watermill::OnEnable() {
  SpawnerBuilding::OnEnable();
  BaseUpgradeButton::OnBuildingUpdate->Add<&Watermill::_OnBuildingUpgrade>(this);
}

void Watermill::OnDisable() {
  BaseUpgradeButton::OnBuildingUpdate->Remove<&Watermill::_OnBuildingUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

void Watermill::SetCycleEarning() {
  PayFirstLand(eng::CompatMath::ToInt(GetEarning()));
  ShowMoneyText();
}

void Watermill::_OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
  if (building == this && type == BuildingUpgradeType::Capacity) UpgradeBuilding();
}

void Watermill::SetWaterBlocker(bool blocked) {
  // Makes the saved counter count changes, not calls: starting unblocked, the calls true, true,
  // false, true add 2.
  if (*IsWaterBlocker == blocked) return;
  if (blocked) {
    if (const auto& game = GlobalVariables::GameData.Get())
      game->SetInt(kWaterFullCountKey, game->GetInt(kWaterFullCountKey, 0) + 1);
  }
  // Stored before the event is raised, so a listener that reads IsWaterBlocker finds the new
  // value.
  IsWaterBlocker = blocked;
  OnWaterBlockerChange->Raise(blocked);
}
