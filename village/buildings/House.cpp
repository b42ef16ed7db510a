/*
 * Pays a house's earnings each cycle, derives its water use from its look and advances that look
 * on its Speed upgrades. IsBlocked is the gate between water and pay: SetBlocker sets it together
 * with the sign, and a blocked cycle ends before any payment or money text.
 */
#include "village/buildings/House.h"

#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/core/CompatMath.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/upgrades/BaseUpgradeButton.h"

void House::OnStart() {
  SpawnerBuilding::OnStart();
  GetBuildView();
}

void House::OnEnable() {
  SpawnerBuilding::OnEnable();
  BaseUpgradeButton::OnBuildingUpdate->Add<&House::_OnBuildingUpgrade>(this);
}

void House::OnDisable() {
  BaseUpgradeButton::OnBuildingUpdate->Remove<&House::_OnBuildingUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

void House::SetCycleEarning() {
  if (IsBlocked) return;
  PayFirstLand(eng::CompatMath::ToInt(GetEarning()), eng::CompatMath::ToInt(Speed));
  ShowMoneyText();
}

void House::SetBlocker(bool isBlocked) {
  IsBlocked = isBlocked;
  _SetBlockerImageActive(isBlocked);
}

void House::_SetBlockerImageActive(bool isActive) {
  if (eng::SceneObject* sign = _blockerImage.Get()) sign->SetActive(isActive);
}

BuildViewUpgrade* House::GetBuildView() const {
  // Looked up when the cached reference is empty, so callers need not wait for the start step.
  if (!_buildViewUpgrade) _buildViewUpgrade = GetComponentInChildren<BuildViewUpgrade>(true);
  return _buildViewUpgrade.Get();
}

float House::GetWaterConsumption() const {
  BuildViewUpgrade* view = GetBuildView();
  const int look = view ? view->GetCurrentIndex() : 0;
  // With waterConsumption 3, look 0 drinks 0, look 1 drinks 3 + 1 = 4 and look 2 drinks 5.
  if (look == 0) return 0;
  const auto row = GetBuildingData();
  return static_cast<float>((row ? row->waterConsumption : 0) + look);
}

void House::_OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
  // The event carries upgrades of other buildings too, hence the test for this one.
  if (building == this && type == BuildingUpgradeType::Speed) UpgradeBuilding();
}

void House::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state != BuildingState::Countdown) return;
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  if (!tutorial || !steps) return;
  const ITutorialSubstep* step = steps->UnlockHouseSubStep();
  // A null step is ruled out first, as it would otherwise equal a null current sub-step.
  if (step && tutorial->GetCurrentSubStep() == step) steps->CompleteSubState(step);
}
