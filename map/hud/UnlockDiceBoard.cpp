/*
 * Adds a countdown text and a content-driven land count to the general land lock. The base class
 * counts the lands and raises the unlock event, asking GetRequiredCount here for the limit.
 */
#include "map/hud/UnlockDiceBoard.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"

void UnlockDiceBoard::OnEnable() {
  UnlockWithLand::OnEnable();
  if (eng::SceneObject* lock = abLock.Get()) lock->SetActive(true);
  if (eng::SceneObject* lock = controlLock.Get()) lock->SetActive(false);
}

int UnlockDiceBoard::GetRequiredCount() {
  const DataManager* data = DataManager::RegisteredInstance();
  if (const auto row = data ? data->GetIntData(kCountKey) : nullptr) requireCount = row->Value;
  return requireCount;
}

void UnlockDiceBoard::UpdateLandData() {
  // The base call comes first because it refreshes ownedLandCount, which the subtraction below
  // needs.
  UnlockWithLand::UpdateLandData();
  const int remaining = GetRequiredCount() - ownedLandCount;
  const eng::AssetRef<TextSO>& text = remaining > 1 ? textSO : textSOOneLand;
  eng::TextLabel* label = unlockText.Get();
  if (!label || !text) return;
  // Works on a copy, so the shared text asset keeps its "#" for the next update.
  std::string shown = text->Text;
  const std::string number = std::to_string(remaining);
  // The search resumes behind the inserted number: with 3 lands missing, "# lands to go" becomes
  // "3 lands to go".
  for (std::size_t at = shown.find('#'); at != std::string::npos; at = shown.find('#', at + number.size()))
    shown.replace(at, 1, number);
  label->SetText(shown);
}

void UnlockDiceBoard::OnUnlock() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Tutorial || game->Tutorial->IsDiceRollActive) return;
  game->Tutorial->CanDiceRollActived = true;
}
