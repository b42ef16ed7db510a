/*
 * Both arrows lead to Switch, which hands the finder the manager's selected building and the
 * direction, true meaning left. Without a manager, a finder or a selection, the click does
 * nothing.
 */
#include "village/panels/BuildingTabArrowHandler.h"

#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingTabArrowHandler::OnRightArrowClick() {
  Switch(false);
}

void BuildingTabArrowHandler::OnLeftArrowClick() {
  Switch(true);
}

void BuildingTabArrowHandler::Switch(bool left) {
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (manager && finder && manager->Selected()) finder->SwitchBuildings(*manager->Selected(), left);
}
