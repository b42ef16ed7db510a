/*
 * Builds the set of offers a trade building shows and lets the player browse, accept or reject
 * them. Entering the state fills the pool with normal cards and one special card, gives each a
 * portrait and selects the first. Pool slot, selection helper and background share one index, so
 * the order of the three lists has to match. Accepting hands the selected card to the handler,
 * prepares the bricks and starts the delivery; rejecting sends the handler back to waiting.
 */
#include "village/orders/OrderNew.h"

#include <fmt/format.h>

#include "core/save/GameData.h"
#include "core/save/MissionData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/portraits/IconGenerator.h"
#include "engine/log/Log.h"
#include "village/orders/BrickShowHandler.h"
#include "village/orders/OrderHandler.h"

namespace {

constexpr int kSlots = 4;
constexpr int kNormalSlots = 3;

void Show(const eng::Ref<eng::SceneObject>& o, bool shown) {
  if (eng::SceneObject* object = o.Get()) object->SetActive(shown);
}

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

// The indexes of `count` distinct cards of a list of `size`, drawn in draw
// order, or the first ones in list order.
std::vector<int> Indexes(int size, int count, bool inListOrder) {
  // The count must not exceed the size, or list order would yield indexes past the end; both
  // callers pass the smaller of the two.
  std::vector<int> out;
  if (size <= 0 || count <= 0) return out;
  // The upper bound here is the last index, while CreateOffer passes the list size to
  // GetRandomInt, so the two calls are not interchangeable.
  if (!inListOrder) return Utility::GetRandomList(0, size - 1, count);
  for (int i = 0; i < count; ++i) out.push_back(i);
  return out;
}

}  // namespace

void OrderNew::Activate(bool isActive) {
  OrderBase::Activate(isActive);
  if (!isActive) return;
  CreateOffer();
  SelectOrder(0);
  // Raised last, when the offer and the selection are in place. On the way through SetOrderState,
  // the record and the building's sign are updated only after this.
  OnNewOrderCreated->Raise();
}

void OrderNew::CreateOffer() {
  OrderHandler* handler = Handler();
  const std::string who = handler ? handler->Owner().Name() : Owner().Name();
  // The pool gets its full size with empty slots before anything is placed, as PrepareOrderData
  // writes by index. A slot that finds no card stays empty.
  _currentOrderPool.assign(kSlots, nullptr);

  const IconGenerator* icons = IconGenerator::RegisteredInstance();
  const int portraitCount = icons ? static_cast<int>(icons->CustomerIconList().size()) : 0;
  if (portraitCount < kSlots)
    eng::Log::Error(fmt::format("{}: only {} customer portraits for {} customers; the others show none", who,
                                portraitCount, kSlots),
                    this);
  const std::vector<int> portraits = Indexes(portraitCount, std::min(portraitCount, kSlots), false);
  // With 2 portraits, slots 0 and 1 get one each and any higher slot gets -1, which
  // PrepareOrderData turns into no picture.
  const auto portraitOf = [&](std::size_t slot) { return slot < portraits.size() ? portraits[slot] : -1; };

  const int normalCount = static_cast<int>(OrderDataList.size());
  if (normalCount < kNormalSlots)
    eng::Log::Error(fmt::format("{}: only {} normal order cards for {} customers; the others stay empty", who,
                                normalCount, kNormalSlots),
                    this);
  const auto& game = GlobalVariables::GameData.Get();
  // Until a stone order has been completed, the offers are the first three cards in list order, so
  // a rejected offer brings the same normal cards back. ProcessOrderCompletion raises the count
  // that ends this. Without save data the cards are drawn at random.
  const bool firstStoneOrder = handler && handler->ItemType == InventoryItemTypes::STONE_CUT && game &&
                               game->Mission && game->Mission->CompleteStoneOrderCount == 0;
  const std::vector<int> normal = Indexes(normalCount, std::min(normalCount, kNormalSlots), firstStoneOrder);
  for (std::size_t slot = 0; slot < normal.size(); ++slot) {
    const eng::AssetRef<OrderDataSO>& card = OrderDataList[static_cast<std::size_t>(normal[slot])];
    PrepareOrderData(card, portraitOf(slot), static_cast<int>(slot), false);
  }

  if (SpecialOrderDataList.empty()) {
    eng::Log::Error(fmt::format("{}: no special order card; the special customer stays empty", who), this);
  } else {
    // The result is used directly as an index, so this relies on the upper bound being exclusive.
    const int r = Utility::GetRandomInt(0, static_cast<int>(SpecialOrderDataList.size()));
    PrepareOrderData(SpecialOrderDataList[static_cast<std::size_t>(r)], portraitOf(SpecialOrderIndex),
                     SpecialOrderIndex, true);
  }
  for (std::size_t slot = 0; slot < SelectionHelpers.size(); ++slot)
    if (OrderSelectionHelper* helper = SelectionHelpers[slot].Get()) {
      // There may be more helpers than pool slots; those beyond the pool, or at an empty slot,
      // have their picture cleared.
      const OrderDataSO* card = slot < _currentOrderPool.size() ? _currentOrderPool[slot].get() : nullptr;
      helper->SetCharacterSprite(card ? card->Icon : nullptr);
    }
}

void OrderNew::PrepareOrderData(const eng::AssetRef<OrderDataSO>& card, int portrait, int slot,
                                bool isSpecial) {
  if (!card) return;
  const IconGenerator* icons = IconGenerator::RegisteredInstance();
  // Written into the card itself, because the offer, delivery and completion panels all read the
  // look from there.
  card->Icon = icons && portrait >= 0 ? icons->GetSpriteByIndex(portrait) : nullptr;
  card->IconBGIndex = slot;
  card->IsSpecialOrder = isSpecial;
  // The slot is not checked, so SpecialOrderIndex has to stay below kSlots.
  _currentOrderPool[static_cast<std::size_t>(slot)] = card;
}

void OrderNew::SelectOrder(int index) {
  for (std::size_t p = 0; p < SelectionHelpers.size(); ++p)
    if (OrderSelectionHelper* helper = SelectionHelpers[p].Get())
      helper->SetSelected(static_cast<int>(p) == index);
  // An index outside the helpers leaves the remembered helper as it was, although every helper has
  // just been shown as unselected.
  if (index >= 0 && index < static_cast<int>(SelectionHelpers.size()))
    SelectedOrderHelper = SelectionHelpers[static_cast<std::size_t>(index)];
  const OrderDataSO* card = index >= 0 && index < static_cast<int>(_currentOrderPool.size())
                                ? _currentOrderPool[static_cast<std::size_t>(index)].get()
                                : nullptr;
  const OrderHandler* handler = Handler();
  if (eng::Image* background = _iconBGImage.Get()) {
    const bool known = handler && index >= 0 && index < static_cast<int>(handler->IconBGList.size());
    background->SetSprite(known ? handler->IconBGList[static_cast<std::size_t>(index)] : nullptr);
  }
  if (eng::Image* icon = _iconImage.Get()) icon->SetSprite(card ? card->Icon : nullptr);
  Write(_orderAmountText, card ? Utility::FormatCash(card->OrderAmount) : "");
  Write(_rewardAmountText, card ? Utility::FormatCash(card->Reward) : "");
  Write(_bubbleText, card ? card->Text : "");
  const bool special = index == SpecialOrderIndex;
  // The list holds pointers to the fields, so the refs are not copied; all entries must have the
  // same type.
  for (const auto* look : {&_newOrderSpecial, &_vipCustomer, &_vipCustomerEffect, &_vipCustomerFrame})
    Show(*look, special);
  Show(_newOrderNormal, !special);
  Show(_normalFrame, !special);
  // At most one of the two accept buttons is shown, and for an empty slot neither, so there is
  // nothing to press where no card was placed.
  if (eng::Button* rewarded = _rewardedAcceptButton.Get()) rewarded->Owner().SetActive(special && card);
  if (eng::Button* accept = _acceptButton.Get()) accept->Owner().SetActive(!special && card);
}

int OrderNew::SelectedPosition() const {
  // Empty entries are skipped, since an unset selection would otherwise match the first of them.
  // With no match the position is 0, the slot Activate selects.
  for (std::size_t p = 0; p < SelectionHelpers.size(); ++p)
    if (SelectionHelpers[p] && SelectionHelpers[p] == SelectedOrderHelper) return static_cast<int>(p);
  return 0;
}

void OrderNew::ShiftOrder(bool shiftLeft) {
  const int count = static_cast<int>(SelectionHelpers.size());
  if (count == 0) return;
  // Wraps at both ends: with 4 helpers, left from 0 gives -1 and becomes 3, right from 3 gives 4
  // and becomes 0.
  int position = SelectedPosition() + (shiftLeft ? -1 : 1);
  if (position < 0) position = count - 1;
  if (position >= count) position = 0;
  SelectOrder(position);
}

void OrderNew::OnRejectButtonPressed() {
  if (OrderHandler* handler = Handler()) handler->SetOrderState(OrderState::Order_Waiting);
}

void OrderNew::AcceptSelectedOrder() {
  OrderHandler* handler = Handler();
  const int position = SelectedPosition();
  const eng::AssetRef<OrderDataSO> card = position < static_cast<int>(_currentOrderPool.size())
                                              ? _currentOrderPool[static_cast<std::size_t>(position)]
                                              : nullptr;
  // Checked before anything is written, so an empty slot leaves the tutorial flag and the record
  // untouched.
  if (!handler || !card) return;
  if (const auto& game = GlobalVariables::GameData.Get(); game && game->Tutorial)
    game->Tutorial->IsTradeTutorialShowed = true;
  // Card and record are filled before the state changes, because the delivery panel draws itself
  // from them as it is entered.
  handler->SetSelectedOrderData(card, 1);
  // Replaces the bricks of the last order with an empty stack and a count starting at 0; entering
  // the delivery state would not do this.
  if (BrickShowHandler* bricks = handler->Bricks()) bricks->InitOrder(card->OrderAmount, 0);
  handler->SetOrderState(OrderState::Order_Deliver);
}
