// What a decision card's result does to the kingdom: the results that some
// card kinds fill in first (the relation drop after a raid, a lost war, a
// job), the cut of a family branch, and the money, population, happiness,
// per-second, stat, dice, title, relation and land changes.
#include <cmath>

#include "core/neighbours/IDiceRollCounter.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IInterstitialAdsManager.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/IRelationDropMenu.h"
#include "core/save/DiceBoardData.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/actions/GameQueries.h"
#include "court/actions/MemberEconomy.h"
#include "court/actions/OptionHandler.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/LineGenerator.h"
#include "court/family/Node.h"
#include "court/jobs/JobManager.h"
#include "court/jobs/TitleManager.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/effects/CanvasEffectManager.h"

namespace {

using game_queries::Game;

constexpr float kWarLossShare = 0.13f;

// A share of a total, cut to a whole number (the share in single precision widened).
double WarLoss(double total) {
  // The float share lies slightly below 0.13, so a total of 1000 gives 129.99999..., is cut to 129
  // and returned as -129. The sign is flipped because ApplyMoney and ApplyPopulation treat a
  // negative amount as a loss.
  return -std::trunc(total * static_cast<double>(kWarLossShare));
}

// The player's first land record: where results go that have no land of their own.
save::Ptr<LandData> MainLandData() {
  // The manager's main land comes first; the saved record is the fallback when there is no manager
  // or it has no main land. The result can still be null, so callers must check it.
  if (const ILandManager* lands = ILandManager::Current())
    if (const ILand* main = lands->GetMainLand()) return main->GetLandData();
  const GameData* game = Game();
  return game && game->Map ? game->Map->GetSelectedLandData(1) : nullptr;
}

void ApplyHappiness(const OutcomeSO& outcome) {
  // The amount is read once so that the note, the owned lands and the running addition all use the
  // same number. A negative amount reaches the lands, but IncreaseAdditionHappiness drops it.
  const int amount = outcome.GetHappinessChangeAmount(false);
  if (ActionManager* actions = ActionManager::RegisteredInstance())
    actions->NoteAppliedHappiness(outcome, amount);
  const GameData* game = Game();
  if (game && game->Map && game->Map->OwnedLandList)
    for (const save::Ptr<LandData>& land : *game->Map->OwnedLandList)
      if (land) land->AddToHappiness(amount);
  OptionHandler::IncreaseAdditionHappiness(amount);
}

// A loss is taken from the player's lands in proportion; a gain (or nothing) goes to the land.
void ApplyMoney(double amount, const save::Ptr<LandData>& land) {
  // The deduction takes a positive figure, so -50 is passed on as 50. A loss ignores the land
  // argument, while a gain with a null land is dropped.
  if (amount < 0)
    ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, -amount);
  else if (land)
    land->AddToMoney(amount);
}

void ApplyPopulation(double amount, const save::Ptr<LandData>& land) {
  if (amount < 0)
    ResourceData::DeductPopulationAmountProportionally(KingdomFamily::DERADUR, -amount);
  else if (land)
    land->AddToPopulation(amount);
}

// Takes the member's subtree, and the partners of the people in it, out of the family list, the
// save and the scene. Without a tree manager or a node for the member nothing changes.
void CutBranch(Character& member) {
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
  Node* root = member._node.Get();
  if (!tree || !root) return;
  std::vector<Node*> branch;
  // The nodes are collected before the first removal, because the loop below erases from the
  // Children lists that link the branch together.
  tree->GetEntireSubtree(root, branch);
  for (Node* node : branch) {
    Character* person = node->GetComponent<Character>();
    if (Character* partner = person ? person->Partner.Get() : nullptr) {
      if (Node* partnerNode = partner->_node.Get()) {
        tree->RemoveFromFamilyList(*partnerNode);
        if (saves) saves->RemoveNode(*partnerNode);
      }
      eng::Destroy(partner->Owner());
    }
    // The parent knows this node twice: in its live Children list and by ID in its saved record.
    // Both entries must go, or the parent would still refer to a removed child.
    if (Node* parent = node->Parent.Get()) {
      auto& siblings = parent->Children;
      const auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [node](const eng::Ref<Node>& c) { return c.Get() == node; });
      if (it != siblings.end()) {
        siblings.erase(it);
        if (saves)
          if (const save::Ptr<NodeData> record = saves->GetNodeDataById(parent->ID);
              record && record->Children)
            std::erase(*record->Children, node->ID);
      }
    }
    tree->RemoveFromFamilyList(*node);
    if (saves) saves->RemoveNode(*node);
    eng::Destroy(node->Owner());
  }
  if (LineGenerator* lines = LineGenerator::RegisteredInstance()) lines->RemoveLineObjects();
  // Positions are worked out again from the first entry left. Calling front() on an empty list is
  // undefined, so an emptied family skips this step.
  if (!tree->FamilyList().empty()) tree->CalculateNodePositions(tree->FamilyList().front().Get());
}

}  // namespace

void OptionHandler::AddOutcomeEffect(const eng::AssetRef<OutcomeSO>& selectedOutcome) {
  if (!selectedOutcome) return;
  ActionManager* actions = ActionManager::RegisteredInstance();
  Character* member = actions ? actions->SelectedCharacter.Get() : nullptr;
  // This must run before either route, because it writes amounts into the outcome that the routes
  // then read. The writes go into the asset itself and stay there until something overwrites them.
  ApplyConditionalOutcomeEffects(*selectedOutcome, member);
  const ActionSO* card = ParentAction.get();
  // The land attack success card is matched by ID, so it takes the map route whatever its TYPE is.
  const bool mapWay = card && (card->TYPE == ActionType::MAP || card->TYPE == ActionType::ENEMY_ATTACK ||
                               card->ID == ActionSO::kLandAttackSuccessId);
  if (mapWay)
    ApplyMapOutcomeEffect(*selectedOutcome);
  else
    ApplyCharacterOutcomeEffect(*selectedOutcome, member);
}

void OptionHandler::HandleLootRelationDrop(OutcomeSO& selectedOutcome) {
  IRelationDropMenu* menu = IRelationDropMenu::Current();
  IEventManager* events = IEventManager::Current();
  // A missing option counts as not rewarded and takes the skip branch, which also tries to show an
  // interstitial.
  if (Option() && Option()->IsRewarded) {
    if (menu) menu->OnClickWatchRV();
    if (events) events->SendBoardTileActionsResultEvent("savedwithrv");
  } else {
    if (menu) menu->OnClickSkipIt();
    if (events) events->SendBoardTileActionsResultEvent("dropped");
    if (IInterstitialAdsManager* ads = IInterstitialAdsManager::Current())
      ads->TryWatchInterstitialAd("relation_drop");
  }
  // Set for both answers, and read only after the menu's handler has run, so a change the handler
  // makes to the default is picked up.
  selectedOutcome.RelationChange = *IRelationDropMenu::RelationDropValueDefault;
}

void OptionHandler::ApplyConditionalOutcomeEffects(OutcomeSO& selectedOutcome, Character* selectedCharacter) {
  const ActionSO* card = ParentAction.get();
  if (!card) return;
  if (card->ID == ActionSO::kLootRelationDropId) HandleLootRelationDrop(selectedOutcome);
  if (card->TYPE == ActionType::WARLOST || card->TYPE == ActionType::WARLOSTHARD) {
    // Both losses come from the totals before anything is deducted, and they replace whatever
    // amounts the outcome held.
    selectedOutcome.IncomeChange = WarLoss(ResourceData::GetTotalMoney(KingdomFamily::DERADUR));
    selectedOutcome.PopulationChange = WarLoss(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR));
  }
  if (card->TYPE == ActionType::JOB && Option() && Option()->IsPositive) {
    JobManager* jobs = JobManager::RegisteredInstance();
    const save::Ptr<Job> job = jobs ? jobs->SelectedJob : nullptr;
    // The job's additions travel in the generator changes, which ApplyCharacterOutcomeEffect adds
    // to the member. IsUsed is set before SaveJobUsed so that the save can include it, and
    // SelectedJob is cleared last so that a later job card does not apply the same job without a
    // new selection.
    if (job) {
      selectedOutcome.GeneratorIncomeChange = job->IncomeAddition;
      selectedOutcome.GeneratorPopulationChange = job->PopulationAddition;
      job->IsUsed = true;
      jobs->SaveJobUsed();
      if (selectedCharacter) selectedCharacter->SetJob(job);
      jobs->SelectedJob = nullptr;
    }
  }
  // The negative answer is the one that cuts the branch; a missing option or member leaves the
  // tree alone.
  if (card->TYPE == ActionType::FAMILY_CUT && Option() && !Option()->IsPositive && selectedCharacter)
    CutBranch(*selectedCharacter);
}

void OptionHandler::ApplyMapOutcomeEffect(const OutcomeSO& outcome) {
  const ActionManager* actions = ActionManager::RegisteredInstance();
  ILand* land = actions ? actions->SelectedLand.Get() : nullptr;
  // Without a selected land the whole result is dropped, happiness included.
  if (!land) return;
  GameData* game = Game();
  const KingdomFamily kingdom = land->KingdomFamily();
  // The change is added to the present relation, so 40 with a change of -15 is passed on as 25.
  // The player's own kingdom and free land are left out.
  if (outcome.RelationChange != 0 && kingdom != KingdomFamily::DERADUR &&
      kingdom != KingdomFamily::FREE_LAND && game && game->Map)
    game->Map->SetKingdomRelation(kingdom, game->Map->GetKingdomRelation(kingdom) + outcome.RelationChange);

  // The neighbour is picked at random, so it is chosen once and shared: money and population gains
  // then go to the same land. If the selected land has no player neighbour, the main land receives
  // them.
  const ILand* neighbour = land->GetRandomNeigbour(KingdomFamily::DERADUR);
  const save::Ptr<LandData> receiver = neighbour ? neighbour->GetLandData() : MainLandData();
  const double m = outcome.GetIncomeChangeAmount();
  if (m != 0) ApplyMoney(m, receiver);
  const double p = outcome.GetPopulationChangeAmount();
  if (p != 0) ApplyPopulation(p, receiver);

  const save::Ptr<LandData> own = land->GetLandData();
  // Base changes go to the selected land itself, not to the receiver above. A rise uses the stored
  // field, a fall the value from GetBaseIncomeChange.
  if (own && outcome.BaseIncomeChange != 0)
    own->AddToBaseIncome(outcome.BaseIncomeChange > 0 ? outcome.BaseIncomeChange
                                                      : outcome.GetBaseIncomeChange());
  if (own && outcome.GetBasePopulationChange() != 0)
    own->AddToBasePopulation(outcome.GetBasePopulationChange());
  ApplyHappiness(outcome);
}

void OptionHandler::ApplyCharacterOutcomeEffect(const OutcomeSO& outcome, Character* character) {
  // Without a member (a ruler's card while the throne is empty) only what
  // needs nobody applies: losses, happiness and dice; a gain goes to the
  // player's first land.
  if (character) {
    MemberEconomy::SetIncome(*character, MemberEconomy::Income(*character) + outcome.GeneratorIncomeChange);
    MemberEconomy::SetPopulation(*character,
                                 MemberEconomy::Population(*character) + outcome.GeneratorPopulationChange);
  }
  const save::Ptr<LandData> land = character ? character->GetLandData() : MainLandData();
  // A member without a land record skips both calls, so losses are not taken either.
  if (land) {
    ApplyMoney(outcome.GetIncomeChangeAmount(), land);
    ApplyPopulation(outcome.GetPopulationChangeAmount(), land);
  }
  ApplyHappiness(outcome);
  if (character) {
    character->ChangeInfluencePower(outcome.InfluencePowerChange);
    character->ChangeIQPower(outcome.IQPowerChange);
    character->ChangeMilitaryPower(outcome.MilitaryPowerChange);
  }
  if (const int dice = outcome.DiceRoll_High; dice > 0) {
    if (IDiceRollCounter* counter = IDiceRollCounter::Current()) counter->AddCount(dice, false);
    // The dice fly from below the centre of the screen into their counter.
    if (CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance())
      if (CurrencyFlyAnimator* flights = effects->CurrencyFlyAnimator()) flights->FlyDice({0, -200}, dice);
    // Counts results that earned dice, not the dice themselves: a result with 5 dice raises it by
    // 1.
    if (GameData* game = Game(); game && game->boardData) ++game->boardData->rollEarnedTypeCount;
    if (IEventManager* events = IEventManager::Current()) events->SendDiceRollEarnedEvent("Event", dice);
  }
  if (character) {
    // The flags are tested separately, so an outcome with both set calls the increase first and
    // then the decrease.
    if (TitleManager* titles = TitleManager::RegisteredInstance()) {
      if (outcome.IncreaseTitle) titles->IncreaseTitle(*character);
      if (outcome.DecreaseTitle) titles->DecreaseTitle(*character);
    }
  }
}

void OptionHandler::IncreaseAdditionHappiness(int addition) {
  // Only rises are summed, and only while the addition is active: +5 followed by -3 leaves the sum
  // 5 higher.
  if (addition < 0) return;
  GameData* game = Game();
  if (game && game->Resource && game->Resource->IsAdditionHappinessActive)
    game->Resource->AdditionHappiness += addition;
}
