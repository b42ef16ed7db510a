/*
 * Routes a tap to the view that suits the building. OnClicked only adds the tutorial gate and
 * leaves the rest to ShowUI, which gets the building from a cached reference and tries the special
 * cases before the general panel. A house blocked by the water shortage is sent to the watermill
 * instead, and that detour ends in a delayed routine that blinks a button.
 */
#include "village/buildings/UnlockStateHandler.h"

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/IBuildingManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "presentation/effects/VFXManager.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/ClickSound.h"
#include "village/buildings/House.h"

UpgradeableBuilding* UnlockStateHandler::Building() {
  if (!_building) _building = FindBuilding();
  return _building.Get();
}

void UnlockStateHandler::OnClicked() {
  const GameData* game = BaseBuilding::Game();
  if (game && game->Tutorial && game->Tutorial->TycoonStepsCompleted) ShowUI();
}

void UnlockStateHandler::ShowUI() {
  UpgradeableBuilding* building = Building();
  if (!building) return;
  PlayClickSound();
  if (building->Type() == BuildingType::Royalhouse) {
    if (GameStateManager* states = GameStateManager::Instance())
      states->ChangeState(GameStates::ADMINISTRATIVE_VIEW);
    return;
  }
  IBuildingManager* manager = IBuildingManager::Current();
  if (const auto* house = dynamic_cast<const House*>(building); house && house->IsBlocked) {
    IBuildingFinder* finder = IBuildingFinder::Current();
    IVillageBuilding* watermill = finder ? finder->GetBuildingByType(BuildingType::Watermill) : nullptr;
    // A blocked house does not fall through to its own panel: without an unlocked watermill the
    // tap ends with the click sound alone.
    if (watermill && watermill->IsUnlocked() && manager) {
      manager->ActivateTabHandler(*watermill);
      StartRoutine(BlinkCapacityButton(*UITabOpenerEffect::OpenSpeed));
    }
    return;
  }
  if (manager) manager->ActivateTabHandler(*building);
}

eng::Routine UnlockStateHandler::BlinkCapacityButton(float delay) {
  co_await eng::WaitRealSeconds(delay);
  // Looked up after the wait, not before it, so the blink goes to the button that is active once
  // the delay has passed.
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  eng::Image* background = manager ? manager->ActiveCapacityButtonBackground.Get() : nullptr;
  VFXManager* vfx = VFXManager::RegisteredInstance();
  if (background && vfx) vfx->Blink(background);
}
