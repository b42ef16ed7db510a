/*
 * Pays out a finished order and draws the panel that offers the payment. Entering the state or
 * opening the tab reads the reward ratio and then redraws, so the label for the rewarded collect
 * and the sum it pays use the same ratio. The collect buttons all end in ProcessOrderCompletion,
 * which pays, sends the handler back to waiting, counts the order in the save and tells the
 * listeners. The reward itself lives on the handler's selected card, which both the payment and
 * the labels read.
 */
#include "village/orders/OrderComplete.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IMissionManager.h"
#include "core/save/GameData.h"
#include "core/save/MissionData.h"
#include "core/save/TycoonOrderData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/orders/OrderHandler.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

void Show(const eng::Ref<eng::SceneObject>& o, bool shown) {
  if (eng::SceneObject* object = o.Get()) object->SetActive(shown);
}

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

// multiplier x reward, kept within the range of the whole numbers paid.
int Product(int multiplier, int reward) {
  // One factor is widened before the multiplication, so 50 x 100,000,000 is formed as
  // 5,000,000,000 instead of overflowing an int.
  return eng::CompatMath::ToInt(static_cast<double>(static_cast<std::int64_t>(multiplier) * reward));
}

bool HasGems(int amount) {
  const InventoryController* inventory = InventoryController::Instance();
  // Without an inventory the answer is no, which keeps the x50 button locked.
  return inventory && inventory->GetQuantity(InventoryItemTypes::GEM) >= amount;
}

}  // namespace

void OrderComplete::Activate(bool isActive) {
  OrderBase::Activate(isActive);
  if (!isActive) return;
  ReadRewardRatio();
  Refresh();
}

void OrderComplete::OnTabOpened() {
  ReadRewardRatio();
  Refresh();
}

void OrderComplete::ReadRewardRatio() {
  const DataManager* data = DataManager::RegisteredInstance();
  const auto row = data ? data->GetIntData(kRatioKey) : nullptr;
  // A missing row is reported and the last ratio stays in force, which is 2 until a row has been
  // read.
  if (!row) {
    eng::Log::Error(fmt::format("IntValue: no row \"{}\"; the rewarded collect keeps the ratio {}", kRatioKey,
                                _rewardRatio),
                    this);
    return;
  }
  _rewardRatio = row->Value;
}

void OrderComplete::OnAccept50xButtonClicked() {
  InventoryController* inventory = InventoryController::Instance();
  // The gems are spent first and the result decides: if they cannot be taken, nothing is paid and
  // the order stays as it is.
  if (!inventory || !inventory->UseItem(InventoryItemTypes::GEM, DiamondCostFor50xReward)) return;
  ProcessOrderCompletion(50, false);
}

void OrderComplete::ProcessOrderCompletion(int multiplier, bool resetMultiplier) {
  OrderHandler* handler = Handler();
  if (!handler) return;
  // Paid before the reset further down, while the card still holds the reward as accepted.
  UpgradeableBuilding::PayFirstLand(Product(multiplier, handler->GetReward()));
  handler->SetOrderState(OrderState::Order_Waiting);
  if (const auto& game = GlobalVariables::GameData.Get()) {
    if (game->Mission) {
      if (handler->ItemType == InventoryItemTypes::FOOD) game->Mission->CompleteFoodOrderCount += 1;
      if (handler->ItemType == InventoryItemTypes::STONE_CUT) game->Mission->CompleteStoneOrderCount += 1;
    }
    std::string key = "order_" + std::string(InventoryItemTypeName(handler->ItemType));
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    game->SetInt(key, game->GetInt(key, 0) + 1);
  }
  if (resetMultiplier) {
    // Undoes the multiplication SetSelectedOrderData wrote into the card: a reward of 300 accepted
    // at multiplier 2 was saved as 600, and 600 / 2 gives 300 again. The lower bound of 1 prevents
    // a division by zero.
    if (OrderDataSO* card = handler->SelectedOrder.get(); card && handler->SelectedSaveData)
      card->Reward = handler->SelectedSaveData->RewardAmount / std::max(1, handler->OrderMultiplier);
    handler->OrderMultiplier = 1;
  }
  OrderCompleteAction->Raise();
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(false);
  Refresh();
}

void OrderComplete::Refresh() {
  const OrderHandler* handler = Handler();
  const OrderDataSO* card = handler ? handler->SelectedOrder.get() : nullptr;
  if (!card) return;
  // Each special piece has its normal counterpart set to the opposite, so a panel last used for
  // the other kind of order is fully switched over.
  const bool special = card->IsSpecialOrder;
  Show(_completeSpecial, special);
  Show(_bgSelectionSpecial, special);
  Show(_particleObject, special);
  Show(_completeNormal, !special);
  Show(_bgSelectionNormal, !special);
  if (eng::Image* icon = _iconImage.Get()) icon->SetSprite(card->Icon);
  Write(_orderAmount, Utility::FormatCash(card->OrderAmount));
  Write(_rewardAmount, Utility::FormatCash(card->Reward));
  Write(_rewardTextAmount, Utility::FormatCash(card->Reward));
  Write(_reward2xAmount, Utility::FormatCash(Product(card->Reward, _rewardRatio)));
  Write(_reward50xAmount, Utility::FormatCash(Product(card->Reward, 50)));
  Write(_diamondAmountText, std::to_string(DiamondCostFor50xReward));
  const std::string word = collectTextSO ? collectTextSO->Text : std::string();
  Write(_rewardCollectText, word + " x" + std::to_string(_rewardRatio));
  if (eng::Button* collect = _rewardButton.Get()) collect->SetInteractable(true);
  // This reflects the gems at the time of the redraw; the click itself relies on UseItem, not on
  // this state.
  if (eng::Button* fifty = _reward50xButton.Get()) fifty->SetInteractable(HasGems(DiamondCostFor50xReward));
}
