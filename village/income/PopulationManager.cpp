/*
 * Runs a one-second tick that pays the sources and the owned lands, then tests the saved unlock
 * limits against the kingdom's population. OnUpdate drives the tick and afterwards raises
 * OnPopulationGenerated, through which the check for a negative population runs. Sources add and
 * remove themselves, and the manager holds plain pointers to them, so each must leave the list
 * before it is destroyed. GetPopulationPerSecond stands apart from the tick: it computes a figure
 * for reading and pays nothing.
 */
#include "village/income/PopulationManager.h"

#include <algorithm>
#include <cstdint>

#include "core/data/DataManager.h"
#include "core/neighbours/IStateTutorialManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/time/TimeManager.h"
#include "court/actions/ActionManager.h"
#include "court/ministers/MinisterManager.h"
#include "engine/core/CompatMath.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/IncomeManager.h"
#include "village/income/KingdomFigure.h"
#include "village/income/PopulationGenerator.h"

namespace {

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

PopulationManager::MinisterUnlockCondition Condition(const save::Ptr<MinisterData>& record,
                                                     bool MinisterData::*flag,
                                                     std::int32_t MinisterData::*limit, const char* name) {
  // Each function keeps its own copy of the save pointer and works on the record itself, so
  // SetUnlocked writes straight into the save data.
  return PopulationManager::MinisterUnlockCondition{
      [record, flag] { return (*record).*flag; }, [record, flag](bool on) { (*record).*flag = on; },
      [record, limit] { return static_cast<float>((*record).*limit); }, name};
}

}  // namespace

void PopulationManager::OnCreate() {
  Singleton<PopulationManager>::OnCreate();
  if (IsDuplicate()) return;
  IPopulationManager::Register(*this, *this);
}

void PopulationManager::OnStart() {
  if (IsDuplicate()) return;
  GameData* game = Game();
  if (game && game->Minister) {
    const save::Ptr<MinisterData>& m = game->Minister;
    // The order matters: CheckMinisterUnlock walks this list from the top, so when several limits
    // are reached in one pass the earliest entry gets the notice.
    _ministerUnlockConditions = {
        Condition(m, &MinisterData::IsEconomyUnlocked, &MinisterData::EconomyUnlockLimit, "Economy"),
        Condition(m, &MinisterData::IsMilitaryUnlocked, &MinisterData::MilitaryUnlockLimit, "Military"),
        Condition(m, &MinisterData::IsInteriorUnlocked, &MinisterData::InteriorUnlockLimit, "Interior"),
        Condition(m, &MinisterData::IsDiplomacyUnlocked, &MinisterData::DiplomacyUnlockLimit, "Diplomacy"),
        Condition(m, &MinisterData::IsReligionUnlocked, &MinisterData::ReligionUnlockLimit, "Religion")};
  }
  OnPopulationGenerated->Add<&PopulationManager::CheckPopulationEvent>(this);
  subscribed_ = true;
  const ITycoonTutorialManager* tycoon = ITycoonTutorialManager::Current();
  if (tycoon && tycoon->BypassTutorial() && game && game->Tutorial) {
    // With these flags set, CheckUnlockStages and ActivateTycoon both return early, so neither the
    // map nor the village goes through its unlock tutorial from there.
    game->Tutorial->IsResourceTutorialCompleted = true;
    game->Tutorial->IsMapActive = true;
    game->Tutorial->IsTycoonActive = true;
  }
}

void PopulationManager::OnDestroy() {
  if (subscribed_) OnPopulationGenerated->Remove<&PopulationManager::CheckPopulationEvent>(this);
  subscribed_ = false;
  // A duplicate never registered in OnCreate, so it has nothing to withdraw.
  if (!IsDuplicate()) IPopulationManager::Unregister(this);
  _populationGenerators.clear();
  Singleton<PopulationManager>::OnDestroy();
}

void PopulationManager::OnUpdate() {
  if (IsDuplicate() || !KingdomFigure::TickDue(_timeCounter)) return;
  GeneratePopulation();
  OnPopulationGenerated->Raise();
}

float PopulationManager::PopulationMultiplier() {
  DataManager* data = DataManager::RegisteredInstance();
  return data ? data->GetPopPerSecML() : 1.0f;
}

void PopulationManager::GeneratePopulation() {
  // Walks by index because ProducePopulation is virtual and may lead to another source joining: a
  // push to the vector could invalidate the iterators of a range loop.
  for (std::size_t i = 0; i < _populationGenerators.size(); ++i)
    _populationGenerators[i]->ProducePopulation();
  const float p = PopulationMultiplier();
  const float b = GetPopulationBoost();
  // A copy of the owned lands: a gain may change what the player owns.
  KingdomFigure::OwnedLands(_paidLands);
  for (LandData* land : _paidLands) {
    // Doubling comes before the cut to a whole number: base 3, boost 1.5 and multiplier 1 give
    // 4.5, paid as 4, but with a landlord 9 rather than 8.
    const float gain =
        (land->hasRVLandLord ? 2.0f : 1.0f) * (p * (b * static_cast<float>(land->GetBasePopulationPerSec())));
    land->AddToPopulation(eng::CompatMath::ToInt(gain));
  }
  // The checks follow the payments so that they judge the population as this tick leaves it.
  CheckMinisterUnlock();
  CheckUnlockStages();
}

void PopulationManager::CheckMinisterUnlock() {
  if (GlobalVariables::PrestigeLevel.Get() < 2) return;
  const double population = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  MinisterManager* ministers = MinisterManager::RegisteredInstance();
  bool shown = false;
  for (const MinisterUnlockCondition& condition : _ministerUnlockConditions) {
    // A limit equal to the population counts as reached. With limits of 100 and 200, a population
    // of 250 and no pop-up open, one pass unlocks both posts but announces the first alone.
    if (condition.IsUnlocked() || condition.GetUnlockLimit() > population) continue;
    condition.SetUnlocked(true);
    if (shown || PopUpQuery::IsPopUpActive()) continue;
    if (ministers) ministers->ActivateMinisterUnlockCanvas(condition.MinisterName);
    shown = true;
  }
}

void PopulationManager::CheckUnlockStages() {
  if (PopUpQuery::IsPopUpActive()) return;
  GameData* game = Game();
  if (!game || !game->Tutorial) return;
  TutorialData& tutorial = *game->Tutorial;
  if (tutorial.IsMapActive || !tutorial.IsResourceTutorialCompleted ||
      ResourceData::GetTotalPopulation(KingdomFamily::DERADUR) < tutorial.MapActiveLimit)
    return;
  // Set before the event goes out, so a listener that calls back into this check returns at the
  // test above instead of unlocking again.
  tutorial.IsMapActive = true;
  OnMapActive->Raise();
  // Game time waits for the map-unlock tutorial, which plays it again when
  // closed; without that tutorial in the game the family view goes on.
  IStateTutorialManager* tutorials = IStateTutorialManager::Current();
  if (!tutorials) return;
  tutorials->ActivateMapUnlockTutorial();
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
}

void PopulationManager::ActivateTycoon() {
  const ActionManager* actions = ActionManager::RegisteredInstance();
  const GameData* game = Game();
  if (!actions || !actions->ActivateTycoon || !game || !game->Tutorial) return;
  if (game->Tutorial->IsTycoonActive || !game->Tutorial->IsResourceTutorialCompleted) return;
  RaiseTycoon();
}

// Tests no condition itself and raises the event on each call; the tests for a finished resource
// tutorial and a village already active sit in ActivateTycoon.
void PopulationManager::RaiseTycoon() {
  GameData* game = Game();
  if (game && game->Tutorial) game->Tutorial->IsTycoonActive = true;
  if (IStateTutorialManager* tutorials = IStateTutorialManager::Current())
    tutorials->ActivateTycoonUnlockTutorial();
  OnTycoonActive->Raise();
}

void PopulationManager::CheckPopulationEvent() {
  GameData* game = Game();
  if (!game || !game->Resource || game->Resource->HasPopulationIncreaseEvent) return;
  if (ResourceData::GetTotalPopulation(KingdomFamily::DERADUR) >= 0) return;
  // Set before the card is raised, so the check on the next tick stops at the first test and the
  // card isn't raised a second time.
  game->Resource->HasPopulationIncreaseEvent = true;
  if (ActionManager* actions = ActionManager::RegisteredInstance(); actions && PopulationIncreaseAction)
    actions->RaiseKingAction(PopulationIncreaseAction);
}

// Sources of 10, minister additions of 5, lands of 20 and houses of 15 sum to 50; a boost of 2
// makes that 100, and a 10 percent bonus 110.
int PopulationManager::GetPopulationPerSecond() const {
  if (_populationGenerators.empty() && !KingdomFigure::HasOwnedLands()) return 0;
  std::int64_t sum = 0;
  for (const PopulationGenerator* generator : _populationGenerators) sum += generator->Population();
  sum += GetAdditionalPopulation();
  sum += GetBaseLandPerSecPopulation();
  sum += GetTycoonPopulationPerSec();
  return KingdomFigure::Finish(sum, GetPopulationBoost(), KingdomFigure::PopulationPercentage());
}

int PopulationManager::GetPopulationPerSecondRewarded() const {
  // The floor is the one IncomeManager holds: if it is 50, a figure of -20 is rewarded as 50.
  return std::max(GetPopulationPerSecond(), IncomeManager::PerSecRewardedMin.Get());
}

float PopulationManager::GetPopulationBoost() const {
  return PopulationBooster ? PopulationBooster->GetMultiplier() : 1.0f;
}

int PopulationManager::GetAdditionalPopulation() const {
  const MinisterManager* ministers = MinisterManager::RegisteredInstance();
  if (!ministers) return 0;
  // The first cast makes the whole chain add in double, so large additions can't overflow int
  // before ToInt cuts the total.
  return eng::CompatMath::ToInt(static_cast<double>(ministers->GetMilitaryMinisterPopulationAddition()) +
                                ministers->GetInteriorMinisterPopulationAddition() +
                                ministers->GetDiplomacyMinisterPopulationAddition());
}

int PopulationManager::GetBaseLandPerSecPopulation() const {
  return KingdomFigure::SumOwned(&LandData::GetBasePopulationPerSec);
}

int PopulationManager::GetTycoonPopulationPerSec() const {
  return KingdomFigure::SumBuildings(&UpgradeableBuilding::GetPersecPopulation);
}

void PopulationManager::AddToPopulationList(PopulationGenerator& generator) {
  // The event follows a real change of the list: a source added twice is kept once, is paid once a
  // tick and raises nothing the second time.
  if (KingdomFigure::AddOnce(_populationGenerators, generator)) OnPopulationListChanged->Raise();
}

void PopulationManager::RemoveFromPopulationList(PopulationGenerator& generator) {
  if (KingdomFigure::RemoveFound(_populationGenerators, generator)) OnPopulationListChanged->Raise();
}

void PopulationManager::AddPopulationToFirstLand(double amount) {
  GameData* game = Game();
  if (const save::Ptr<LandData> land = game && game->Map ? game->Map->GetInitialLandData() : nullptr)
    land->AddToPopulation(amount);
  // The map test comes before the ministers here, the reverse of the tick, and both run even when
  // there is no first land.
  CheckUnlockStages();
  CheckMinisterUnlock();
}

void PopulationManager::ConsumeAll() {
  GameData* game = Game();
  if (game && game->Resource) game->Resource->AdditionPopulation = 0;
  if (const save::Ptr<LandData> land = game && game->Map ? game->Map->GetInitialLandData() : nullptr)
    land->AddToPopulation(-land->GetPopulation());
}
