/*
 * Init replaces the remembered building, so Building() reports the latest one.
 */
#include "village/panels/BuildPanelStandIn.h"

#include "village/buildings/UpgradeableBuilding.h"

void BuildPanelStandIn::Init(UpgradeableBuilding& building) {
  building_ = &building;
}
