/*
 * Sells the immediate unlocking of one building for gems. Init stores the building and its price
 * and sets the texts and the button, and the click handler then works from these stored values.
 * The button's listener is attached from start to destruction, independent of how often Init runs.
 */
#include "village/panels/FastFinishBuilding.h"

#include "core/inventory/InventoryController.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/panels/BuildBuildingHandler.h"

using Wrenfall::InventoryPlugin::InventoryController;

void FastFinishBuilding::OnStart() {
  if (eng::Button* b = _upgradeButton.Get())
    b->OnClick.AddListener<&FastFinishBuilding::OnFinishButtonClicked>(this);
}

void FastFinishBuilding::OnDestroy() {
  if (eng::Button* b = _upgradeButton.Get())
    b->OnClick.RemoveListener<&FastFinishBuilding::OnFinishButtonClicked>(this);
}

void FastFinishBuilding::Init(UpgradeableBuilding* selectedBuilding) {
  if (!selectedBuilding) {
    eng::Log::Error("FastFinishBuilding was initialized with a null building.");
    Owner().SetActive(false);
    return;
  }
  _selectedBuilding = selectedBuilding;
  if (eng::TextLabel* text = _descriptionText.Get())
    text->SetText("Finish building " + std::string(BuildingTypeName(selectedBuilding->Type())) + " now?");
  const auto gems =
      BuildBuildingHandler::RowPrice(*selectedBuilding, &ContainerBuildingData::fastUnlock, "fastUnlock");
  // _priced keeps a missing price apart from a price of 0: without a row _cost is also 0, but the
  // label shows a dash and the button stays disabled.
  _priced = gems.has_value();
  _cost = gems.value_or(0);
  if (eng::TextLabel* text = _costText.Get()) text->SetText(gems ? Utility::FormatCash(_cost) : "-");
  UpdateButtonState();
}

void FastFinishBuilding::UpdateButtonState() {
  // Reflects the gems held at the moment of the call, so a later change of gems needs another
  // call.
  if (eng::Button* b = _upgradeButton.Get())
    b->SetInteractable(_priced && BuildBuildingHandler::Holds(InventoryItemTypes::GEM, _cost));
}

void FastFinishBuilding::OnFinishButtonClicked() {
  UpgradeableBuilding* building = _selectedBuilding.Get();
  InventoryController* inventory = InventoryController::Instance();
  // UseItem stands last in the condition, so gems are taken only once the building, its price and
  // the inventory are known to exist.
  if (!building || !_priced || !inventory || !inventory->UseItem(InventoryItemTypes::GEM, _cost)) {
    eng::Log::Info("Not enough gems to fast finish.");
    return;
  }
  building->UnlockBuilding();
  Owner().SetActive(false);
}

UpgradeableBuilding* FastFinishBuilding::SelectedBuilding() const {
  return _selectedBuilding.Get();
}
