/*
 * Trades a fixed batch of one good for money and keeps the labels and buttons in step with the
 * inventory. While enabled it listens for inventory changes, so a gain or loss elsewhere also
 * updates the buttons. A press takes the goods first and pays only if that succeeded.
 */
#include "village/market/SellInventoryHandler.h"

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

void PayFirstLand(double money) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return;
  if (const save::Ptr<LandData> land = game->Map->GetInitialLandData()) land->AddToMoney(money);
}

}  // namespace

void SellInventoryHandler::OnEnable() {
  UpdateUI();
  if (InventoryController* inventory = InventoryController::Instance()) {
    inventory->OnInventoryChanged.Add<&SellInventoryHandler::OnInventoryChanged>(this);
    // Keeps the instance that was subscribed to, so OnDisable unsubscribes from that one and not
    // from whatever Instance() returns by then.
    inventory_ = eng::Ref<InventoryController>(inventory);
  }
}

void SellInventoryHandler::OnDisable() {
  if (InventoryController* inventory = inventory_.Get())
    inventory->OnInventoryChanged.Remove<&SellInventoryHandler::OnInventoryChanged>(this);
  inventory_.Reset();
}

void SellInventoryHandler::UpdateUI() {
  eng::TextLabel* count = _sellCountText.Get();
  eng::TextLabel* price = _sellPriceText.Get();
  eng::TextLabel* price50x = _sellPrice50xText.Get();
  if (!count || !price || !price50x) return;
  count->SetText(Utility::FormatCash(sellCount));
  price->SetText(Utility::FormatCash(sellPrice));
  // Widened to double before multiplying, so a large price and multiplier cannot overflow int.
  price50x->SetText(Utility::FormatCash(static_cast<double>(sellPrice) * sellMultiplier));
  const InventoryController* inventory = InventoryController::Instance();
  // Without an inventory both quantities count as 0, which disables the buttons for a batch of one
  // or more.
  const int held = inventory ? inventory->GetQuantity(inventoryType) : 0;
  const int gems = inventory ? inventory->GetQuantity(InventoryItemTypes::GEM) : 0;
  if (eng::Button* button = _sellButton.Get()) button->SetInteractable(held >= sellCount);
  if (eng::Button* button = _sell50xButton.Get())
    button->SetInteractable(gems >= multiplierGemCost && held >= sellCount);
}

// The amount is ignored because UpdateUI reads the quantities afresh.
void SellInventoryHandler::OnInventoryChanged(InventoryItemTypes type, std::int32_t) {
  if (type == InventoryItemTypes::GEM || type == inventoryType) UpdateUI();
}

void SellInventoryHandler::OnSellButtonPressed() {
  InventoryController* inventory = InventoryController::Instance();
  // UseItem's result decides the sale: when it fails, nothing is paid.
  if (!inventory || !inventory->UseItem(inventoryType, sellCount)) return;
  PayFirstLand(sellPrice);
  UpdateUI();
}

void SellInventoryHandler::On50xButtonPressed() {
  InventoryController* inventory = InventoryController::Instance();
  // Gems are checked before the goods are taken, so a player short of gems keeps the batch. They
  // are spent only after the goods are gone, so a player short of goods keeps the gems.
  if (!inventory || !inventory->HasEnoughItem(InventoryItemTypes::GEM, multiplierGemCost)) return;
  if (!inventory->UseItem(inventoryType, sellCount)) return;
  inventory->UseItem(InventoryItemTypes::GEM, multiplierGemCost);
  // The integer product of the two (250,000 with the usual price and multiplier).
  PayFirstLand(static_cast<double>(static_cast<std::int64_t>(sellPrice) * sellMultiplier));
  UpdateUI();
}
