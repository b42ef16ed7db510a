/*
 * Runs the kingdom's income tick and computes the per-second figure. OnUpdate waits for the tick
 * timer, then GenerateIncome lets the listed sources pay, pays the owned lands and checks for debt
 * last, so that the money just paid counts. The quoted figure is computed separately from sources,
 * ministers, lands and buildings, and paying does not use it. A second counter, started by
 * IncreaseActivation, raises the minimum for rewarded amounts. A duplicate manager neither
 * registers nor ticks.
 */
#include "village/income/IncomeManager.h"

#include <algorithm>
#include <cstdint>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"
#include "court/ministers/MinisterManager.h"
#include "engine/core/CompatMath.h"
#include "engine/time/Time.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/IncomeGenerator.h"
#include "village/income/KingdomFigure.h"

void IncomeManager::OnCreate() {
  Singleton<IncomeManager>::OnCreate();
  if (IsDuplicate()) return;
  IIncomeManager::Register(*this, *this);
}

void IncomeManager::OnDestroy() {
  // A duplicate never registered, so it must not unregister the real manager.
  if (!IsDuplicate()) IIncomeManager::Unregister(this);
  _incomeGeneratorList.clear();
  Singleton<IncomeManager>::OnDestroy();
}

void IncomeManager::OnUpdate() {
  if (IsDuplicate()) return;
  if (IsIncreaseActive) {
    increaseCounter_ += eng::Time::DeltaTime();
    // The loop catches up after a long frame and keeps the rest: 130 seconds give two raises and
    // leave 10.
    while (increaseCounter_ >= 60.0f) {
      increaseCounter_ -= 60.0f;
      SetRewardedIncomePerSec();
    }
  }
  if (!KingdomFigure::TickDue(_timeCounter)) return;
  GenerateIncome();
  // Raised here and not in GenerateIncome, so a direct call of that method does not raise it.
  OnIncomeGenerated->Raise();
}

float IncomeManager::IncomeMultiplier() {
  DataManager* data = DataManager::RegisteredInstance();
  return data ? data->GetIncomePerSecML() : 1.0f;
}

void IncomeManager::GenerateIncome() {
  // By index: a source may leave the list while it pays.
  for (std::size_t i = 0; i < _incomeGeneratorList.size(); ++i) _incomeGeneratorList[i]->ProduceIncome();
  const float m = IncomeMultiplier();
  // A copy of the owned lands: a payment may change what the player owns.
  KingdomFigure::OwnedLands(_paidLands);
  // A base income of 10 at multiplier 1.5 pays 15, or 30 with a rewarded landlord.
  for (LandData* land : _paidLands)
    land->AddToMoney((land->hasRVLandLord ? 2.0f : 1.0f) *
                     (m * static_cast<float>(land->GetBaseIncomePerSec())));
  CheckLoan();
}

void IncomeManager::CheckLoan() {
  GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Resource) return;
  // Exactly 0 is not a debt.
  if (ResourceData::GetTotalMoney(KingdomFamily::DERADUR) >= 0) return;
  ActionManager* actions = ActionManager::RegisteredInstance();
  ResourceData& resource = *game->Resource;
  if (!resource.HasLoan) {
    if (actions && actions->LoanAction) actions->RaiseKingAction(actions->LoanAction);
    // Set even when no loan card could be raised. The return leaves the failure branch to a later
    // tick, so one tick cannot both grant the loan and end the game.
    resource.HasLoan = true;
    return;
  }
  const TimeManager* time = TimeManager::RegisteredInstance();
  const auto failed = time ? std::dynamic_pointer_cast<ActionSO>(time->LoanFailed) : nullptr;
  // Outside the family view game time goes on under a card: the failed loan
  // is raised once while its card is open, not again every second.
  const bool open = actions && failed && actions->SelectedAction == failed && actions->IsPopUpOpen();
  if (actions && failed && !open) actions->RaiseKingAction(failed);
  // Set whether or not the card could be raised, so the end of the game does not depend on the
  // card.
  game->GameEnded = true;
}

int IncomeManager::GetIncomePerSecond() const {
  // With no source and no owned land, ministers and buildings do not count either.
  if (_incomeGeneratorList.empty() && !KingdomFigure::HasOwnedLands()) return 0;
  // A 64-bit sum keeps many large int terms from overflowing before the final conversion.
  std::int64_t sum = 0;
  for (const IncomeGenerator* generator : _incomeGeneratorList) sum += generator->Income();
  sum += GetAdditionalIncome();
  sum += GetBaseIncomePerSec();
  sum += GetTycoonIncomePerSec();
  return KingdomFigure::Finish(sum, GetIncomeBoost(), KingdomFigure::IncomePercentage());
}

int IncomeManager::GetIncomePerSecondForRewarded() const {
  // With the minimum at 100, a figure of 40 or a loss is quoted as 100, and 250 stays 250.
  return std::max(GetIncomePerSecond(), PerSecRewardedMin.Get());
}

float IncomeManager::GetIncomeBoost() const {
  return IncomeBooster ? IncomeBooster->GetMultiplier() : 1.0f;
}

int IncomeManager::GetAdditionalIncome() const {
  const MinisterManager* ministers = MinisterManager::RegisteredInstance();
  if (!ministers) return 0;
  // The two additions are summed as a double and converted once, so fractions are not lost from
  // each separately.
  return eng::CompatMath::ToInt(static_cast<double>(ministers->GetEconomyMinisterIncomeAddition()) +
                                ministers->GetDiplomacyMinisterIncomeAddition());
}

int IncomeManager::GetBaseIncomePerSec() const {
  return KingdomFigure::SumOwned(&LandData::GetBaseIncomePerSec);
}

int IncomeManager::GetTycoonIncomePerSec() const {
  return KingdomFigure::SumBuildings(&UpgradeableBuilding::GetRewardedPersecIncome);
}

void IncomeManager::AddToIncomeList(IncomeGenerator& generator) {
  // The list event is raised only when the source was really added, so a repeated call stays
  // silent.
  if (KingdomFigure::AddOnce(_incomeGeneratorList, generator)) OnIncomeListChanged->Raise();
}

void IncomeManager::RemoveFromIncomeList(IncomeGenerator& generator) {
  // A source can be removed on death and again when disabled; the second call finds nothing and
  // raises no event.
  if (KingdomFigure::RemoveFound(_incomeGeneratorList, generator)) OnIncomeListChanged->Raise();
}

void IncomeManager::IncreaseActivation() {
  // A repeated activation must not reset the minute already running.
  if (IsIncreaseActive) return;
  IsIncreaseActive = true;
  increaseCounter_ = 0;
}

void IncomeManager::SetRewardedIncomePerSec() {
  // The value is process-wide, so the raises outlast this manager.
  PerSecRewardedMin.Get() += 5;
}

namespace {

LandData* FirstLand() {
  GameData* game = GlobalVariables::GameData.Get().get();
  return game && game->Map ? game->Map->GetInitialLandData().get() : nullptr;
}

}  // namespace

void IncomeManager::AddMoneyToFirstLand(double amount) {
  if (LandData* land = FirstLand()) land->AddToMoney(amount);
}

void IncomeManager::ConsumeAll() {
  GameData* game = GlobalVariables::GameData.Get().get();
  if (game && game->Resource) game->Resource->AdditionMoney = 0;
  // Adding the negated balance goes through the same method as a payment.
  if (LandData* land = FirstLand()) land->AddToMoney(-land->GetMoney());
}
