/*
 * Settles a press on the attack button: free land is bought at its price, other land is fought for
 * with a random roll. A fight computes the raw chance, snaps it to a threshold, rolls, and goes on
 * to the success or failure path. Both a purchase and a won fight end in OnLandAttackSuccess,
 * which hands over the land and raises the success card. GameData's LandAttack counter steers much
 * of this, since 0 means the first attack. The fight's record is a member because the failure path
 * writes the losses into it before it is sent.
 */
#include "map/attack/LandAttackController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/neighbours/IEventManager.h"
#include "core/save/GameData.h"
#include "core/save/LandType.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"
#include "court/cards/OutcomeSO.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/lands/Land.h"
#include "map/milestones/LandTakenInfoPanelHandler.h"
#include "map/panel/LandCanvasHandler.h"
#include "presentation/audio/AudioManager.h"

namespace {

constexpr const char* kWin = "win";
constexpr const char* kLose = "lose";
constexpr const char* kDeath = "death";
constexpr float kPurchaseChance = 100;

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// Gives 0 without a game or a map.
int PlayerLandCount() {
  const GameData* game = Game();
  return game && game->Map ? game->Map->GetKingdomTotalLandCount(KingdomFamily::DERADUR) : 0;
}

void SendMapEvent(const Land& land, int chance, const char* result) {
  if (IEventManager* events = IEventManager::Current()) events->SendMapEvent(land.LandID(), chance, result);
}

void SendLandAction(const LandActionEventData& record) {
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendLandActionEvent(record);
}

// The land's id, type and views in the record.
void DescribeLand(LandActionEventData& record, const Land& land) {
  record.land_id = std::to_string(land.LandID());
  // Without a saved record the type and the view count keep what the record already held.
  if (const save::Ptr<LandData> data = land.GetLandData()) {
    record.land_type = LandTypeName(data->LandType);
    record.total_rv_watch = data->totalRewardedCollected;
  }
}

// Clamped before the conversion, so a chance of -4 is reported as 0 and 130 as 100.
int ClampedPercent(double chance) {
  return eng::CompatMath::ToInt(std::clamp(chance, 0.0, 100.0));
}

}  // namespace

void LandAttackController::OnDestroy() {
  const ActionManager* actions = ActionManager::RegisteredInstance();
  const ActionSO* card = actions ? actions->LandAttackSuccessAction.get() : nullptr;
  // The outcome belongs to the card and may outlive this controller; removing the listener keeps a
  // later click from calling a destroyed object.
  if (card && card->SelectedOutcome)
    card->SelectedOutcome->OnClick.Remove<&LandAttackController::OnAttackSuccessComplete>(this);
}

// --- the button ---

void LandAttackController::ExecuteAttack(Land& land, LandTakenRewardHandler* rewardHandler) {
  if (land.KingdomFamily() == KingdomFamily::FREE_LAND)
    HandleFreeLandAttack(land, rewardHandler);
  else
    HandleEnemyLandAttack(land, rewardHandler);
}

void LandAttackController::HandleFreeLandAttack(Land& land, LandTakenRewardHandler* rewardHandler) {
  const save::Ptr<LandData> data = land.GetLandData();
  GameData* game = Game();
  if (!data || !game) {
    eng::Log::Error("Land " + std::to_string(land.LandID()) + " has no saved record; it cannot be bought.",
                    this);
    return;
  }
  // The button may have been pressable a moment ago: the purchase asks the purse again.
  const int price = data->Price;
  if (!ResourceData::IsAffordable(price)) {
    eng::Log::Warning("Land " + std::to_string(land.LandID()) + " costs " + Utility::FormatCash(price) +
                          ", more than the kingdom's money; it is not bought.",
                      this);
    return;
  }
  LandActionEventData record;
  record.Reset();
  // Read before the land changes hands, so that old and new count can differ by this purchase.
  record.landCountOld = PlayerLandCount();
  // Spending is recorded as a negative amount: a price of 500 gives -500.
  record.hc = eng::CompatMath::ToInt(-static_cast<double>(price));
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, price);
  ++game->LandBought;
  SendMapEvent(land, static_cast<int>(kPurchaseChance), kWin);
  OnLandAttackSuccess(land, rewardHandler);
  record.result = 1;
  DescribeLand(record, land);
  record.land_action = "buy";
  record.attack_chance_before = record.attack_chance_after = ChanceNow(land);
  record.triggered_by = "buy";
  record.landCountNow = PlayerLandCount();
  SendLandAction(record);
}

void LandAttackController::HandleEnemyLandAttack(Land& land, LandTakenRewardHandler* rewardHandler) {
  actionEventData = LandActionEventData{};
  const float chance = GetAttackChance(land);
  // Kept unsnapped for the map event, while the roll below is held against the snapped value.
  _chancePossibility = chance;
  const float snapped = SnapChanceToThresholds(chance);
  const float roll = Draw(0, 100);
  actionEventData.Reset();
  const save::Ptr<LandData> data = land.GetLandData();
  // A roll equal to the snapped chance wins. With a chance of 55 snapped to 60, a roll of 58 wins
  // although it is above the raw 55.
  if (roll > snapped) {
    actionEventData.result = 0;
    actionEventData.triggered_by = "lost";
    ProcessAttackFailure(land);
  } else {
    actionEventData.result = 1;
    actionEventData.triggered_by = "won";
    // What the land brings, before it changes hands.
    if (data) {
      const auto [money, people] = NewLandConqueredUI::GetConquestFactors(land);
      actionEventData.hc = eng::CompatMath::ToInt(data->GetMoney() * money);
      actionEventData.soft_a = eng::CompatMath::ToInt(data->GetPopulation() * people);
    }
    if (const GameData* game = Game(); game && game->Tutorial && game->Tutorial->IsDiceRollActive)
      actionEventData.soft_d = NewLandConqueredUI::GetLandDiceCount();
    ProcessAttackSuccess(land, rewardHandler);
  }
  DescribeLand(actionEventData, land);
  actionEventData.land_action = "attack";
  // Asks for the whole kingdom's population whether or not help was drawn for this fight, so the
  // recorded chance can be lower than the one fought with.
  const double now = CalculateRawAttackChance(land, true);
  const int bought = data ? data->AttackChanceIncrease : 0;
  // The land's own increase is already part of the chance, so taking it off gives the value before
  // it: 48 with an increase of 10 gives 38.
  actionEventData.attack_chance_before = ClampedPercent(now - bought);
  actionEventData.attack_chance_after = ClampedPercent(now);
  actionEventData.landCountOld = actionEventData.landCountNow = PlayerLandCount();
  SendLandAction(actionEventData);
}

void LandAttackController::ProcessAttackSuccess(Land& land, LandTakenRewardHandler* rewardHandler) {
  // Must come before the counter goes up: OnLandAttackSuccess tells the first attack by LandAttack
  // still being 0.
  OnLandAttackSuccess(land, rewardHandler);
  // "castle_attack" of the Map event counts this attack.
  if (GameData* game = Game()) ++game->LandAttack;
  SendMapEvent(land, eng::CompatMath::ToInt(_chancePossibility), kWin);
}

void LandAttackController::ProcessAttackFailure(Land& land) {
  ClosePanel();
  // A scripted RandomRange has to follow the order of draws: help (skipped for a kingdom with a
  // single land), the roll, the king's fate, then the money and people shares.
  const float fate = Draw(0, 100);
  // The defender pays for the battle too, over all its lands.
  const KingdomFamily defender = land.KingdomFamily();
  // The draw is in percent, so a 5 becomes 0.05 and takes 100 from a total of 2000. Money and
  // people are drawn separately.
  const double moneyShare = Draw(kDefeatLossMin, kDefeatLossMax) / 100.0;
  const double peopleShare = Draw(kDefeatLossMin, kDefeatLossMax) / 100.0;
  ResourceData::DeductMoneyAmountProportionally(defender, ResourceData::GetTotalMoney(defender) * moneyShare);
  ResourceData::DeductPopulationAmountProportionally(
      defender, ResourceData::GetTotalPopulation(defender) * peopleShare);

  ActionManager* actions = ActionManager::RegisteredInstance();
  // The king's death goes before the other two cards, so a defence with help shows its own card
  // when the king survives.
  const bool kingFalls = fate <= _kingDeathOnFailureChance;
  const char* result = kingFalls ? kDeath : kLose;
  if (actions)
    actions->RaiseKingAction(kingFalls                ? actions->LandAttackFailKingDieAction
                             : _enemyDefendedWithHelp ? actions->LandAttackFailEnemyHelpAction
                                                      : actions->LandAttackFailAction);
  SendMapEvent(land, eng::CompatMath::ToInt(_chancePossibility), result);
  if (GameData* game = Game()) ++game->LandAttack;
  // The player's losses are the failure card's outcome.
  if (actions && actions->SelectedOutcome) {
    actionEventData.hc = eng::CompatMath::ToInt(actions->SelectedOutcome->IncomeChange);
    actionEventData.soft_a = eng::CompatMath::ToInt(actions->SelectedOutcome->PopulationChange);
  }
}

// --- the win ---

void LandAttackController::OnLandAttackSuccess(Land& land, LandTakenRewardHandler* rewardHandler) {
  ActionManager* actions = ActionManager::RegisteredInstance();
  // Set just while the card is raised and cleared again further down, so code running in between
  // can find the land.
  if (actions) actions->SelectedLand = &land;
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("LandTaken");
  const GameData* game = Game();
  // A missing game counts as a first attack too, which leads to the direct handover.
  const bool firstAttack = !game || game->LandAttack == 0;
  // Enemy land after the first attack goes to the reward handler, which receives the land in place
  // of the direct handover. Free land, the first attack and a call without a handler change the
  // owner here and raise the card at once.
  if (land.KingdomFamily() != KingdomFamily::FREE_LAND && !firstAttack && rewardHandler) {
    rewardHandler->ActivateLandTaken(&land);
  } else {
    land.ChangeLandOwner(KingdomFamily::DERADUR, false, false);
    if (actions) actions->RaiseKingAction(actions->LandAttackSuccessAction);
  }
  // Answering the success card tells the milestone panels, and only that.
  if (actions)
    if (const ActionSO* card = actions->LandAttackSuccessAction.get(); card && card->SelectedOutcome) {
      // The same card serves each win, so without clearing, listeners would pile up and one answer
      // would call the handler several times. This also drops listeners that others added to this
      // outcome.
      card->SelectedOutcome->OnClick.RemoveAll();
      card->SelectedOutcome->OnClick.Add<&LandAttackController::OnAttackSuccessComplete>(this);
    }
  if (actions) actions->SelectedLand = nullptr;
  if (GameData* g = Game(); g && g->Map) g->Map->SetAIBonus();
  ClosePanel();
}

void LandAttackController::OnAttackSuccessComplete() {
  LandTakenInfoPanelHandler* milestones = _landTakenInfoPanelHandler.Get();
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  // The land is taken from the panel because the action manager's SelectedLand has been cleared by
  // the time the card is answered. The panel must therefore still know its selection after it was
  // closed.
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  if (milestones && land) milestones->OnLandOwnerChanged(land->LandID());
}

// --- the chance ---

float LandAttackController::GetAttackChance(const Land& land) {
  const GameData* game = Game();
  const bool single = !game || !game->Map || game->Map->IsSingleLand(land.KingdomFamily());
  // A kingdom with one land has nobody to send help, and the short circuit then uses up no random
  // number.
  _enemyDefendedWithHelp = !single && Draw(0, 100) < _fullKingdomDefenseChance;
  return CalculateRawAttackChance(land, _enemyDefendedWithHelp);
}

// Raises a middling chance to the next step, testing from the top down. 80 becomes a certain win,
// 75 and 61 become 75, 60 and 55 become 60, and 50 stays 50. The first attack of a game is certain
// whatever its chance.
float LandAttackController::SnapChanceToThresholds(float chance) const {
  const GameData* game = Game();
  if (!game || game->LandAttack == 0) return kCertainWin;
  if (chance < kLowestChance) return 0;
  if (chance > 75) return kCertainWin;
  if (chance > 60) return 75;
  if (chance > 50) return 60;
  return chance;
}

// Takes the full kingdom as defender without drawing for help, so repeated calls agree while the
// state is unchanged.
int LandAttackController::ChanceNow(const Land& land) const {
  return ClampedPercent(CalculateRawAttackChance(land, true));
}

float LandAttackController::Draw(float min, float max) const {
  return RandomRange ? RandomRange(min, max) : Utility::GetRandomFloat(min, max);
}

// GetLandBuffBonus also relies on this to tell an attack by the player from a defence.
bool LandAttackController::IsPanelOpen() const {
  const eng::SceneObject* panel = _canvasObject.Get();
  return panel && panel->ActiveInHierarchy();
}

void LandAttackController::ClosePanel() const {
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance()) panel->CloseCanvas();
}

// Falls back to the land's own population for free land, for a fight without help and without a
// map. A land with no record counts 0, which leaves the player's side alone in the ratio.
double LandAttackController::GetEnemyTotalPopulation(const Land& land, bool useFullKingdom) const {
  const GameData* game = Game();
  if (land.KingdomFamily() != KingdomFamily::FREE_LAND && useFullKingdom && game && game->Map)
    return game->Map->GetTotalPopulation(land.KingdomFamily());
  const save::Ptr<LandData> record = land.GetLandData();
  return record ? record->GetPopulation() : 0;
}

float LandAttackController::GetLandBuffBonus(const Land& land) const {
  // With the panel closed, a bonus exists just while an ENEMY_ATTACK card is selected; it is then
  // the defence bonus of the land the enemy chose, and the land passed in plays no part.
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
      // Counted together with the sum, so a neighbour without a record does not pull the average
      // down.
      ++count;
    }
  }
  // An average, not a sum: player neighbours with 4 and 8 give 6. Without such a neighbour the
  // bonus is 0.
  return count > 0 ? static_cast<float>(sum / count) : 0;
}

// The share of the player's side in all strength, in percent, plus flat bonus points. With 300
// people, a king of MilitaryPower 200 (20 after the division) and 480 enemies, 320 / 800 gives 40;
// a land increase of 5 and a neighbour bonus of 3 make it 48.
float LandAttackController::CalculateRawAttackChance(const Land& land, bool useFullKingdom) const {
  const double player = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  const double enemy = GetEnemyTotalPopulation(land, useFullKingdom);
  const FamilyTreeManager* family = FamilyTreeManager::RegisteredInstance();
  const Character* king = family ? family->GetKingCharacter() : nullptr;
  const double military = king ? king->MilitaryPower / 10.0 : 0;
  // The king's strength stands in both parts of the ratio, so he raises the share without taking
  // it over 100 by himself.
  const double total = enemy + player + military;
  // No one on either side: no chance rather than a division by zero.
  double chance = total > 0 ? (player + military) / total * 100 : 0;
  const save::Ptr<LandData> record = land.GetLandData();
  // From here on whole percentage points are added, so bonuses can lift the chance even when the
  // share is 0, and the sum may pass 100 until the cap at the end.
  if (record) chance += record->AttackChanceIncrease;
  if (const GameData* game = Game(); game && game->Resource)
    chance += game->Resource->AttackChancePercentageIncrease;
  chance += GetLandBuffBonus(land);
  // Holds the bonuses of the allies toggled on, until AllyChanceReset drops them after the section
  // is hidden.
  if (const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    chance += panel->AllyAttackChanceIncrease;
  if (!(chance > 0)) return 0;  // below 0, or not a number
  return static_cast<float>(std::min(chance, 100.0));
}
