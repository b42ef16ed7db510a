/*
 * Opens the village from two sides, the start step and the population's event; a repeated run
 * finds its work done and changes nothing more, so their order does not matter.
 */
#include "village/tycoon/VillageWithoutTutorial.h"

#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"

void VillageWithoutTutorial::OnEnable() {
  if (subscribed_) return;
  IPopulationManager::OnTycoonActive->Add<&VillageWithoutTutorial::Open>(this);
  subscribed_ = true;
}

void VillageWithoutTutorial::OnDisable() {
  if (!subscribed_) return;
  IPopulationManager::OnTycoonActive->Remove<&VillageWithoutTutorial::Open>(this);
  subscribed_ = false;
}

void VillageWithoutTutorial::Open() {
  if (ITycoonTutorialManager::Current()) return;
  GameData* game = GlobalVariables::GameData.Get().get();
  if (!game || !game->Tutorial || !game->Tutorial->IsTycoonActive) return;
  // Completed before the finder is looked up, so the steps count even when no finder is set.
  game->Tutorial->TycoonStepsCompleted = true;
  BuildingFinder* buildings = finder.Get();
  if (!buildings) return;
  // Buildings that already take clicks are skipped, so SetClickable is called only where it
  // changes something.
  for (const auto* list : {&buildings->BuildingList, &buildings->HouseList})
    for (const eng::Ref<UpgradeableBuilding>& ref : *list)
      if (UpgradeableBuilding* building = ref.Get(); building && !building->IsClickable())
        building->SetClickable(true);
}
