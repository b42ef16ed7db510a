/*
 * Turns a conquered land's record into the pop-up's texts, with the floor and the dice count
 * picked by the map's current level. SetUI does more than show: it may raise a poor land's stored
 * money first, so it has to run before anything else reads the land's reward.
 */
#include "map/attack/NewLandConqueredUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/core/CompatFormat.h"
#include "engine/log/Log.h"
#include "map/lands/LandManager.h"

namespace {

constexpr const char* kDiceKey = "LandConquerDiceReward_Map";
constexpr int kLastOwnDiceLevel = 3;

const GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// Without a loaded game or map the level counts as 1, which leads to the floor of 500.
int MapLevel() {
  const GameData* game = Game();
  return game && game->Map ? game->Map->GetLandLevelInt() : 1;
}

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

int NewLandConqueredUI::GetDefaultLandMoney() {
  switch (MapLevel()) {
    case 2:
      return kLevel2Floor;
    case 3:
      return kLevel3Floor;
    case 4:
      return kLevel4Floor;
    default:
      return kOtherFloor;
  }
}

int NewLandConqueredUI::GetLandDiceCount() {
  const int level = MapLevel();
  // Levels outside 1 to 3 share the fourth row: level 7 reads "LandConquerDiceReward_Map4", and so
  // would level 0.
  const std::string key = kDiceKey + std::to_string(level >= 1 && level <= kLastOwnDiceLevel ? level : 4);
  const DataManager* content = DataManager::RegisteredInstance();
  const auto row = content ? content->GetIntData(key) : nullptr;
  if (!row) {
    eng::Log::Error("The content has no \"" + key + "\"; a conquest gives 1 die.");
    return 1;
  }
  return std::max(row->Value, 1);
}

NewLandConqueredUI::Factors NewLandConqueredUI::GetConquestFactors(const Land& land) {
  const LandManager* lands = LandManager::RegisteredInstance();
  // Without a land manager both factors stay 1, so the land's plain amounts are shown.
  if (!lands) return {};
  if (land.KingdomFamily() == KingdomFamily::FREE_LAND)
    return {lands->GetFreeLandMoney(), lands->GetFreeLandPopulation()};
  return {lands->GetEnemyLandMoney(), lands->GetEnemyLandPopulation()};
}

void NewLandConqueredUI::SetUI(Land* land) {
  if (!land) return;
  selectedLand = land;
  const save::Ptr<LandData> record = land->GetLandData();
  if (!record) return;
  const LandManager* lands = LandManager::RegisteredInstance();
  const auto [money, population] = GetConquestFactors(*land);

  const int floor = GetDefaultLandMoney();
  // A factor of 0 could never lift the land to the floor: it keeps its money.
  if (record->GetMoney() < floor && land->LandID() >= kFirstToppedUpLand && money != 0)
    record->SetMoney(floor / money);

  Write(normalMoneyText, Utility::FormatCash(record->GetMoney() * money));
  Write(normalPopulationText, Utility::FormatCash(record->GetPopulation() * population));
  const float multiplier = lands ? lands->LandTakenRewardMultiplier : LandManager::kDefaultRewardMultiplier;
  const std::string offer =
      fmt::format("{0} x{1}", getText ? getText->Text : std::string(), eng::CompatFormat::Float(multiplier));
  Write(rewardMultiplierText, offer);
  Write(rewardShadowMultiplierText, offer);

  if (eng::TextLabel* dice = normalDiceText.Get()) {
    const GameData* game = Game();
    const bool unlocked = game && game->Tutorial && game->Tutorial->IsDiceRollActive;
    // The label's parent is switched, so the whole dice row hides until dice rolling is unlocked.
    if (eng::Transform* row = dice->GetTransform().Parent()) row->Owner().SetActive(unlocked);
    dice->SetText("+" + std::to_string(GetLandDiceCount()));
  }
}

void NewLandConqueredUI::SetActive(bool active) {
  Owner().SetActive(active);
}
