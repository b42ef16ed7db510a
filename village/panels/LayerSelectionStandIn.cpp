/*
 * Stores the layer in the building manager before telling the layered buttons, so a button that
 * reads SelectedIndex during its refresh finds the new value.
 */
#include "village/panels/LayerSelectionStandIn.h"

#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingManager.h"
#include "village/upgrades/BaseUpgradeButton.h"

void LayerSelectionStandIn::OnEnable() {
  SelectLayer(0);
}

void LayerSelectionStandIn::SelectLayer(int index) {
  if (BuildingManager* manager = BuildingManager::RegisteredInstance()) manager->SelectedIndex = index;
  for (BaseUpgradeButton* button : Owner().GetComponentsInChildren<BaseUpgradeButton>())
    if (button->IsLayered) button->OnLayerChange(index);
}
