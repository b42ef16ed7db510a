/*
 * Picks the way a tap closes the open panel from the type of the manager's selected building. Both
 * ways call CloseTabHandler on the building manager, so its state follows what is on screen.
 */
#include "village/panels/BuildingTransparentTouch.h"

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingTransparentTouch::OnClick() {
  const GameData* game = BaseBuilding::Game();
  if (!game || !game->Tutorial || !game->Tutorial->TycoonStepsCompleted) return;
  BuildingManager* manager = BuildingManager::RegisteredInstance();
  const UpgradeableBuilding* selected = manager ? manager->Selected() : nullptr;
  const bool post =
      selected && (selected->Type() == BuildingType::TradePost || selected->Type() == BuildingType::FoodPost);
  // A true post implies that manager is not null, so it is used unchecked here. Without a
  // BuildingParent, a post closes with the effect too.
  if (post && BuildingParent) {
    manager->CloseTabHandler();
    BuildingParent->SetActive(false);
    return;
  }
  CloseWithEffect();
}

void BuildingTransparentTouch::CloseWithEffect() {
  if (UITabOpenerEffect* opener = GetComponentInParent<UITabOpenerEffect>()) opener->OnClose();
  if (BuildingManager* manager = BuildingManager::RegisteredInstance()) manager->CloseTabHandler();
}
