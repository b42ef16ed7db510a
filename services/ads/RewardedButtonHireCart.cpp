/*
 * Keeps the number of claims in the save and derives from it whether the button may be shown. The
 * check runs on enable and after each claim.
 */
#include "services/ads/RewardedButtonHireCart.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/SceneObject.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

}  // namespace

void RewardedButtonHireCart::OnEnable() {
  DisableCapped();
}

int RewardedButtonHireCart::GetCapData() const {
  GameData* game = Game();
  // Without a save the count reads 0.
  return game ? game->GetInt(CapKey(), 0) : 0;
}

void RewardedButtonHireCart::SetCapData() {
  if (GameData* game = Game()) game->SetInt(CapKey(), GetCapData() + 1);
}

bool RewardedButtonHireCart::IsCapped() const {
  // With the default limit of 1, a count of 0 leaves the button on offer and 1 caps it.
  return GetCapData() >= _capLimit;
}

void RewardedButtonHireCart::DisableCapped() {
  if (IsCapped()) Owner().SetActive(false);
}

void RewardedButtonHireCart::OnRewardedCompleted() {
  BaseUpgradeButton* hire = _upgradeWorker.Get();
  // Without a linked hire button no claim is used up.
  if (!hire) return;
  hire->OnRewardedButtonClicked();
  // Counted before DisableCapped, which reads the new count.
  SetCapData();
  DisableCapped();
}
