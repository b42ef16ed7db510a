/*
 * Init reads both prices of the chosen building into _cost and _gemCost, and _priced records
 * whether they may be used. The two click handlers each pass their currency and price to TryBuild,
 * which charges the inventory before it starts the countdown, so a failed payment leaves the
 * building as it was. Until Init has run with a priced building, TryBuild refuses every click.
 */
#include "village/panels/BuildBuildingHandler.h"

#include <fmt/format.h>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IMissionManager.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

using Wrenfall::InventoryPlugin::InventoryController;

// The caller names the price field through a member pointer, so one lookup with one set of checks
// serves both currencies; columnName is used just for the log text.
std::optional<int> BuildBuildingHandler::RowPrice(const UpgradeableBuilding& building,
                                                  int ContainerBuildingData::*column,
                                                  const char* columnName) {
  const auto row = building.GetBuildingData();
  if (!row) {
    eng::Log::Error(fmt::format("content: the Buildings page has no row \"{}\"; it has no {} price",
                                building.Id, columnName));
    return std::nullopt;
  }
  const int price = (*row).*column;
  // Zero passes as a valid price; an empty result is kept for a missing row or a negative value.
  if (price < 0) {
    eng::Log::Error(fmt::format("content: the Buildings row \"{}\" has the {} price {}; it has no price",
                                building.Id, columnName, price));
    return std::nullopt;
  }
  return price;
}

bool BuildBuildingHandler::Holds(InventoryItemTypes item, int amount) {
  const InventoryController* inventory = InventoryController::Instance();
  return inventory && inventory->GetQuantity(item) >= amount;
}

void BuildBuildingHandler::OnStart() {
  if (eng::Button* b = _upgradeButton.Get())
    b->OnClick.AddListener<&BuildBuildingHandler::OnBuildWithStone>(this);
  if (eng::Button* b = _gemUpgradeButton.Get())
    b->OnClick.AddListener<&BuildBuildingHandler::OnBuildWithGems>(this);
}

// Removes the same method and object pairs that OnStart added, so a button that outlives this
// component does not call into a destroyed object.
void BuildBuildingHandler::OnDestroy() {
  if (eng::Button* b = _upgradeButton.Get())
    b->OnClick.RemoveListener<&BuildBuildingHandler::OnBuildWithStone>(this);
  if (eng::Button* b = _gemUpgradeButton.Get())
    b->OnClick.RemoveListener<&BuildBuildingHandler::OnBuildWithGems>(this);
}

TargetType BuildBuildingHandler::GetTargetTypeFromBuildingType(BuildingType type) {
  // The Royalhouse has a mission target of its own here.
  if (type == BuildingType::Royalhouse) return TargetType::Royalhouse;
  return BuildingManager::TargetTypeOf(type).value_or(TargetType::Carriage);
}

void BuildBuildingHandler::Init(UpgradeableBuilding* selectedBuilding) {
  if (!selectedBuilding) return;
  _selectedBuilding = selectedBuilding;
  if (eng::Image* icon = _icon.Get())
    if (IMissionManager* missions = IMissionManager::Current())
      icon->SetSprite(missions->GetMissionIcon(GetTargetTypeFromBuildingType(selectedBuilding->Type()), ""));
  SetTitleText(selectedBuilding->GetName());
  const auto stone = RowPrice(*selectedBuilding, &ContainerBuildingData::stoneUnlock, "stoneUnlock");
  const auto gems = RowPrice(*selectedBuilding, &ContainerBuildingData::fastUnlock, "fastUnlock");
  // One missing price blocks both payments. With a stoneUnlock of 200 and a negative fastUnlock,
  // _cost is 200 and its label shows the price, but the gem label shows a dash and both buttons
  // stay disabled.
  _priced = stone && gems;
  _cost = stone.value_or(0);
  _gemCost = gems.value_or(0);
  if (eng::TextLabel* text = _costText.Get()) text->SetText(stone ? Utility::FormatCash(_cost) : "-");
  if (eng::TextLabel* text = _gemCostText.Get()) text->SetText(gems ? Utility::FormatCash(_gemCost) : "-");
  UpdateButtonStates();
}

void BuildBuildingHandler::SetTitleText(const std::string& title) {
  if (eng::TextLabel* text = _title.Get()) text->SetText(title);
  if (eng::TextLabel* text = _titleBG.Get()) text->SetText(title);
}

// Compares the prices with the inventory as it is now, so it has to be called again after the
// inventory changes for the buttons to follow.
void BuildBuildingHandler::UpdateButtonStates() {
  if (eng::Button* b = _upgradeButton.Get())
    b->SetInteractable(_priced && Holds(InventoryItemTypes::STONE_CUT, _cost));
  if (eng::Button* b = _gemUpgradeButton.Get())
    b->SetInteractable(_priced && Holds(InventoryItemTypes::GEM, _gemCost));
}

void BuildBuildingHandler::OnBuildWithStone() {
  TryBuild(InventoryItemTypes::STONE_CUT, _cost);
}

void BuildBuildingHandler::OnBuildWithGems() {
  TryBuild(InventoryItemTypes::GEM, _gemCost);
}

bool BuildBuildingHandler::TryBuild(InventoryItemTypes currency, int cost) {
  UpgradeableBuilding* building = _selectedBuilding.Get();
  if (!building || !_priced) {
    eng::Log::Error("the build panel has no building with prices; nothing is built");
    return false;
  }
  InventoryController* inventory = InventoryController::Instance();
  // UseItem is the deciding check, because the inventory may have changed since the buttons were
  // last updated. Nothing before it alters the building or the panel, so returning here needs no
  // undo.
  if (!inventory || !inventory->UseItem(currency, cost)) {
    eng::Log::Info(fmt::format("Not enough {} to build.", InventoryItemTypeName(currency)));
    return false;
  }
  building->CountdownBuilding();
  Owner().SetActive(false);
  return true;
}

UpgradeableBuilding* BuildBuildingHandler::SelectedBuilding() const {
  return _selectedBuilding.Get();
}
