// The decision engine's choice of who a card is about and which card it is:
// the rotation of king, other members and ministers, the weighted choice
// between the member's life cards and one role card, the type cycle of the
// role cards and the kingdom levels the pools are drawn at.
#include <algorithm>

#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandRelationHandler.h"

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/ResourceData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

using game_queries::Game;

// A card choice runs in two steps: SelectCharacterForAction derives SelectedCharacter from the
// previous subject, then SelectActionByProbability puts the winner of a weighted draw into
// SelectedAction. The role card in that draw comes from a pool picked by the member's position and
// a card type, at a level computed from the player's resources. _previousCharacter and
// _availableActionType survive between calls, so each choice depends on earlier ones. An empty
// pool is answered by drawing again, up to kRoleCardTries times, and then by a card from
// ActionList.
constexpr int kRoleCardTries = 20;

// Gives null both without game data and without a cabinet, so callers need only one test.
const MinisterData* Cabinet() {
  const GameData* game = Game();
  return game ? game->Minister.get() : nullptr;
}

// Goes by the member's saved record; a member without one counts as no minister.
bool IsMinister(const Character& member) {
  const MinisterData* cabinet = Cabinet();
  return cabinet && member.GetNodeData() && cabinet->IsAssignedMinister(member.GetNodeData().get());
}

}  // namespace

// ---- member choice ----

void ActionManager::SelectCharacterForAction() {
  // An empty subject leaves the older one in place, so the rotation goes on from the last member
  // known.
  if (SelectedCharacter) _previousCharacter = SelectedCharacter;
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  Character* previous = _previousCharacter.Get();
  Character* result = nullptr;
  // The next subject follows from the previous one: after the king a random member, after a member
  // without a post a minister, after a minister the king. A run can be king, daughter, minister,
  // king; with no minister assigned it is king, daughter, king. If the random member happens to
  // hold a post, the king comes next.
  if (previous && previous->IsKing()) {
    result = GetRandomCharacter(true);
    if (result && result->IsDead) result = GetRandomCharacter(false);
  } else {
    const MinisterData* cabinet = Cabinet();
    if (previous && cabinet && cabinet->GetRandomMinister() && !IsMinister(*previous)) {
      // The call in the condition only tells whether a minister exists; the subject is taken from
      // this one.
      const save::Ptr<NodeData> post = cabinet->GetRandomMinister();
      Node* node = post && tree ? tree->GetNodeFromId(post->ID) : nullptr;
      result = node ? node->GetComponent<Character>() : nullptr;
      // Covers a minister whose record has no node in the tree as well as a dead one.
      if (!result || result->IsDead) result = GetRandomCharacter(false);
    } else {
      result = tree ? tree->GetKingCharacter() : nullptr;
      if (!result || result->IsDead) result = GetRandomCharacter(false);
    }
  }
  if (result && result->IsDead) result = GetRandomCharacter(false);
  // This may be null, which clears the subject. The card choice then has no life cards to weigh,
  // and GetProperAction gives no entry.
  SelectedCharacter = result;
}

// Has a side effect: with no tree or an empty family it switches the game to LEVEL_FAIL before
// returning null. Callers must therefore accept null.
Character* ActionManager::GetRandomCharacter(bool nonLoyal) {
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree || tree->FamilyList().empty()) {
    if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::LEVEL_FAIL);
    return nullptr;
  }
  Node* node = nonLoyal ? CardDraws::GetRandomNonHighLoyalNode(tree->FamilyList())
                        : CardDraws::GetRandomAliveNode(tree->FamilyList());
  // When nobody passes the loyalty filter, a living member of any loyalty is taken instead.
  if (!node) node = CardDraws::GetRandomAliveNode(tree->FamilyList());
  Character* member = node ? node->GetComponent<Character>() : nullptr;
  if (!member)
    eng::Log::Error(
        "Selected Random Character is NULL, which could indicate no valid characters are available.", this);
  return member;
}

// ---- card choice ----

void ActionManager::SelectTreeActionByProbability() {
  // The draw is handed over as a function because it may be repeated, and each repeat can ask for
  // another card type.
  SelectActionByProbability([this] { return GetProperAction(); });
}

void ActionManager::SelectTycoonActionByProbability() {
  // Only the role card differs from the family view: the life cards of SelectedCharacter still
  // compete with it here.
  SelectActionByProbability([this] { return GetProperTycoonAction(); });
}

// Weights are read as percentages, and the role card gets what the life cards leave. With life
// cards of 20 and 15, s is 35 and the role card weighs 65.
void ActionManager::SelectActionByProbability(const PoolDraw& draw) {
  Character* member = SelectedCharacter.Get();
  Character::ActionWeights weights = member ? member->GetActionProbalities() : Character::ActionWeights{};
  int s = 0;
  for (const auto& [card, weight] : weights) s += weight;

  ActionContainer* entry = nullptr;
  // Every try removes the type last drawn, so a retry after an empty pool turns to another type.
  // The removal also follows a successful try, which keeps the next card from repeating this type
  // until the list is refilled.
  for (int i = 0; i < kRoleCardTries && !entry; ++i) {
    entry = draw();
    std::erase(_availableActionType, _cachedActionType);
  }
  // A pool entry without a card counts as no find and also leads to ActionList.
  eng::AssetRef<ActionSO> role = entry && entry->Action ? entry->Action : GetRandomAction();
  if (role) {
    // Life cards adding up to more than 100 would give a negative weight: a sum of 120 gives -20,
    // clamped to 0.
    const int weight = std::clamp(100 - s, 0, 100);
    // A role card that is already one of the life cards has its weight overwritten, so it stands
    // in the list once.
    auto it = std::find_if(weights.begin(), weights.end(), [&](const auto& w) { return w.first == role; });
    if (it != weights.end())
      it->second = weight;
    else
      weights.emplace_back(role, weight);
  } else {
    // Nothing in the pools and nothing to fall back on: the role card is left out.
    eng::Log::Error("ActionManager: no role card was found and ActionList holds no card.", this);
  }

  eng::AssetRef<ActionSO> chosen = Utility::SelectWithProbability(weights);
  // ActionList can be empty too, so SelectedAction may end up null.
  if (!chosen) chosen = GetRandomAction();
  SelectedAction = chosen;
  // The entry is used up only if its card won. When a life card wins, the drawn entry stays
  // available, and a card taken from ActionList has no entry to mark.
  if (chosen && chosen == role && entry && entry->Action == role) {
    entry->IsPassive = true;
    MarkActionInSourcePoolAsPassive(role);
  }
  // The baby's sex is settled with the card, and it evens out the family: a male share of 0.35
  // gives a boy, 0.7 a girl, and anything from 0.4 to 0.6 a coin toss. Without a tree the share is
  // 0, hence a boy.
  if (chosen && chosen->TYPE == ActionType::BIRTH) {
    const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
    const float m = tree ? tree->GetMalePercent() : 0.0f;
    _babyIsMale = m < 0.4f ? true : m > 0.6f ? false : Utility::GetRandomBool();
  }
}

// Neither level nor the passive mark plays a part here, so this fallback can repeat cards.
eng::AssetRef<ActionSO> ActionManager::GetRandomAction() const {
  if (ActionList.empty()) return nullptr;
  return ActionList[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(ActionList.size())))];
}

// Draws a type without removing it; SelectActionByProbability does that after each draw. Once
// ECONOMY and SPECIAL are gone, only POPULATION or HAPPINESS can come up, and an empty list starts
// again with all four.
ActionType ActionManager::GetProperActionType() {
  if (_availableActionType.empty())
    _availableActionType = {ActionType::ECONOMY, ActionType::POPULATION, ActionType::HAPPINESS,
                            ActionType::SPECIAL};
  _cachedActionType = _availableActionType[static_cast<std::size_t>(
      eng::Random::Range(0, static_cast<int>(_availableActionType.size())))];
  return _cachedActionType;
}

// The king is tested first, then the posts, then age, so a minister gets the cards of the post and
// not those of the age group. The result points into the pool itself, which lets the caller mark
// it passive.
ActionContainer* ActionManager::GetProperAction() {
  Character* member = SelectedCharacter.Get();
  if (!member) return nullptr;
  ::KingdomAction& pools = KingdomAction;
  if (member->IsKing()) {
    ActionClass& king = pools.KindgomActions;
    switch (GetProperActionType()) {
      case ActionType::ECONOMY:
        return CardDraws::GetRandomAction(king.EconomyActions, GetEconomyLevel());
      case ActionType::POPULATION:
        return CardDraws::GetRandomAction(king.PopulationActions, GetPopulationLevel());
      case ActionType::HAPPINESS:
        return CardDraws::GetRandomAction(king.HappinessActions, GetHappinessLevel());
      // SPECIAL cards have no resource to measure them by, so their level is random.
      default:
        return CardDraws::GetRandomAction(king.OtherActions, CardDraws::RandomActionLevel());
    }
  }
  const MinisterData* cabinet = Cabinet();
  const NodeData* record = member->GetNodeData().get();
  if (cabinet && record && cabinet->IsAssignedMinister(record)) {
    MinisterAction& posts = pools.MinisterActions;
    // Four posts have a single pool each and ask for no type, so a retry returns to the same pool.
    if (cabinet->Economy.get() == record)
      return CardDraws::GetRandomAction(posts.EconomyMinister.EconomyActions, GetEconomyLevel());
    if (cabinet->Military.get() == record)
      return CardDraws::GetRandomAction(posts.MilitaryMinister.PopulationActions, GetPopulationLevel());
    if (cabinet->Diplomacy.get() == record)
      return CardDraws::GetRandomAction(posts.DiplomacyMinister.PopulationActions, GetPopulationLevel());
    if (cabinet->Religion.get() == record)
      return CardDraws::GetRandomAction(posts.ReligionMinister.HappinessActions, GetHappinessLevel());
    // An assigned minister who holds none of the four posts above is treated as the interior one.
    // Only POPULATION leads to the population cards; the other three types all lead to happiness,
    // so with a full type list that is three draws in four.
    if (GetProperActionType() == ActionType::POPULATION)
      return CardDraws::GetRandomAction(posts.InteriorMinister.PopulationActions, GetPopulationLevel());
    return CardDraws::GetRandomAction(posts.InteriorMinister.HappinessActions, GetHappinessLevel());
  }
  AgeAction& ages = member->IsMale ? pools.FamilyActions.Male : pools.FamilyActions.Female;
  // Baby is the starting value, so an age class without a case below uses the baby cards.
  FamilyAction* family = &ages.Baby;
  switch (member->AgeClass) {
    case AgeClass::CHILD:
      family = &ages.Child;
      break;
    case AgeClass::TEENAGER:
      family = &ages.Teenager;
      break;
    case AgeClass::ADULT:
      family = &ages.Adult;
      break;
    case AgeClass::OLD:
      family = &ages.Old;
      break;
    default:
      break;
  }
  // The three levels are computed before the card type is asked for.
  const ActionLevel economy = GetEconomyLevel();
  const ActionLevel population = GetPopulationLevel();
  const ActionLevel happiness = GetHappinessLevel();
  // The pools are named after personal stats, yet the level that filters them is the kingdom's and
  // not the member's.
  switch (GetProperActionType()) {
    case ActionType::ECONOMY:
      return CardDraws::GetRandomAction(family->IQActions, economy);
    case ActionType::POPULATION:
      return CardDraws::GetRandomAction(family->MilitaryActions, population);
    case ActionType::HAPPINESS:
      return CardDraws::GetRandomAction(family->InfluenceActions, happiness);
    default:
      return CardDraws::GetRandomAction(family->OtherActions, CardDraws::RandomActionLevel());
  }
}

// Ignores both member and type. The level is rolled anew on each try, so a retry can succeed where
// the last one found nothing.
ActionContainer* ActionManager::GetProperTycoonAction() {
  return CardDraws::GetRandomAction(TycoonActionList, CardDraws::RandomActionLevel());
}

// The same card may be listed for the king and for several ministers, so its other entries are
// marked as well. The lookup goes by the card's own type, not by the pool it was drawn from.
// Family pools and the village list are not searched; there only the drawn entry is marked.
void ActionManager::MarkActionInSourcePoolAsPassive(const eng::AssetRef<ActionSO>& action) {
  if (!action) return;
  const ActionSO* card = action.get();
  MinisterAction& posts = KingdomAction.MinisterActions;
  ActionClass& king = KingdomAction.KindgomActions;
  std::vector<ActionContainer*> entries;
  switch (card->TYPE) {
    case ActionType::ECONOMY:
      entries = {king.HasTheSelectedEconomyAction(card),
                 posts.EconomyMinister.HasTheSelectedEconomyAction(card)};
      break;
    case ActionType::POPULATION:
      entries = {king.HasTheSelectedPopulationAction(card),
                 posts.InteriorMinister.HasTheSelectedPopulationAction(card),
                 posts.DiplomacyMinister.HasTheSelectedPopulationAction(card),
                 posts.MilitaryMinister.HasTheSelectedPopulationAction(card)};
      break;
    case ActionType::HAPPINESS:
      entries = {king.HasTheSelectedHappinessAction(card),
                 posts.InteriorMinister.HasTheSelectedHappinessAction(card),
                 posts.ReligionMinister.HasTheSelectedHappinessAction(card)};
      break;
    case ActionType::SPECIAL:
      entries = {king.HasTheSelectedOtherAction(card)};
      break;
    // Other types, such as BIRTH, have no king or minister pool to search.
    default:
      break;
  }
  for (ActionContainer* entry : entries)
    if (entry) entry->IsPassive = true;
}

// ---- levels ----

ActionLevel ActionManager::GetHappinessLevel() const {
  // The upper limits are inclusive: 54 is still Level_2 and 55 is Level_3.
  const int t = ResourceData::GetTotalHappiness(KingdomFamily::DERADUR);
  if (t <= 32) return ActionLevel::Level_1;
  if (t <= 54) return ActionLevel::Level_2;
  if (t <= 65) return ActionLevel::Level_3;
  if (t <= 84) return ActionLevel::Level_4;
  return ActionLevel::Level_5;
}

ActionLevel ActionManager::GetPopulationLevel() const {
  // Here a limit belongs to the higher level: 249,999 is Level_1 and 250,000 is Level_2.
  const double p = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  if (p < 250000) return ActionLevel::Level_1;
  if (p < 25000000) return ActionLevel::Level_2;
  if (p < 100000000) return ActionLevel::Level_3;
  if (p < 1000000000) return ActionLevel::Level_4;
  return ActionLevel::Level_5;
}

ActionLevel ActionManager::GetEconomyLevel() const {
  const GameData* game = Game();
  // A running loan overrides the money: with 6,000,000 in hand the level is still Level_1 instead
  // of Level_5.
  if (game && game->Resource && game->Resource->HasLoan) return ActionLevel::Level_1;
  const double m = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  if (m < 100000) return ActionLevel::Level_1;
  if (m < 250000) return ActionLevel::Level_2;
  if (m < 1000000) return ActionLevel::Level_3;
  if (m < 5000000) return ActionLevel::Level_4;
  return ActionLevel::Level_5;
}

StageLevel ActionManager::GetStageLevel() const {
  const GameData* game = Game();
  const int l = game && game->Map ? static_cast<int>(game->Map->CurrentLandLevel) : 1;
  // Land levels outside 2 to 6 share Level_1, so a level of 7 counts as the lowest stage and not
  // the highest.
  if (l < 2 || l > 6) return StageLevel::Level_1;
  // Stages are bit flags: land level 4 becomes 1 << 3, which is 8.
  return FlagsFromBits<StageLevel>(1 << (l - 1));
}

RelationLevel ActionManager::GetRelationLevel() const {
  const ILand* land = SelectedLand.Get();
  const GameData* game = Game();
  // Without a land or map data the result is the same as for a hostile kingdom.
  if (!land || !game || !game->Map) return RelationLevel::Level_1;
  const int r = game->Map->GetKingdomRelation(land->KingdomFamily());
  // A relation equal to a limit belongs to the higher band, so one exactly at AllyRelation gives
  // Level_3.
  if (r < *ILandRelationHandler::EnemyRelation) return RelationLevel::Level_1;
  if (r < *ILandRelationHandler::AllyRelation) return RelationLevel::Level_2;
  return RelationLevel::Level_3;
}
