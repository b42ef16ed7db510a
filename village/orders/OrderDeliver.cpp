/*
 * Counts goods against the accepted order and shows the progress. Stock changes enter through
 * OnResourceAdded, which passes matching goods to AddOrder; that updates the count, redraws the
 * bar and, at the full amount, moves the handler to the complete state. The count is kept both
 * here and in the saved record, so changes should go through SetCollectedAmount to keep the two
 * equal.
 */
#include "village/orders/OrderDeliver.h"

#include "core/save/TycoonOrderData.h"
#include "core/util/Utility.h"
#include "engine/core/CompatFormat.h"
#include "village/orders/OrderHandler.h"

namespace {

void Show(const eng::Ref<eng::SceneObject>& o, bool shown) {
  if (eng::SceneObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void OrderDeliver::SetCollectedAmount(int amount) {
  CollectedAmount = amount;
  OrderHandler* handler = Handler();
  if (handler && handler->SelectedSaveData) handler->SelectedSaveData->CollectedAmount = amount;
}

void OrderDeliver::Activate(bool isActive) {
  OrderBase::Activate(isActive);
  if (isActive) Refresh();
}

void OrderDeliver::AddOrder(int increase) {
  SetCollectedAmount(CollectedAmount + increase);
  RefreshProgress();
  // With 18 of 20 delivered, a load of 5 makes 23 and passes this test; the count then restarts at
  // 0 and the 3 extra items are dropped.
  if (CollectedAmount < OrderAmount) return;
  // Cleared before the state changes, since accepting the next order does not reset the count
  // itself.
  SetCollectedAmount(0);
  if (OrderHandler* handler = Handler()) handler->SetOrderState(OrderState::Order_Complete);
}

void OrderDeliver::OnResourceAdded(InventoryItemTypes types, int increase) {
  OrderHandler* handler = Handler();
  // Once AddOrder completes the order, the handler's current state is another one, so later stock
  // changes no longer count here.
  if (handler && types == handler->ItemType && handler->CurrentState.Get() == this) AddOrder(increase);
}

void OrderDeliver::Refresh() {
  const OrderHandler* handler = Handler();
  const OrderDataSO* card = handler ? handler->SelectedOrder.get() : nullptr;
  // Without a card the panel keeps what it last showed.
  if (!card) return;
  const bool special = card->IsSpecialOrder;
  Show(_inDeliverySpecial, special);
  Show(_bgSelectionSpecial, special);
  Show(_particleObject, special);
  Show(_inDeliveryNormal, !special);
  Show(_bgSelectionNormal, !special);
  if (eng::Image* icon = _icon.Get()) icon->SetSprite(card->Icon);
  if (eng::Image* background = _iconBG.Get())
    background->SetSprite(handler->IconBackground(card->IconBGIndex));
  if (eng::TextLabel* amount = _orderAmount.Get()) amount->SetText(Utility::FormatCash(card->OrderAmount));
  if (eng::TextLabel* reward = _rewardAmount.Get()) reward->SetText(Utility::FormatCash(card->Reward));
  RefreshProgress();
}

void OrderDeliver::RefreshProgress() {
  const OrderHandler* handler = Handler();
  const OrderDataSO* card = handler ? handler->SelectedOrder.get() : nullptr;
  if (!card) return;
  const int amount = card->OrderAmount;
  // An amount of zero gives an empty bar instead of a division by zero.
  const float fraction = amount > 0 ? static_cast<float>(CollectedAmount) / static_cast<float>(amount) : 0.f;
  if (eng::Image* fill = _barFill.Get()) fill->SetFillAmount(fraction);
  if (eng::Image* fill = _barUIFill.Get()) fill->SetFillAmount(fraction);
  if (eng::TextLabel* percent = _barTextAmount.Get())
    percent->SetText(eng::CompatFormat::Fixed(static_cast<double>(fraction) * 100.0, 0) + "%");
  if (eng::TextLabel* line = _barUpperTextAmount.Get()) {
    const std::string word = _barText ? _barText->Text : std::string();
    line->SetText(word + " <color=green>" + std::to_string(CollectedAmount) + "</color>/" +
                  std::to_string(amount));
  }
}
