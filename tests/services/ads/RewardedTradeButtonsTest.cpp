// The trade panels' rewarded buttons in the game scene: a watched
// advertisement skips the countdown, accepts the special customer or
// collects the reward times the content ratio; an advertisement closed
// without its reward changes nothing.
#include <gtest/gtest.h>

#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "services/ads/RewardedButtonOrderDouble.h"
#include "services/ads/RewardedButtonTradeDouble.h"
#include "services/ads/RewardedButtonTradeSkipIt.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/village/orders/TradeOrderFixture.h"

namespace {

class RewardedTrade : public village_test::TradeOrderTest {
 protected:
  // Brings the game to the open trade post panel with the trade tutorial done. Each test calls it
  // first, because the buttons are looked up under that panel. It returns void because ASSERT_TRUE
  // needs that.
  void Open() {
    Start([](GameData& game) { game.Tutorial->IsTradeTutorialFinished = true; });
    // The buttons are fitted to the first loaded scene, so this has to follow Start, which loads
    // it.
    BuildTradeRewardedButtons(*w_.Engine().Scenes().LoadedScenes().front());
    w_.Sdk().Publisher().Start();
    ToVillage();
    village_->buildingManager.ActivateTabHandler(B("TradePost"));
    w_.Seconds(1);
    ASSERT_TRUE(panels_.host->_tradePostPanel->Owner().ActiveInHierarchy());
  }
  template <class T>
  eng::Button& Rewarded() {
    // A missing button is reported with EXPECT, as ASSERT cannot be used in a function that
    // returns a value.
    T* button = panels_.host->_tradePostPanel->GetComponentInChildren<T>(true);
    EXPECT_TRUE(button) << "the game scene fits the button";
    return *button->button;
  }
  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(RewardedTrade, AWatchedAdvertisementSkipsTheCountdownForNoGems) {
  Open();
  // A known balance makes a gem payment visible: the same 60 must remain after the skip.
  SetGems(60);
  ASSERT_TRUE(ui_.Press(Rewarded<RewardedButtonTradeSkipIt>())) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_New);
  EXPECT_EQ(Gems(), 60);
}

TEST_F(RewardedTrade, AnAdvertisementClosedWithoutItsRewardLeavesTheCountdown) {
  Open();
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  ASSERT_TRUE(ui_.Press(Rewarded<RewardedButtonTradeSkipIt>()));
  w_.Seconds(3);
  // Waiting is the state the order had when the panel opened, so the countdown was not cut short.
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
}

TEST_F(RewardedTrade, AWatchedAdvertisementAcceptsTheSpecialCustomer) {
  Open();
  ToOffer(Stone());
  // The special order has to be selected while the offer is open, before the button accepts it.
  Stone().NewState->SelectOrder(OrderNew::SpecialOrderIndex);
  ASSERT_TRUE(ui_.Press(Rewarded<RewardedButtonOrderDouble>())) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Deliver);
  EXPECT_TRUE(Stone().SelectedOrder->IsSpecialOrder);
  // The saved order is checked beside the running one, since the acceptance has to reach the save
  // too.
  EXPECT_TRUE(Game().StoneOrder->IsSpecialOrder);
}

TEST_F(RewardedTrade, AWatchedAdvertisementCollectsTheRewardTimesTheContentRatio) {
  Open();
  Complete(Stone(), 0);
  // Reward and balance are read before the press, because collecting moves the order on to its
  // next countdown. With a reward of 50 the balance must rise by 150.
  const int reward = Stone().GetReward();
  const double money = Money();
  ASSERT_TRUE(ui_.Press(Rewarded<RewardedButtonTradeDouble>())) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_DOUBLE_EQ(Money(), money + 3.0 * reward);
  EXPECT_EQ(Stone().CurrentOrderState, OrderState::Order_Waiting);
}

}  // namespace
