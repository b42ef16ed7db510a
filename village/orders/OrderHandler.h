#pragma once
// The order machine of one trade building (the trade post's cut stone, the
// food post's food): waiting, a choice among four offers, delivery and
// collection. SetOrderState is the one way to change state: it hides the four
// state panels, shows the state's own, switches the trade panel, writes the
// saved record and shows the building's offer sign exactly while offers are
// up. The record lives in the save, so an order survives a restart in the
// state it had.
#include <string>
#include <vector>

#include "core/inventory/InventoryItemTypes.h"
#include "core/neighbours/BuildingType.h"
#include "core/save/OrderState.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "village/orders/OrderComplete.h"
#include "village/orders/OrderDataSO.h"
#include "village/orders/OrderDeliver.h"
#include "village/orders/OrderNew.h"
#include "village/orders/OrderWaiting.h"
#include "village/orders/UITradeHandler.h"

class BrickShowHandler;
class TycoonOrderData;

class OrderHandler : public eng::Component {
 public:
  static constexpr const char* kUnsupportedState = "Unsupported OrderState.";

  OrderState CurrentOrderState = OrderState::Order_Waiting;
  BuildingType SelectedBuilding = BuildingType::TradePost;
  InventoryItemTypes ItemType = InventoryItemTypes::STONE_CUT;
  // The order backgrounds by slot.
  std::vector<eng::AssetRef<eng::Sprite>> IconBGList;
  eng::Ref<OrderWaiting> WaitingState;
  eng::Ref<OrderNew> NewState;
  eng::Ref<OrderDeliver> DeliverState;
  eng::Ref<OrderComplete> CompleteState;
  eng::Ref<::UITradeHandler> UITradeHandler;
  eng::Ref<OrderBase> CurrentState;
  save::Ptr<TycoonOrderData> SelectedSaveData;
  eng::AssetRef<OrderDataSO> SelectedOrder;
  int OrderMultiplier = 1;

  void SetOrderState(OrderState state);
  // The accepted card, its reward multiplied; the record's acceptance fields follow.
  void SetSelectedOrderData(const eng::AssetRef<OrderDataSO>& selectedOrder, int rewardMultiplier);
  // Binds the handler to its record and restores the order in its saved state
  // (a state outside the four is reported and the order waits).
  void LoadSelectedSavedData(const save::Ptr<TycoonOrderData>& record);
  // The first card of the special or normal list with that ID; else the first
  // normal card (none, reported, when the normal list is empty).
  eng::AssetRef<OrderDataSO> GetOrderDataByID(const std::string& id, bool isSpecial) const;
  int GetReward() const { return SelectedOrder ? SelectedOrder->Reward : 0; }
  // The building's panel was opened: the current state's own opening.
  void OnActivated();

  // The background of that slot; none outside the list.
  eng::AssetRef<eng::Sprite> IconBackground(int index) const;
  // The brick display of the handler's building; null when it has none.
  BrickShowHandler* Bricks() const;

 private:
  bool SwitchToState(OrderState state);
  void DisableAllStates();
  void UpdateBuildingIcon(OrderState state);
  void UpdateBuildingVisual(bool isActive);
  void LoadBuildingBrickVisuals();
};
