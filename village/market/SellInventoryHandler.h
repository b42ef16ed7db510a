#pragma once
// A sell widget for one good of the inventory: the plain button sells a batch
// at the plain price, the second sells the same batch at the multiplied price
// for a gem fee. The money goes to the first land.
#include <cstdint>

#include "core/inventory/InventoryController.h"
#include "core/inventory/InventoryItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

class SellInventoryHandler : public eng::Component {
 public:
  InventoryItemTypes inventoryType = InventoryItemTypes::FOOD;
  int sellCount = 5;
  int sellPrice = 5000;
  int sellMultiplier = 50;
  int multiplierGemCost = 50;
  eng::Ref<eng::TextLabel> _sellCountText;
  eng::Ref<eng::TextLabel> _sellPriceText;
  eng::Ref<eng::TextLabel> _sellPrice50xText;
  eng::Ref<eng::Button> _sellButton;
  eng::Ref<eng::Button> _sell50xButton;

  void OnEnable() override;
  void OnDisable() override;

  // The labels in the money format and the buttons' state; nothing when a label is missing.
  void UpdateUI();
  // Refreshes for a change of gems or of this widget's good.
  void OnInventoryChanged(InventoryItemTypes type, std::int32_t amount);
  void OnSellButtonPressed();
  void On50xButtonPressed();

 private:
  eng::Ref<Wrenfall::InventoryPlugin::InventoryController> inventory_;
};
