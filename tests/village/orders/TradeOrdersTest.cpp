// The order machine of the trade post and the food post: the countdown and
// its skips, the four offers, rejecting, delivery, the three ways to collect,
// restoring a saved order and the content faults it survives.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "core/data/DataManager.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "tests/village/orders/TradeOrderFixture.h"

namespace {

using village_test::TradeOrderTest;

// These tests drive an order through its cycle: a countdown, an offer of four slots, a delivery, a
// finished order to collect, and the countdown again. The fixture's ToOffer, Accept and Complete
// each build on the step before, so a test names only the state it wants to start from. The
// handler holds the live state and the save's order record mirrors it, which is why many checks
// read both. Reload tests change the live side, load the record again and expect the record to
// win. Shortages and bad saves must be reported and leave a usable state.
TEST_F(TradeOrderTest, ANewGameWaitsThirtySecondsOfFrameTimeOnlyWhileTheBuildingIsUnlocked) {
  Start();
  // Both posts start alike; the food post, still locked here, is the counterpart that must not
  // move while the stone countdown runs.
  for (OrderHandler* h : {&Stone(), &Food()}) {
    EXPECT_EQ(h->CurrentOrderState, OrderState::Order_Waiting);
    EXPECT_NEAR(h->SelectedSaveData->WaitingTime, 0, 0.02) << "one frame at most";
    EXPECT_EQ(h->CurrentState.Get(), h->WaitingState.Get());
  }
  EXPECT_EQ(Text(Stone().WaitingState->_countdownText), "<color=red>30 sec</color>");
  EXPECT_EQ(Text(Stone().WaitingState->_countdownUIText), "30 s");
  EXPECT_TRUE(Stone().UITradeHandler->_waitingStatePanel->ActiveSelf());
  EXPECT_FALSE(Stone().UITradeHandler->_newStatePanel->ActiveSelf());

  w_.Seconds(10);
  // The elapsed seconds go into the save while the countdown runs, so a reload can resume it. The
  // labels show the rest, 30 - 10 = 20.
  EXPECT_NEAR(Game().StoneOrder->WaitingTime, 10, 0.1);
  EXPECT_EQ(Text(Stone().WaitingState->_countdownUIText), "20 s");
  EXPECT_FALSE(eng::FindObjectOfType<TradePost>()->_tradePostUI->ActiveSelf());
  // The extra tenth makes 30.1 s in all, so rounding in the frame steps cannot leave the countdown
  // just short of its end.
  w_.Seconds(20.1);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);
  EXPECT_EQ(Game().StoneOrder->CurrentOrderState, OrderState::Order_New);
  // The saved seconds are cleared when the wait ends, or the next wait would start partly used up.
  EXPECT_EQ(Game().StoneOrder->WaitingTime, 0);
  EXPECT_TRUE(Stone().UITradeHandler->_newStatePanel->ActiveSelf());
  EXPECT_FALSE(Stone().UITradeHandler->_waitingStatePanel->ActiveSelf());
  EXPECT_TRUE(eng::FindObjectOfType<TradePost>()->_tradePostUI->ActiveSelf()) << "the offer sign";
  EXPECT_EQ(Stone().NewState->CurrentOrderPool().size(), 4u);

  EXPECT_EQ(Food().CurrentOrderState, OrderState::Order_Waiting) << "the food post is still locked";
  // More than thirty seconds have passed, and a locked building has saved none of them.
  EXPECT_EQ(Game().FoodOrder->WaitingTime, 0);
}

TEST_F(TradeOrderTest, TheCountdownStandsStillWhileTheVillageIsNotActive) {
  Start({}, true, false);
  // Forty seconds would have been enough to end the wait if the countdown had run.
  w_.Seconds(40);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_EQ(Game().StoneOrder->WaitingTime, 0);
  Game().Tutorial->IsTycoonActive = true;
  // Nothing was credited for the inactive time, so the full thirty seconds are still due.
  w_.Seconds(30.1);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);
}

TEST_F(TradeOrderTest, TheGemSkipTakesFiftyGemsAndTheRewardedSkipNothing) {
  Start([](GameData& game) { game.Tutorial->IsTradeTutorialFinished = true; });
  OrderWaiting& waiting = *Stone().WaitingState;
  EXPECT_TRUE(waiting._skipItObject->ActiveSelf()) << "shown once the trade tutorial is finished";
  EXPECT_EQ(Text(waiting._skipItCostText), "50");
  SetGems(49);
  // The gems were changed directly in the inventory, so the button has to be told to look at the
  // balance again.
  waiting.SetSkipIt();
  EXPECT_FALSE(waiting._skipItButton->Interactable());
  // This calls the handler past the disabled button: the price must be checked at the press as
  // well, and 49 gems must neither be taken nor end the wait.
  waiting.OnSkipItButtonPressed();
  w_.Frames(1);
  EXPECT_EQ(Gems(), 49);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);

  SetGems(50);
  waiting.SetSkipIt();
  EXPECT_TRUE(waiting._skipItButton->Interactable());
  waiting.OnSkipItButtonPressed();
  EXPECT_EQ(Gems(), 0);
  // The skip moves the timer to its end and leaves the change of state to the countdown, so the
  // label reads zero while the state is still waiting.
  EXPECT_EQ(Text(waiting._countdownUIText), "0 s");
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting) << "the next countdown step ends the wait";
  w_.Frames(1);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);

  // The food post is locked: its skip only sets the timer until the countdown runs.
  SetGems(10);
  // The rewarded skip leaves the gems alone. Its effect is kept for the two locked seconds and
  // shows one frame after the unlock.
  Food().WaitingState->OnSkipItRewardedCompleted();
  w_.Seconds(2);
  EXPECT_EQ(Food().CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_EQ(Gems(), 10);
  B("FoodPost").UnlockBuilding();
  w_.Frames(1);
  EXPECT_EQ(Food().CurrentOrderState, OrderState::Order_New);
}

TEST_F(TradeOrderTest, TheFirstStoneOrderOffersTheFirstThreeCardsAndASpecialCustomer) {
  Start();
  int offers = 0;
  // The action is shared by all order handlers and outlives the test, while the lambda refers to a
  // local counter. The handle is kept so that the listener can be removed again.
  const auto counted = OrderNew::OnNewOrderCreated->Add([&offers] { ++offers; });
  ToOffer(Stone());
  OrderNew::OnNewOrderCreated->Remove(counted);
  EXPECT_EQ(offers, 1);
  OrderNew& offer = *Stone().NewState;
  const auto& pool = offer.CurrentOrderPool();
  ASSERT_EQ(pool.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    // A first order is not drawn at random: slots 0 to 2 take the first three cards in list order,
    // and each takes the background with its own number.
    EXPECT_EQ(pool[i], offer.OrderDataList[i]) << "slot " << i;
    EXPECT_FALSE(pool[i]->IsSpecialOrder);
    EXPECT_EQ(pool[i]->IconBGIndex, i);
  }
  EXPECT_TRUE(pool[3]->IsSpecialOrder);
  EXPECT_EQ(pool[3], offer.SpecialOrderDataList[0]);
  // A set of sprite pointers drops repeats, so its size is the number of different customers.
  std::set<const eng::Sprite*> portraits;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pool[i]->Icon);
    portraits.insert(pool[i]->Icon.get());
    EXPECT_EQ(offer.SelectionHelpers[i]->_characterSpriteImage->GetSprite(), pool[i]->Icon);
  }
  EXPECT_EQ(portraits.size(), 4u) << "four different customers";

  // Slot 0 is selected: a normal look with the plain accept button.
  EXPECT_TRUE(offer.SelectionHelpers[0]->_selectionBG->ActiveSelf());
  EXPECT_TRUE(offer._acceptButton->Owner().ActiveSelf());
  EXPECT_FALSE(offer._rewardedAcceptButton->Owner().ActiveSelf());
  EXPECT_EQ(Text(offer._orderAmountText), Utility::FormatCash(pool[0]->OrderAmount));
  EXPECT_EQ(offer._iconBGImage->GetSprite(), Stone().IconBGList[0]);
  // Passing true steps down from slot 0 and comes out at slot 3.
  offer.ShiftOrder(true);  // wraps to the special slot
  EXPECT_EQ(offer.SelectedOrderHelper.Get(), offer.SelectionHelpers[3].Get());
  EXPECT_FALSE(offer.SelectionHelpers[0]->_selectionBG->ActiveSelf());
  EXPECT_TRUE(offer.SelectionHelpers[3]->_selectionBG->ActiveSelf());
  // A special order can only be taken through the rewarded button, so the two accept buttons swap
  // places.
  EXPECT_FALSE(offer._acceptButton->Owner().ActiveSelf());
  EXPECT_TRUE(offer._rewardedAcceptButton->Owner().ActiveSelf());
  for (const auto* look : {&offer._vipCustomer, &offer._vipCustomerFrame, &offer._newOrderSpecial})
    EXPECT_TRUE((*look)->ActiveSelf());
  EXPECT_FALSE(offer._normalFrame->ActiveSelf());
  offer.ShiftOrder(false);  // wraps back to slot 0
  EXPECT_EQ(offer.SelectedOrderHelper.Get(), offer.SelectionHelpers[0].Get());
}

TEST_F(TradeOrderTest, LaterStoneOrdersAndEveryFoodOrderDrawThreeDifferentCards) {
  Start([](GameData& game) {
    // One completed stone order is enough to leave the fixed first offer behind and draw the cards
    // instead.
    game.Mission->CompleteStoneOrderCount = 1;
    // Without the unlock the food countdown would not run, and its offer would never come.
    game.SetInt("FoodPostFoodPostUnlocked", 1);
  });
  std::set<std::string> firstSlots;
  for (int round = 0; round < 12; ++round)
    for (OrderHandler* h : {&Stone(), &Food()}) {
      ToOffer(*h);
      const auto& pool = h->NewState->CurrentOrderPool();
      // The set compares cards by pointer, so a card drawn twice in one offer leaves fewer than
      // three entries.
      std::set<const OrderDataSO*> normal;
      for (int i = 0; i < 3; ++i) {
        const auto& list = h->NewState->OrderDataList;
        EXPECT_NE(std::find(list.begin(), list.end(), pool[i]), list.end());
        normal.insert(pool[i].get());
      }
      EXPECT_EQ(normal.size(), 3u);
      EXPECT_TRUE(pool[3]->IsSpecialOrder);
      // Only the stone post is collected here, because it is the one whose first order has a fixed
      // sequence.
      if (h == &Stone()) firstSlots.insert(pool[0]->ID);
      // Rejecting brings the handler back to its countdown, from which the next round's ToOffer
      // has to start.
      h->NewState->OnRejectButtonPressed();
    }
  // The draw is random, so this could fail by chance, but hardly will: with only three equally
  // likely cards, the same one comes first twelve times in a row once in 3^11 = 177147 runs.
  EXPECT_GT(firstSlots.size(), 1u) << "drawn, not in list order";
}

TEST_F(TradeOrderTest, RejectingStartsAFullCountdown) {
  Start();
  // Twelve seconds are used up before the offer, so a countdown that merely resumed would show up
  // below.
  w_.Seconds(12);
  ToOffer(Stone());
  Stone().NewState->OnRejectButtonPressed();
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_EQ(Game().StoneOrder->CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_EQ(Text(Stone().WaitingState->_countdownUIText), "30 s");
  // The two steps enclose the end of the wait: 29.5 s is still too early, 30.1 s is past it.
  w_.Seconds(29.5);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
  w_.Seconds(0.6);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);
}

TEST_F(TradeOrderTest, AnAcceptedOrderIsWrittenToTheRecordAndStartsTheBricks) {
  Start();
  Accept(Stone(), 1);
  const OrderDataSO& card = *Stone().SelectedOrder;
  const TycoonOrderData& record = *Game().StoneOrder;
  EXPECT_EQ(card.ID, Stone().NewState->OrderDataList[1]->ID);
  EXPECT_EQ(*record.ID, card.ID);
  // The record keeps the portrait as an index into the generator's list, and a reload finds the
  // sprite again through it.
  EXPECT_EQ(record.IconIndex, IconGenerator::GetInstance()->GetIndexBySprite(card.Icon));
  // The background number equals the slot the card was offered in, here slot 1.
  EXPECT_EQ(record.IconBGIndex, 1);
  EXPECT_EQ(record.OrderAmount, card.OrderAmount);
  EXPECT_EQ(record.RewardAmount, card.Reward);
  EXPECT_FALSE(record.IsSpecialOrder);
  EXPECT_TRUE(Game().Tutorial->IsTradeTutorialShowed);
  EXPECT_EQ(Stone().DeliverState->OrderAmount, card.OrderAmount) << "what the carts deliver against";
  // The bricks get the amount on acceptance and count from zero, so the first delivery finds them
  // ready.
  EXPECT_EQ(StoneBricks().TotalOrderCount, card.OrderAmount);
  EXPECT_EQ(Text(StoneBricks()._orderCountText), "0/" + std::to_string(card.OrderAmount));
  EXPECT_TRUE(Stone().UITradeHandler->_deliverStatePanel->ActiveSelf());
  EXPECT_FALSE(eng::FindObjectOfType<TradePost>()->_tradePostUI->ActiveSelf());
  EXPECT_EQ(Text(Stone().DeliverState->_barUpperTextAmount),
            "Delivered <color=green>0</color>/" + std::to_string(card.OrderAmount));
}

TEST_F(TradeOrderTest, ADeliveryBeyondTheAmountCompletesTheOrderAndIsNotCarriedOver) {
  Start();
  Accept(Stone(), 0);
  OrderHandler& h = Stone();
  // The amount is held by the card and by the deliver state. Both are set to five so that the
  // progress texts and the completion check agree whatever amount the content gives.
  h.SelectedOrder->OrderAmount = 5;
  h.DeliverState->OrderAmount = 5;
  h.DeliverState->AddOrder(4);
  EXPECT_EQ(Game().StoneOrder->CollectedAmount, 4);
  EXPECT_EQ(Text(h.DeliverState->_barUpperTextAmount), "Delivered <color=green>4</color>/5");
  // 4 / 5 = 0.8, shown both as the percentage and as the fill of the bar.
  EXPECT_EQ(Text(h.DeliverState->_barTextAmount), "80%");
  EXPECT_FLOAT_EQ(h.DeliverState->_barFill->FillAmount(), 0.8f);
  // 4 + 2 = 6 passes the five by one. That one is dropped, and the counters go back to zero in the
  // handler and in the record.
  h.DeliverState->AddOrder(2);
  EXPECT_EQ(h.CurrentOrderState, OrderState::Order_Complete);
  EXPECT_EQ(h.DeliverState->CollectedAmount, 0);
  EXPECT_EQ(Game().StoneOrder->CollectedAmount, 0);
  EXPECT_TRUE(h.UITradeHandler->_completeStatePanel->ActiveSelf());
  for (const auto& brick : StoneBricks()._bricks)
    EXPECT_TRUE(brick->ActiveSelf()) << "all bricks on completion";
}

TEST_F(TradeOrderTest, CollectingPaysTheRewardCountsTheOrderAndWaitsAFullCountdown) {
  Start([](GameData& game) { game.SetInt("FoodPostFoodPostUnlocked", 1); });
  int completions = 0;
  const auto counted = OrderComplete::OrderCompleteAction->Add([&completions] { ++completions; });
  Complete(Food(), 2);
  // Reward and money are read before the collect, because the payment is checked as a difference.
  const int reward = Food().GetReward();
  const double money = Money();
  EXPECT_EQ(Text(Food().CompleteState->_rewardAmount), Utility::FormatCash(reward));
  // The mission checks counted so far; collecting must add exactly one.
  const int checks = missions_.checks;
  Food().CompleteState->OnAcceptButtonClicked();
  OrderComplete::OrderCompleteAction->Remove(counted);
  EXPECT_DOUBLE_EQ(Money(), money + reward);
  EXPECT_EQ(Food().CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_EQ(Game().FoodOrder->WaitingTime, 0);
  // The order counts for the post that delivered it, once in the mission data and once under a key
  // named after its item. The other post's counters must stay untouched.
  EXPECT_EQ(Game().Mission->CompleteFoodOrderCount, 1);
  EXPECT_EQ(Game().Mission->CompleteStoneOrderCount, 0);
  EXPECT_EQ(Game().GetInt("order_food", 0), 1);
  EXPECT_EQ(Game().GetInt("order_stone_cut", 0), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(missions_.checks, checks + 1);
  EXPECT_EQ(Food().GetReward(), reward) << "the designer's reward again";
  // Completion had switched every brick on, so collecting has to clear the display for the next
  // order.
  for (const auto& brick : eng::FindObjectOfType<FoodPost>()->BrickShowHandler->_bricks)
    EXPECT_FALSE(brick->ActiveSelf());

  // The same run for the stone post shows that each handler reaches its own counters.
  Complete(Stone(), 0);
  Stone().CompleteState->OnAcceptButtonClicked();
  EXPECT_EQ(Game().Mission->CompleteStoneOrderCount, 1);
  EXPECT_EQ(Game().GetInt("order_stone_cut", 0), 1);
}

TEST_F(TradeOrderTest, TheRewardedCollectPaysTheContentRatio) {
  Start();
  Complete(Stone(), 1);
  OrderComplete& complete = *Stone().CompleteState;
  const int ratio = DataManager::GetInstance()->GetIntData("PostReward")->Value;
  // The ratio comes from content, but the label text below is spelled out with a 3. This stops the
  // test here if the content changes.
  ASSERT_EQ(ratio, 3);
  EXPECT_EQ(complete.RewardRatio(), ratio);
  const int reward = Stone().GetReward();
  EXPECT_EQ(Text(complete._rewardCollectText), "Get x3");
  // The field's name says 2x, yet its amount follows the content ratio and shows three times the
  // reward.
  EXPECT_EQ(Text(complete._reward2xAmount), Utility::FormatCash(reward * 3));
  EXPECT_EQ(Text(complete._reward50xAmount), Utility::FormatCash(reward * 50));
  const double money = Money();
  // Called directly, so the payment is checked apart from whatever leads up to the reward.
  complete.OnRewardedAcceptCompleted();
  EXPECT_DOUBLE_EQ(Money(), money + 3.0 * reward);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
}

TEST_F(TradeOrderTest, CollectingFiftyTimesTakesExactlyFiftyGems) {
  Start();
  Complete(Stone(), 0);
  OrderComplete& complete = *Stone().CompleteState;
  const int reward = Stone().GetReward();
  SetGems(49);
  // Refresh reads the gems again. One short of fifty has to disable the button.
  complete.Refresh();
  EXPECT_FALSE(complete._reward50xButton->Interactable());
  const double money = Money();
  // As with the skip, the call goes past the disabled button: too few gems must change neither the
  // gems, the money nor the state.
  complete.OnAccept50xButtonClicked();
  EXPECT_EQ(Gems(), 49);
  EXPECT_DOUBLE_EQ(Money(), money);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Complete);

  SetGems(50);
  complete.Refresh();
  EXPECT_TRUE(complete._reward50xButton->Interactable());
  complete.OnAccept50xButtonClicked();
  EXPECT_EQ(Gems(), 0);
  // The fifty gems buy fifty rewards, and the exact balance of zero above shows that the price is
  // taken once.
  EXPECT_DOUBLE_EQ(Money(), money + 50.0 * reward);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
}

TEST_F(TradeOrderTest, AHugeRewardIsPaidUpToTheLargestWholeNumber) {
  Start();
  Complete(Stone(), 0);
  // Half of INT_MAX is 1073741823, and fifty times that is far beyond what an int can hold, so the
  // product has to be limited before it is paid.
  Stone().SelectedOrder->Reward = INT_MAX / 2;
  SetGems(50);
  const double money = Money();
  Stone().CompleteState->OnAccept50xButtonClicked();
  // A double holds INT_MAX exactly, so the cap can be checked to the last coin.
  EXPECT_DOUBLE_EQ(Money(), money + INT_MAX);
}

TEST_F(TradeOrderTest, AMissingPostRewardKeepsTheLastRatio) {
  Start();
  // Renaming the entry makes the lookup fail. It has to happen before the order completes, because
  // the complete state reads the ratio.
  DataManager::GetInstance()->GetIntData("PostReward")->Id = "PostRewardGone";
  Complete(Stone(), 0);
  // The shipped value of three was never read here, so the ratio of two held until then stays in
  // force.
  EXPECT_EQ(Stone().CompleteState->RewardRatio(), 2);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "PostReward"), 1) << w_.Logs().Dump();
}

// A reload: the handler restores the saved record as the start of a game does.
TEST_F(TradeOrderTest, AReloadResumesTheCountdownFromTheSavedSeconds) {
  Start();
  w_.Seconds(20);
  const float saved = Game().StoneOrder->WaitingTime;
  EXPECT_NEAR(saved, 20, 0.1);
  // The live timer is put back to zero, so the value found after loading can only come from the
  // record.
  Stone().WaitingState->SetTimer(0);
  Stone().LoadSelectedSavedData(Game().StoneOrder);
  EXPECT_EQ(Stone().WaitingState->Timer(), saved);
  // 20 + 9.8 = 29.8 s is still waiting, and the next 0.3 s passes thirty.
  w_.Seconds(9.8);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
  w_.Seconds(0.3);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);

  // A reload while customers wait shows a fresh offer.
  int offers = 0;
  const auto counted = OrderNew::OnNewOrderCreated->Add([&offers] { ++offers; });
  // The record now says that customers are waiting. Loading it must announce an offer again,
  // though no countdown has run.
  Stone().LoadSelectedSavedData(Game().StoneOrder);
  OrderNew::OnNewOrderCreated->Remove(counted);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);
}

TEST_F(TradeOrderTest, AReloadDuringDeliveryShowsTheSameCustomerAndTheDeliveredBricks) {
  Start();
  ToOffer(Stone());
  // Slot 3 holds the special customer, which is the case with the most to restore: its flag, its
  // look and background 3.
  Stone().NewState->SelectOrder(3);
  Stone().NewState->OnRewardedAcceptButtonPressed();
  OrderHandler& h = Stone();
  // The portrait is kept in a reference of its own because the card's icon is cleared below.
  const eng::AssetRef<eng::Sprite> portrait = h.SelectedOrder->Icon;
  const int amount = h.SelectedOrder->OrderAmount;
  // Whole-number division rounds an odd amount down, and the later checks use the same expression.
  h.DeliverState->AddOrder(amount / 2);
  EXPECT_TRUE(Game().StoneOrder->IsSpecialOrder);

  // Another offer overwrites the card's look; the reload brings the saved one back.
  h.SelectedOrder->Icon = nullptr;
  h.SelectedOrder->IsSpecialOrder = false;
  h.SelectedOrder->IconBGIndex = 0;
  // The display and the delivered count are wiped as well, so both have to be rebuilt from the
  // record.
  StoneBricks().FullClose();
  h.DeliverState->CollectedAmount = 0;
  h.LoadSelectedSavedData(Game().StoneOrder);
  EXPECT_EQ(h.CurrentOrderState, OrderState::Order_Deliver);
  EXPECT_EQ(h.SelectedOrder->Icon, portrait);
  EXPECT_TRUE(h.SelectedOrder->IsSpecialOrder);
  EXPECT_EQ(h.DeliverState->_icon->GetSprite(), portrait);
  EXPECT_EQ(h.DeliverState->_iconBG->GetSprite(), h.IconBGList[3]);
  EXPECT_TRUE(h.DeliverState->_inDeliverySpecial->ActiveSelf());
  EXPECT_FALSE(h.DeliverState->_inDeliveryNormal->ActiveSelf());
  EXPECT_EQ(h.DeliverState->CollectedAmount, amount / 2);
  EXPECT_EQ(StoneBricks().CurrentOrderCount, amount / 2);
  EXPECT_EQ(Text(StoneBricks()._orderCountText), std::to_string(amount / 2) + "/" + std::to_string(amount));
  const auto& bricks = StoneBricks()._bricks;
  // The restored bricks follow the delivered items, capped at twenty. For an amount of ten, five
  // items at two bricks each would show ten. The explicit long lets std::min compare an int
  // product with the result of count_if.
  EXPECT_EQ(std::count_if(bricks.begin(), bricks.end(), [](const auto& b) { return b->ActiveSelf(); }),
            std::min<long>(20, amount / 2 * StoneBricks().Increment()));
}

TEST_F(TradeOrderTest, ASavedStateOutsideTheFourIsReportedAndTheOrderWaits) {
  Start([](GameData& game) {
    // The cast forces a number that none of the four states has, as a damaged save might hold.
    game.StoneOrder->CurrentOrderState = static_cast<OrderState>(7);
    game.StoneOrder->WaitingTime = 12;
  });
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "Unsupported OrderState."), 1) << w_.Logs().Dump();
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
  // The corrected state is written back to the record, so the next load does not meet the bad
  // number again.
  EXPECT_EQ(Game().StoneOrder->CurrentOrderState, OrderState::Order_Waiting);
  EXPECT_NEAR(Stone().WaitingState->Timer(), 12, 0.02) << "its saved seconds kept";
  EXPECT_TRUE(Stone().UITradeHandler->_waitingStatePanel->ActiveSelf());
}

TEST_F(TradeOrderTest, AnUnknownSavedCardRestoresTheFirstNormalCard) {
  // The handler resolves the saved id while the village is built, so the card has to be in place
  // without any further step.
  Start([](GameData& game) { game.StoneOrder->ID = std::string("NoSuchOrder"); });
  EXPECT_EQ(Stone().SelectedOrder, Stone().NewState->OrderDataList.front());
  EXPECT_EQ(Stone().GetOrderDataByID("", true), Stone().NewState->OrderDataList.front());
  // The fallback is only for ids that match nothing: with the same flag, an existing special card
  // is still found.
  EXPECT_EQ(Stone().GetOrderDataByID(Stone().NewState->SpecialOrderDataList[0]->ID, true),
            Stone().NewState->SpecialOrderDataList[0]);
}

TEST_F(TradeOrderTest, AnOfferShortOfCardsOrPortraitsOffersWhatExists) {
  Start();
  OrderNew& offer = *Stone().NewState;
  // Every source falls short at once: two normal cards for three slots, no special card and two
  // portraits for four customers.
  offer.OrderDataList.resize(2);
  offer.SpecialOrderDataList.clear();
  IconGenerator::GetInstance()->_customerIconList.resize(2);
  ToOffer(Stone());
  const auto& pool = offer.CurrentOrderPool();
  // The pool keeps its four slots and leaves the unfilled ones null, so slot numbers stay valid
  // and code that reads a slot has to test it.
  ASSERT_EQ(pool.size(), 4u);
  EXPECT_TRUE(pool[0] && pool[1]);
  EXPECT_FALSE(pool[2]);
  EXPECT_FALSE(pool[3]);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "customer portraits"), 1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "normal order cards"), 1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "no special order card"), 1);
  offer.SelectOrder(2);
  EXPECT_FALSE(offer._acceptButton->Owner().ActiveSelf()) << "nothing to accept";
  // Accepting an empty slot must do nothing; otherwise the handler would enter delivery without a
  // card.
  offer.AcceptSelectedOrder();
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);

  // With no cards left at all, the handler still reaches the offer state, with four empty slots.
  offer.OrderDataList.clear();
  offer.OnRejectButtonPressed();
  ToOffer(Stone());
  // The usual fallback is the first normal card, and without one the lookup returns null.
  EXPECT_EQ(Stone().GetOrderDataByID("x", false), nullptr);
  for (const auto& card : offer.CurrentOrderPool()) EXPECT_FALSE(card);
}

TEST_F(TradeOrderTest, ThePanelOpeningRefreshesTheCurrentState) {
  Start();
  Accept(Stone(), 0);
  // The text is blanked by hand, so only a refresh on opening can fill it again.
  Stone().DeliverState->_barUpperTextAmount->SetText("");
  B("TradePost").UnlockBuilding();
  // This opens the panel as a tap on the building does, and the order is in delivery, so that is
  // the state to be refreshed.
  village_->buildingManager.ActivateTabHandler(B("TradePost"));
  w_.Seconds(1);
  EXPECT_TRUE(panels_.host->_tradePostPanel->Owner().ActiveSelf());
  EXPECT_NE(Text(Stone().DeliverState->_barUpperTextAmount), "") << "the deliver panel refreshed on opening";
}

}  // namespace
