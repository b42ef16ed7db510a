/*
 * Gives a building its starting vehicles and completes a tutorial sub-step when it is the current
 * one. StoneCutting uses the second function's result to decide whether to call the first.
 */
#include "village/stone/InitialVehicles.h"

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneFunctions.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/SpawnerBuilding.h"

void CreateInitialVehicles(SpawnerBuilding& building, const std::string& rowId, const char* hireKey) {
  const DataManager* data = DataManager::Instance();
  const auto row = data ? data->GetUpgradeData(BuildingUpgradeType::Hire, rowId) : nullptr;
  if (!row) return;
  // The fraction is cut off, so 2.9 gives 2 vehicles; zero or a negative value is stored but makes
  // none.
  const int count = static_cast<int>(row->baseValue);
  if (GameData* game = BaseBuilding::Game()) game->SetInt(hireKey, count);
  BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return;
  const auto& templates = finder->GetRecord(building.Type()).HireWorker;
  if (templates.empty() || !templates.front()) return;
  for (int i = 0; i < count; ++i)
    eng::Instantiate(*templates.front(), building.GetSpawnPosition(), eng::Quat::Identity(),
                     building.GetTransform().Parent());
}

bool CompleteCurrentSubStep(const ITutorialSubstep* (ITycoonSubStepHolder::*step)() const) {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  if (!tutorial || !steps) return false;
  // The caller passes the getter as a member pointer, so one function serves any sub-step of the
  // holder.
  const ITutorialSubstep* wanted = (steps->*step)();
  // Null is refused before comparing, otherwise a missing sub-step would match a tutorial that has
  // no current one.
  if (!wanted || tutorial->GetCurrentSubStep() != wanted) return false;
  steps->CompleteSubState(wanted);
  return true;
}
