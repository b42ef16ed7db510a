#pragma once
// The build panel of a building in the Build state: the building's name in
// both titles, the mission icon of its kind, and its two prices from its
// Buildings row, stoneUnlock cut stone and fastUnlock gems. Either payment
// starts the building's countdown and hides the panel; a button is
// interactable while the inventory holds its price (judged once per Init),
// and a click that still arrives without enough is logged and changes
// nothing. A building without a row cannot be built from the panel.
#include <optional>
#include <string>

#include "core/data/ContainerBuildingData.h"
#include "core/inventory/InventoryItemTypes.h"
#include "core/neighbours/BuildingType.h"
#include "core/neighbours/TargetType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class UpgradeableBuilding;

class BuildBuildingHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _title, _titleBG, _costText, _gemCostText;
  eng::Ref<eng::Image> _icon;
  eng::Ref<eng::Button> _upgradeButton, _gemUpgradeButton;

  void OnStart() override;
  void OnDestroy() override;

  // Fills the panel for the building; nothing for none.
  void Init(UpgradeableBuilding* selectedBuilding);
  // The mission target kind of the same name as the building kind (House
  // gives House_1, Royalhouse gives Royalhouse); Carriage for a value
  // outside the kinds.
  static TargetType GetTargetTypeFromBuildingType(BuildingType type);
  void SetTitleText(const std::string& title);
  void UpdateButtonStates();
  void OnBuildWithStone();
  void OnBuildWithGems();
  // Takes the price; on success the building counts down and the panel hides.
  bool TryBuild(InventoryItemTypes currency, int cost);

  UpgradeableBuilding* SelectedBuilding() const;
  int Cost() const { return _cost; }
  int GemCost() const { return _gemCost; }

  // That price column of the building's Buildings row; none, with a content
  // error, without a row or for a negative price.
  static std::optional<int> RowPrice(const UpgradeableBuilding& building, int ContainerBuildingData::*column,
                                     const char* columnName);
  // The player holds at least that many of the item.
  static bool Holds(InventoryItemTypes item, int amount);

 private:
  eng::Ref<UpgradeableBuilding> _selectedBuilding;
  int _cost = 0;
  int _gemCost = 0;
  // The building has a Buildings row, so it has prices.
  bool _priced = false;
};
