// The map view's cards: after the interval the opening cards in order, each
// about one of the player's lands, then owner cards (a player land, drawn by
// map stage) and foreign cards (a rival land near the player's territory,
// drawn by relation) in turn. A foreign card becomes an enemy attack when the
// kingdom is hostile, enough foreign cards have passed, the roll agrees and
// a player land borders it. The teaser map cards of the family view use the
// same target and attack steps.
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GameStateManager.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"
#include "court/actions/MapCardDraws.h"
#include "engine/log/Log.h"

namespace {

using game_queries::Game;
using game_queries::InState;

// Timed map cards all pass through ShowMapAction, which lets a selector fill SelectedLand and then
// a chooser fill SelectedAction before the card is shown. The land must come first, because
// relation, attack odds and the player land under attack are all read from it. RaiseTimedMapAction
// picks the selector and chooser from MapActionCount and _ownEvent. MapAttackDelay in the saved
// map data ties the draws together: GetRandomMapAction raises it and a prepared attack sets it
// back to zero.
int CapitalId() {
  const ILandManager* lands = ILandManager::Current();
  return lands ? lands->CAPITAL_ID() : 0;
}

// The content integer of that prefix for the player's land count; 0 when the tables lack it.
int LandGroupValue(const char* prefix) {
  const GameData* game = Game();
  const DataManager* data = DataManager::Instance();
  if (!game || !game->Map || !data) return 0;
  // The row key is the prefix with the land count appended: three lands give
  // "EnemyAttackEventDelay_3".
  const auto row = data->GetIntData(prefix + std::to_string(game->Map->GetTotalLandInt()));
  return row ? row->Value : 0;
}

// Missing data counts as no land, so a result above zero also proves that the game, its map and
// the list exist.
std::size_t OwnedLandCount() {
  const GameData* game = Game();
  return game && game->Map && game->Map->OwnedLandList ? game->Map->OwnedLandList->size() : 0;
}

ILand* DrawLand(const std::vector<ILand*>& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---- the map tick after the interval ----

void ActionManager::RaiseTimedMapAction() {
  const GameData* game = Game();
  if (!game) return;
  // The card count doubles as the index into the opening list: with five opening cards, counts 0
  // to 4 show them and 5 moves on to the alternation.
  if (game->MapActionCount < static_cast<int>(MapSettledList.size())) return ShowSettledMapAction();
  // This draw only finds out whether a foreign card is possible. Both show paths select a land
  // again, so the card may be about another one. Without a target an owner card is shown and the
  // turn in _ownEvent stays as it was.
  SelectTargetLand();
  if (!SelectedLand) return ShowMapOwnerAction();
  if (_ownEvent) {
    _ownEvent = false;
    return ShowMapOwnerAction();
  }
  _ownEvent = true;
  ShowForeignMapAction();
}

void ActionManager::ShowSettledMapAction() {
  ShowMapAction(
      &ActionManager::SelectOwnedLandForAction,
      [this] {
        // Game data and index are used untested because RaiseTimedMapAction has checked both;
        // another caller would have to do the same.
        ActionContainer& entry = MapSettledList[static_cast<std::size_t>(Game()->MapActionCount)];
        entry.IsPassive = true;
        SelectedAction = entry.Action;
      },
      "opening");
}

void ActionManager::ShowMapOwnerAction() {
  ShowMapAction(
      &ActionManager::SelectOwnedLandForAction, [this] { ChooseSelectedMapOwnerAction(); }, "owner");
}

void ActionManager::ShowForeignMapAction() {
  ShowMapAction(
      &ActionManager::SelectTargetLand, [this] { SelectMapAction(); }, "foreign");
}

void ActionManager::ShowMapAction(void (ActionManager::*selectLand)(),
                                  const std::function<void()>& chooseCard, const char* pool) {
  // Reset before anything can fail, so a tick that finds no land waits a full interval before the
  // next attempt.
  _mapTimeCounter = 0;
  (this->*selectLand)();
  ILand* land = SelectedLand.Get();
  // The sequence has not started yet, so this exit owes no end event.
  if (!land) return;
  OnActionPopUpSequenceStart->Raise();
  // Each chooser passed in overwrites SelectedAction, with null if it finds nothing, so the card
  // of an earlier sequence cannot pass the test below.
  chooseCard();
  if (!SelectedAction) {
    // The sequence was started before the draw: end it, so that no flow stays held.
    eng::Log::Error(std::string("ActionManager: the ") + pool +
                        " map cards gave no card (an empty list); the map card is skipped.",
                    this);
    OnActionPopUpSequenceEnd->Raise();
    return;
  }
  // The result can be ignored, since the show step ends the sequence itself for a card it cannot
  // show.
  PrepareAndShowAction(&land->GetEffectTransform());
}

// ---- lands ----

bool ActionManager::IsViableTarget(ILand* land) const {
  return ILandManager::IsRivalTarget(land);
}

void ActionManager::SelectTargetLand() {
  // Cleared first, so every early exit reads as "no target" to the caller.
  SelectedLand.Reset();
  const ILandManager* lands = ILandManager::Current();
  const GameData* game = Game();
  if (!lands || !game || !game->Map) return;
  const auto viable = [this](ILand* land) { return IsViableTarget(land); };
  std::vector<ILand*> candidates;
  // A roll under kBorderShare limits the draw to lands near the player's territory.
  if (Utility::GetRandomInt(0, MapCardDraws::kRollRange) < MapCardDraws::kBorderShare &&
      game->Map->OwnedLandList) {
    std::vector<ILand*> owned;
    for (const save::Ptr<LandData>& record : *game->Map->OwnedLandList)
      if (record) owned.push_back(lands->GetLandFromLandData(record.get()));
    candidates = MapCardDraws::BorderCandidates(owned, viable);
  }
  // Reached both when the roll went the other way and when no border land is viable; in either
  // case all rival lands compete.
  if (candidates.empty())
    for (ILand* land : lands->LandList())
      if (viable(land)) candidates.push_back(land);
  SelectedLand = DrawLand(candidates);
}

void ActionManager::SelectOwnedLandForAction() {
  SelectedLand.Reset();
  const ILandManager* lands = ILandManager::Current();
  const std::size_t count = OwnedLandCount();
  // A count above zero also covers the game and map pointers, which are followed without a test
  // further down.
  if (!lands || count == 0) return;
  // The draw covers only the list from start to its end: with five lands and a start of 3, it
  // picks index 3 or 4. The start must stay below the count, or there is nothing to draw from.
  const std::size_t start =
      MapCardDraws::OwnedLandStart(count, Utility::GetRandomInt(0, MapCardDraws::kRollRange));
  const std::size_t pick =
      start + static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(count - start)));
  const save::Ptr<LandData>& record = (*Game()->Map->OwnedLandList)[pick];
  SelectedLand = record ? lands->GetLandFromLandData(record.get()) : nullptr;
}

// Shields are not looked at here, so a true result does not guarantee that
// PrepareEnemyAttackAction finds a land to attack.
bool ActionManager::HasDeradurNeighbour() const {
  const ILand* land = SelectedLand.Get();
  if (!land) return false;
  const int capital = CapitalId();
  for (const ILand* neighbour : land->NeighbourLandList())
    if (neighbour && MapCardDraws::IsReachablePlayerLand(*neighbour, capital)) return true;
  return false;
}

// ---- cards ----

void ActionManager::SelectMapAction() {
  // Cleared up front, so missing data or an empty pool leaves no card behind.
  SelectedAction.reset();
  const ILand* land = SelectedLand.Get();
  GameData* game = Game();
  if (!land || !game || !game->Map) return;
  const int relation = game->Map->GetKingdomRelation(land->KingdomFamily());
  const auto settings = GameSettingsSO::Setting();
  const MapCardDraws::AttackRule rule{GetEnemyAttackKingdomRelation(), GetEnemyAttackEventDelay(),
                                      GetEnemyAttackRelationBoost(),
                                      settings && settings->showOnlyMapAttackAction};
  bool attack = false;
  // Relation, land count and delay are tested before the roll is made. The neighbour search comes
  // last and runs only if the roll favours an attack.
  if (MapCardDraws::AttackConsidered(rule, relation, OwnedLandCount(), game->Map->MapAttackDelay)) {
    const int roll = Utility::GetRandomInt(0, MapCardDraws::kRollRange);
    attack = MapCardDraws::AttackTaken(rule, relation, roll) && HasDeradurNeighbour();
  }
  const ActionContainer* entry = attack ? PrepareEnemyAttackAction() : GetRandomMapAction(MapActionList);
  if (entry) SelectedAction = entry->Action;
}

void ActionManager::ChooseSelectedMapOwnerAction() {
  const ActionContainer* entry = GetRandomMapOwnerAction();
  SelectedAction = entry ? entry->Action : nullptr;
}

ActionContainer* ActionManager::GetRandomMapAction(std::vector<ActionContainer>& pool) {
  ActionContainer* entry = CardDraws::GetRandomRelationMapAction(pool, GetRelationLevel());
  if (entry) entry->IsPassive = true;
  // Counts the draw even if it found no card, and for the family view's teaser cards as well,
  // bringing the next attack closer.
  if (GameData* game = Game(); game && game->Map) ++game->Map->MapAttackDelay;
  return entry;
}

// Leaves MapAttackDelay alone, so owner cards do not bring an attack closer.
ActionContainer* ActionManager::GetRandomMapOwnerAction() {
  ActionContainer* entry = CardDraws::GetRandomMapAction(MapOwnerActionList, GetStageLevel());
  if (entry) entry->IsPassive = true;
  return entry;
}

// Depends on SelectedLand being set. It can return an ordinary card instead of an attack, so
// callers must look at EnemyChosenLand to tell the two apart.
ActionContainer* ActionManager::PrepareEnemyAttackAction() {
  ActionContainer* attack = CardDraws::GetRandomAction(MapAttackList, ActionLevel::Level_1);
  if (attack) attack->IsPassive = true;
  EnemyChosenLand.Reset();
  if (const ILand* land = SelectedLand.Get()) {
    const int capital = CapitalId();
    for (ILand* neighbour : land->NeighbourLandList()) {
      const save::Ptr<LandData> record = neighbour ? neighbour->GetLandData() : nullptr;
      // The first land in neighbour order that is reachable and unshielded becomes the target;
      // there is no random choice. A land without a record counts as unshielded.
      if (neighbour && MapCardDraws::IsReachablePlayerLand(*neighbour, capital) &&
          !(record && record->IsShielded)) {
        EnemyChosenLand = neighbour;
        break;
      }
    }
  }
  if (EnemyChosenLand) {
    // Without an attack card there is no attack: the caller reports the empty list.
    if (!attack) {
      EnemyChosenLand.Reset();
      return nullptr;
    }
    // The count restarts only here, where both the target and the attack card are certain.
    if (GameData* game = Game(); game && game->Map) game->Map->MapAttackDelay = 0;
    if (IQuillonEventManager* publisher = IQuillonEventManager::Current()) publisher->InitAttackEventData();
    return attack;
  }
  // With no land to attack, an ordinary card takes the place of the attack, from the teaser pool
  // if the map view is not open. This call also raises the delay count.
  return GetRandomMapAction(InState(GameStates::MAP_VIEW) ? MapActionList : Tree_MapActionList);
}

// Skips the relation, delay and roll tests of SelectMapAction, but the target search in
// PrepareEnemyAttackAction still applies.
void ActionManager::ForceEnemyAttackEvent() {
  if (!InState(GameStates::MAP_VIEW)) return;
  const ILandManager* lands = ILandManager::Current();
  if (!lands) return;
  const KingdomFamily kingdom = lands->GetRandomDeradurNeighbour();
  // The player's own kingdom as the answer means that there is no neighbour to attack from.
  if (kingdom == KingdomFamily::DERADUR) return;
  const std::vector<ILand*> held = lands->GetLandList(kingdom);
  if (held.empty()) return;
  ILand* land = held.front();
  // Must be set before the next call, which searches this land's neighbours for the target.
  SelectedLand = land;
  const ActionContainer* entry = PrepareEnemyAttackAction();
  SelectedAction = entry ? entry->Action : nullptr;
  if (!SelectedAction) {
    eng::Log::Error("ActionManager: the enemy attack cards gave no card (an empty list); no attack is shown.",
                    this);
    return;
  }
  PrepareAndShowAction(&land->GetEffectTransform());
}

// ---- content values for the player's land count ----

int ActionManager::GetEnemyAttackKingdomRelation() const {
  // Looked up on every call, so the limit follows the land count as lands are won or lost.
  return LandGroupValue("EnemyAttackRelationLimit_");
}

int ActionManager::GetEnemyAttackEventDelay() const {
  return LandGroupValue("EnemyAttackEventDelay_");
}

int ActionManager::GetEnemyAttackRelationBoost() const {
  return LandGroupValue("EnemyAttackRelationBoost_");
}
