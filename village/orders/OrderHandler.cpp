/*
 * Runs the order of one trade building through its four states and keeps the panels, the saved
 * record and the building's look in step. SetOrderState first lets SwitchToState hide every state
 * panel and enter the new one, then updates the trade panel, the record and the offer sign.
 * SetSelectedOrderData copies an accepted card into the record, and LoadSelectedSavedData goes the
 * other way at restore. Both must have set the card and the amounts before the delivery state is
 * entered, because that state draws itself from them on entry.
 */
#include "village/orders/OrderHandler.h"

#include <fmt/format.h>

#include "core/neighbours/IBuildingFinder.h"
#include "core/save/TycoonOrderData.h"
#include "court/portraits/IconGenerator.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"
#include "village/buildings/TradePost.h"
#include "village/food/FoodPost.h"
#include "village/orders/BrickShowHandler.h"

namespace {

// Saved data can hold a number outside the enum, so the value is tested before use. A new state
// has to be added here as well as in SwitchToState, or it is refused.
bool Known(OrderState state) {
  switch (state) {
    case OrderState::Order_Waiting:
    case OrderState::Order_New:
    case OrderState::Order_Deliver:
    case OrderState::Order_Complete:
      return true;
  }
  return false;
}

}  // namespace

void OrderHandler::SetOrderState(OrderState state) {
  // A refused state stops here, so the panels, the record and the sign keep the previous state.
  if (!SwitchToState(state)) return;
  if (::UITradeHandler* panels = UITradeHandler.Get()) panels->SwitchCanvas(state);
  if (SelectedSaveData) SelectedSaveData->CurrentOrderState = state;
  UpdateBuildingIcon(state);
}

bool OrderHandler::SwitchToState(OrderState state) {
  if (!Known(state)) {
    eng::Log::Error(
        fmt::format("{}: {} (state {})", Owner().Name(), kUnsupportedState, static_cast<int>(state)), this);
    return false;
  }
  // The state is the handler's before it is entered, so the entered state sees it.
  CurrentOrderState = state;
  // All four are switched off, including the one about to be entered, so entering the current
  // state again runs its activation afresh.
  DisableAllStates();
  switch (state) {
    case OrderState::Order_Waiting:
      CurrentState = WaitingState;
      if (OrderWaiting* waiting = WaitingState.Get()) waiting->Activate(true);
      UpdateBuildingVisual(false);
      break;
    case OrderState::Order_New:
      CurrentState = NewState;
      if (OrderNew* offer = NewState.Get()) offer->Activate(true);
      UpdateBuildingVisual(false);
      break;
    // The only state that leaves the bricks alone: they show partial progress, set by InitOrder
    // when an order is accepted or restored.
    case OrderState::Order_Deliver:
      CurrentState = DeliverState;
      if (OrderDeliver* deliver = DeliverState.Get()) deliver->Activate(true);
      break;
    case OrderState::Order_Complete:
      CurrentState = CompleteState;
      if (OrderComplete* complete = CompleteState.Get()) complete->Activate(true);
      UpdateBuildingVisual(true);
      break;
  }
  return true;
}

void OrderHandler::DisableAllStates() {
  if (OrderWaiting* s = WaitingState.Get()) s->Activate(false);
  if (OrderNew* s = NewState.Get()) s->Activate(false);
  if (OrderDeliver* s = DeliverState.Get()) s->Activate(false);
  if (OrderComplete* s = CompleteState.Get()) s->Activate(false);
}

void OrderHandler::UpdateBuildingIcon(OrderState state) {
  // With no finder or no such building the pointer is null, both casts fail and nothing happens.
  IBuildingFinder* finder = IBuildingFinder::Current();
  IVillageBuilding* building = finder ? finder->GetBuildingByType(SelectedBuilding) : nullptr;
  if (auto* food = dynamic_cast<FoodPost*>(building))
    food->ActivateAvaibleTrade(state == OrderState::Order_New);
  else if (auto* trade = dynamic_cast<TradePost*>(building))
    trade->ActivateAvaibleTrade(state == OrderState::Order_New);
}

// The building is looked up on each call and no pointer to it is kept, so callers have to test the
// result every time.
BrickShowHandler* OrderHandler::Bricks() const {
  IBuildingFinder* finder = IBuildingFinder::Current();
  IVillageBuilding* building = finder ? finder->GetBuildingByType(SelectedBuilding) : nullptr;
  if (auto* food = dynamic_cast<FoodPost*>(building)) return food->BrickShowHandler.Get();
  if (auto* trade = dynamic_cast<TradePost*>(building)) return trade->BrickShowHandler.Get();
  return nullptr;
}

void OrderHandler::UpdateBuildingVisual(bool isActive) {
  BrickShowHandler* bricks = Bricks();
  if (!bricks) return;
  if (isActive)
    bricks->FullActive();
  else
    bricks->FullClose();
}

void OrderHandler::SetSelectedOrderData(const eng::AssetRef<OrderDataSO>& selectedOrder,
                                        int rewardMultiplier) {
  if (!selectedOrder) return;
  OrderMultiplier = rewardMultiplier;
  // The multiplied reward is written into the card itself: 300 at multiplier 2 becomes 600, and a
  // second call would multiply that again. ProcessOrderCompletion divides it back when asked to
  // reset. The product is formed as a double, so it cannot overflow an int on the way.
  selectedOrder->Reward =
      eng::CompatMath::ToInt(static_cast<double>(selectedOrder->Reward) * rewardMultiplier);
  SelectedOrder = selectedOrder;
  if (OrderDeliver* deliver = DeliverState.Get()) deliver->OrderAmount = selectedOrder->OrderAmount;
  if (!SelectedSaveData) return;
  TycoonOrderData& record = *SelectedSaveData;
  record.ID = selectedOrder->ID;
  const IconGenerator* icons = IconGenerator::RegisteredInstance();
  // -1 marks a portrait that could not be looked up because there is no icon generator.
  record.IconIndex = icons ? icons->GetIndexBySprite(selectedOrder->Icon) : -1;
  record.IconBGIndex = selectedOrder->IconBGIndex;
  record.OrderAmount = selectedOrder->OrderAmount;
  record.RewardAmount = selectedOrder->Reward;
  record.IsSpecialOrder = selectedOrder->IsSpecialOrder;
}

void OrderHandler::LoadSelectedSavedData(const save::Ptr<TycoonOrderData>& record) {
  if (!record) return;
  // Bound first, because SetCollectedAmount and SetOrderState below write through this pointer.
  SelectedSaveData = record;
  if (OrderWaiting* waiting = WaitingState.Get()) waiting->SetTimer(record->WaitingTime);
  SelectedOrder = GetOrderDataByID(record->ID ? *record->ID : std::string(), record->IsSpecialOrder);
  if (OrderDataSO* card = SelectedOrder.get()) {
    const IconGenerator* icons = IconGenerator::RegisteredInstance();
    // The look is not fixed to the card but given with each offer, so it is put back from the
    // record.
    card->Icon = icons ? icons->GetSpriteByIndex(record->IconIndex) : nullptr;
    card->IconBGIndex = record->IconBGIndex;
    card->IsSpecialOrder = record->IsSpecialOrder;
  }
  if (OrderDeliver* deliver = DeliverState.Get()) {
    deliver->OrderAmount = SelectedOrder ? SelectedOrder->OrderAmount : 0;
    deliver->SetCollectedAmount(record->CollectedAmount);
  }
  OrderState state = record->CurrentOrderState;
  // SwitchToState would refuse such a value and enter no state at all, so it is replaced by
  // waiting here.
  if (!Known(state)) {
    eng::Log::Error(fmt::format("{}: {} (saved state {}); the order waits", Owner().Name(), kUnsupportedState,
                                static_cast<int>(state)),
                    this);
    state = OrderState::Order_Waiting;
  }
  // A record saved while offers were up gets a newly drawn set, since entering that state creates
  // the offers again.
  SetOrderState(state);
  // Follows the state change, and only for delivery; the other states have already set the bricks
  // fully on or off.
  if (state == OrderState::Order_Deliver) LoadBuildingBrickVisuals();
}

void OrderHandler::LoadBuildingBrickVisuals() {
  if (!SelectedSaveData) return;
  if (BrickShowHandler* bricks = Bricks())
    bricks->InitOrder(SelectedSaveData->OrderAmount, SelectedSaveData->CollectedAmount);
}

eng::AssetRef<OrderDataSO> OrderHandler::GetOrderDataByID(const std::string& id, bool isSpecial) const {
  const OrderNew* offers = NewState.Get();
  if (!offers) return nullptr;
  const auto& list = isSpecial ? offers->SpecialOrderDataList : offers->OrderDataList;
  for (const eng::AssetRef<OrderDataSO>& card : list)
    if (card && card->ID == id) return card;
  // Reached when no card matches, also for a special order, which then takes a normal card; the
  // caller marks it special again from the record.
  if (offers->OrderDataList.empty()) {
    eng::Log::Error(fmt::format("{}: no normal order card; the order \"{}\" has no card", Owner().Name(), id),
                    this);
    return nullptr;
  }
  return offers->OrderDataList.front();
}

void OrderHandler::OnActivated() {
  if (OrderBase* state = CurrentState.Get()) state->OnTabOpened();
}

eng::AssetRef<eng::Sprite> OrderHandler::IconBackground(int index) const {
  // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
  if (index < 0 || index >= static_cast<int>(IconBGList.size())) return nullptr;
  return IconBGList[static_cast<std::size_t>(index)];
}
