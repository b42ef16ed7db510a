#pragma once
// The offer of four customers: three normal cards in slots 0 to 2 and a
// special (VIP) card in slot 3, each with a distinct customer portrait. The
// first stone order of a game offers the first three normal cards in list
// order; every other offer draws three different normal cards. A fresh offer
// is made on every entry (the offer is not saved). The special card can only
// be taken through the rewarded accept button.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "village/orders/OrderBase.h"
#include "village/orders/OrderDataSO.h"
#include "village/orders/OrderSelectionHelper.h"

class OrderNew : public OrderBase {
 public:
  static constexpr int SpecialOrderIndex = 3;
  // Raised each time a set of four offers has been made.
  static inline eng::ProcessStatic<eng::Event<>> OnNewOrderCreated{};

  std::vector<eng::AssetRef<OrderDataSO>> OrderDataList;
  std::vector<eng::AssetRef<OrderDataSO>> SpecialOrderDataList;
  std::vector<eng::Ref<OrderSelectionHelper>> SelectionHelpers;
  eng::Ref<OrderSelectionHelper> SelectedOrderHelper;
  eng::Ref<eng::Image> _iconImage, _iconBGImage;
  eng::Ref<eng::TextLabel> _orderAmountText, _rewardAmountText, _bubbleText;
  eng::Ref<eng::Button> _acceptButton, _rewardedAcceptButton;
  eng::Ref<eng::SceneObject> _newOrderSpecial, _newOrderNormal, _vipCustomer, _vipCustomerEffect,
      _vipCustomerFrame, _normalFrame;

  void Activate(bool isActive) override;

  // The offered cards by slot (an empty entry where the content had none).
  const std::vector<eng::AssetRef<OrderDataSO>>& CurrentOrderPool() const { return _currentOrderPool; }
  void SelectOrder(int index);
  void ShiftOrder(bool shiftLeft);
  void OnAcceptButtonPressed() { AcceptSelectedOrder(); }
  void OnRewardedAcceptButtonPressed() { AcceptSelectedOrder(); }
  void OnRejectButtonPressed();
  void AcceptSelectedOrder();

 private:
  void CreateOffer();
  void PrepareOrderData(const eng::AssetRef<OrderDataSO>& card, int portrait, int slot, bool isSpecial);
  int SelectedPosition() const;

  std::vector<eng::AssetRef<OrderDataSO>> _currentOrderPool;
};
