#pragma once
// The delivery of the accepted order: the carts and workers bring the goods
// and count them here. A mover is sent only while the order is being
// delivered and what was delivered plus what is on its way (OrderIncoming,
// kept by the movers, not saved) stays below the order's amount. When the
// delivered amount reaches the amount the order is complete; items beyond it
// are not carried over. The panel shows the customer, the amount, the reward
// and the progress line.
#include "core/inventory/InventoryItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"
#include "village/orders/OrderBase.h"

class OrderDeliver : public OrderBase {
 public:
  eng::Ref<eng::Image> _icon, _iconBG, _barFill, _barUIFill;
  eng::Ref<eng::TextLabel> _orderAmount, _rewardAmount, _barTextAmount, _barUpperTextAmount;
  eng::AssetRef<TextSO> _barText;
  eng::Ref<eng::SceneObject> _inDeliveryNormal, _inDeliverySpecial, _bgSelectionNormal, _bgSelectionSpecial,
      _particleObject;

  // Items on their way to the building.
  int OrderIncoming = 0;
  // Items delivered to the current order (the saved record follows SetCollectedAmount).
  int CollectedAmount = 0;
  // The amount the accepted order asks for.
  int OrderAmount = 0;

  void SetCollectedAmount(int amount);
  void Activate(bool isActive) override;
  void OnTabOpened() override { Refresh(); }
  // Counts delivered items; completes the order at its amount.
  void AddOrder(int increase);
  // A stock change of the handler's goods counts while this state is current.
  virtual void OnResourceAdded(InventoryItemTypes types, int increase);
  OrderHandler* GetOrderHandler() { return Handler(); }

  void Refresh();

 private:
  void RefreshProgress();
};

class OrderDeliverStone : public OrderDeliver {};
class OrderDeliverFood : public OrderDeliver {};
