#include "map/attack/LandAttackController.h"

#include <algorithm>
#include <cmath>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "engine/log/Log.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

const GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

}  // namespace

void LandAttackController::ExecuteAttack(Land& land, LandTakenRewardHandler*) {
  eng::Log::Warning("The attack on land " + std::to_string(land.LandID()) + " is not open yet.", this);
}

void LandAttackController::OnLandAttackSuccess(Land& land, LandTakenRewardHandler*) {
  land.ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  if (const GameData* game = Game(); game && game->Map) game->Map->SetAIBonus();
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance()) panel->CloseCanvas();
}

bool LandAttackController::IsPanelOpen() const {
  const eng::SceneObject* panel = _canvasObject.Get();
  return panel && panel->ActiveInHierarchy();
}

double LandAttackController::GetEnemyTotalPopulation(const Land& land, bool useFullKingdom) const {
  const GameData* game = Game();
  if (land.KingdomFamily() != KingdomFamily::FREE_LAND && useFullKingdom && game && game->Map)
    return game->Map->GetTotalPopulation(land.KingdomFamily());
  const save::Ptr<LandData> record = land.GetLandData();
  return record ? record->GetPopulation() : 0;
}

float LandAttackController::GetLandBuffBonus(const Land& land) const {
  if (!IsPanelOpen()) {
    const ActionManager* actions = ActionManager::RegisteredInstance();
    if (!actions || !actions->SelectedAction || actions->SelectedAction->TYPE != ActionType::ENEMY_ATTACK)
      return 0;
    const ILand* defended = actions->EnemyChosenLand.Get();
    const save::Ptr<LandData> record = defended ? defended->GetLandData() : nullptr;
    return record ? record->GetDefenceBonus() : 0;
  }
  double sum = 0;
  int count = 0;
  for (const eng::Ref<Land>& ref : land.Neighbours()) {
    const Land* neighbour = ref.Get();
    if (!neighbour || neighbour->KingdomFamily() != KingdomFamily::DERADUR) continue;
    if (const save::Ptr<LandData> record = neighbour->GetLandData()) {
      sum += record->GetAttackBonus();
      ++count;
    }
  }
  return count > 0 ? static_cast<float>(sum / count) : 0;
}

float LandAttackController::CalculateRawAttackChance(const Land& land, bool useFullKingdom) const {
  const double player = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  const double enemy = GetEnemyTotalPopulation(land, useFullKingdom);
  const FamilyTreeManager* family = FamilyTreeManager::RegisteredInstance();
  const Character* king = family ? family->GetKingCharacter() : nullptr;
  const double military = king ? king->MilitaryPower / 10.0 : 0;
  const double total = enemy + player + military;
  // No one on either side: no chance rather than a division by zero.
  double chance = total > 0 ? (player + military) / total * 100 : 0;
  const save::Ptr<LandData> record = land.GetLandData();
  if (record) chance += record->AttackChanceIncrease;
  if (const GameData* game = Game(); game && game->Resource)
    chance += game->Resource->AttackChancePercentageIncrease;
  chance += GetLandBuffBonus(land);
  if (const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    chance += panel->AllyAttackChanceIncrease;
  if (!(chance > 0)) return 0;  // below 0, or not a number
  return static_cast<float>(std::min(chance, 100.0));
}
