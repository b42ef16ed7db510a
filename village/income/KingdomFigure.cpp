/*
 * Turns the current save, its owned lands and the village's buildings into per-second sums. The
 * sums build up in 64 bits and are cut to int at the end, so a passing overflow can't spoil a
 * total that fits. A missing game, map, list or finder counts as nothing to add. Finish is the
 * last step: callers hand it their gathered sum to have the boost and the percentage applied.
 */
#include "village/income/KingdomFigure.h"

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "engine/core/CompatMath.h"
#include "engine/time/Time.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"

namespace KingdomFigure {

namespace {

const ResourceData* Resource() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  return game ? game->Resource.get() : nullptr;
}

}  // namespace

bool TickDue(float& counter) {
  const TimeManager* time = TimeManager::RegisteredInstance();
  if (!time || !time->IsTimeActive()) return false;
  counter += eng::Time::DeltaTime();
  // The test gives at most one tick per call: a frame of 2.5 s still pays once.
  if (counter < 1.0f) return false;
  counter = 0;
  return true;
}

namespace {

const save::List<save::Ptr<LandData>>* OwnedList() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Map || !game->Map->OwnedLandList) return nullptr;
  // This points at the save's own list pointer, so callers dereference twice; the check above is
  // what makes the second step valid.
  return &game->Map->OwnedLandList;
}

}  // namespace

void OwnedLands(std::vector<LandData*>& lands) {
  lands.clear();
  if (const auto* owned = OwnedList())
    for (const auto& land : **owned)
      if (land) lands.push_back(land.get());
}

bool HasOwnedLands() {
  if (const auto* owned = OwnedList())
    for (const auto& land : **owned)
      if (land) return true;
  return false;
}

int SumOwned(std::int32_t (LandData::*figure)() const) {
  std::int64_t sum = 0;
  if (const auto* owned = OwnedList())
    for (const auto& land : **owned)
      if (land) sum += ((*land).*figure)();
  return eng::CompatMath::ToInt(static_cast<double>(sum));
}

int SumBuildings(int (UpgradeableBuilding::*rate)() const) {
  const GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Tutorial || !game->Tutorial->TycoonStepsCompleted) return 0;
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return 0;
  std::int64_t sum = 0;
  for (const auto& ref : finder->BuildingList)
    if (const UpgradeableBuilding* building = ref.Get()) sum += (building->*rate)();
  return eng::CompatMath::ToInt(static_cast<double>(sum));
}

float IncomePercentage() {
  const ResourceData* resource = Resource();
  return resource ? resource->IncomePerSecPercentageIncrease : 0.0f;
}

float PopulationPercentage() {
  const ResourceData* resource = Resource();
  return resource ? resource->PopulationPerSecPercentageIncrease : 0.0f;
}

// A sum of 100 with boost 2 and percentage 10 becomes 200, then gains 20 to give 220; -100 becomes
// -50, then -55. A boost of 1 or less leaves the sum as it is.
int Finish(std::int64_t sum, float boost, float percentage) {
  int a = eng::CompatMath::ToInt(static_cast<double>(sum));
  if (boost > 1.0f) {
    const float f = static_cast<float>(a);
    a = eng::CompatMath::ToInt(a >= 0 ? f * boost : f / boost);
  }
  const int bonus = eng::CompatMath::ToInt(percentage / 100.0f * static_cast<float>(a));
  return eng::CompatMath::ToInt(static_cast<double>(static_cast<std::int64_t>(a) + bonus));
}

}  // namespace KingdomFigure
