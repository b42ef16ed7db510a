// The foreign land a map card is about and the enemy attack it may become:
// used by the teaser map cards of the family view.
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"

namespace {

using game_queries::Game;

constexpr int kNeighbourShare = 80;  // in 100 draws, the target borders the player's lands

bool IsCentralLand(const ILand& land) {
  const ILandManager* lands = ILandManager::Current();
  return land.LandID() == 1 || (lands && land.LandID() == lands->CAPITAL_ID());
}

}  // namespace

bool ActionManager::IsViableTarget(ILand* land) const {
  if (!land) return false;
  const save::Ptr<LandData> record = land->GetLandData();
  const GameData* game = Game();
  if (!record || !game || !game->Map) return false;
  if (static_cast<int>(record->Level) > static_cast<int>(game->Map->CurrentLandLevel)) return false;
  const KingdomFamily k = land->KingdomFamily();
  return k != KingdomFamily::DERADUR && k != KingdomFamily::BRIGHTWIND && k != KingdomFamily::FREE_LAND &&
         k != KingdomFamily::DREADMIRE;
}

void ActionManager::SelectTargetLand() {
  SelectedLand.Reset();
  const ILandManager* lands = ILandManager::Current();
  const GameData* game = Game();
  if (!lands || !game || !game->Map) return;
  std::vector<ILand*> candidates;
  if (Utility::GetRandomInt(0, 100) < kNeighbourShare && game->Map->OwnedLandList) {
    for (const save::Ptr<LandData>& owned : *game->Map->OwnedLandList) {
      const ILand* land = owned ? lands->GetLandFromLandData(owned.get()) : nullptr;
      if (!land) continue;
      for (ILand* neighbour : land->NeighbourLandList())
        if (IsViableTarget(neighbour)) candidates.push_back(neighbour);
    }
  }
  if (candidates.empty())
    for (ILand* land : lands->LandList())
      if (IsViableTarget(land)) candidates.push_back(land);
  if (candidates.empty()) return;
  SelectedLand =
      candidates[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(candidates.size())))];
}

ActionContainer* ActionManager::GetRandomMapAction(std::vector<ActionContainer>& pool) {
  ActionContainer* entry = CardDraws::GetRandomRelationMapAction(pool, GetRelationLevel());
  if (entry) entry->IsPassive = true;
  if (GameData* game = Game(); game && game->Map) ++game->Map->MapAttackDelay;
  return entry;
}

bool ActionManager::HasDeradurNeighbour() const {
  const ILand* land = SelectedLand.Get();
  if (!land) return false;
  for (const ILand* neighbour : land->NeighbourLandList())
    if (neighbour && neighbour->KingdomFamily() == KingdomFamily::DERADUR && !IsCentralLand(*neighbour))
      return true;
  return false;
}

ActionContainer* ActionManager::PrepareEnemyAttackAction() {
  ActionContainer* attack = CardDraws::GetRandomAction(MapAttackList, ActionLevel::Level_1);
  if (attack) attack->IsPassive = true;
  EnemyChosenLand.Reset();
  if (const ILand* land = SelectedLand.Get()) {
    for (ILand* neighbour : land->NeighbourLandList()) {
      const save::Ptr<LandData> record = neighbour ? neighbour->GetLandData() : nullptr;
      if (neighbour && neighbour->KingdomFamily() == KingdomFamily::DERADUR && !IsCentralLand(*neighbour) &&
          !(record && record->IsShielded)) {
        EnemyChosenLand = neighbour;
        break;
      }
    }
  }
  if (EnemyChosenLand) {
    if (GameData* game = Game(); game && game->Map) game->Map->MapAttackDelay = 0;
    if (IQuillonEventManager* publisher = IQuillonEventManager::Current()) publisher->InitAttackEventData();
    return attack;
  }
  const GameStateManager* states = GameStateManager::Instance();
  const bool mapView = states && states->CheckGameState(GameStates::MAP_VIEW);
  return GetRandomMapAction(mapView ? MapActionList : Tree_MapActionList);
}
