// The conquest pop-up's rewarded button in the map's game scene: a watched
// advertisement multiplies the conquered land once more and ends the pop-up
// as its claim does; without a watched advertisement nothing changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/lands/LandParticleEffectHandler.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace {

class RewardedLandReward : public map_test::LandPanelsTest {
 protected:
  // Puts the land in foreign hands with known amounts first, then selects it and opens the pop-up,
  // because opening works on the land's record as it stands.
  void SetUp() override {
    LandPanelsTest::SetUp();
    BuildLandRewardedButtons(map_->panels);
    w_.Sdk().Publisher().Start();
    w_.Seconds(1);
    Own(9, KingdomFamily::EMBERFALL);
    Record(9).MoneyDouble = 9000;
    Record(9).PopulationDouble = 4000;
    Panel().SetSelectedLand(&Tile(9));
    map_->panels.landTaken.ActivateLandTaken(&Tile(9));
    // Read after the pop-up has opened, so the tests compare with what the land holds at that
    // moment and not with the 9000 and 4000 written above.
    money_ = Record(9).MoneyDouble;
    people_ = Record(9).PopulationDouble;
    w_.Frames(2);
  }

  eng::testing::UiActions ui_{w_.Driver()};
  double money_ = 0, people_ = 0;
};

TEST_F(RewardedLandReward, AWatchedAdvertisementMultipliesTheLandAndClaimsIt) {
  std::vector<int> claimed;
  // The event is static and the listener writes to a local vector, hence its removal as soon as
  // the view is over.
  const auto listener = LandTakenButtonHandler::onRewardClaimed->Add([&](int id) { claimed.push_back(id); });
  ASSERT_TRUE(ui_.Press(map_->panels.landRewardButton)) << w_.Snapshot().text;
  w_.Seconds(1.5);
  LandTakenButtonHandler::onRewardClaimed->Remove(listener);
  // The view triples what the land held when the pop-up opened: 9000 would become 27000.
  EXPECT_NEAR(Record(9).MoneyDouble, money_ * 3, 1e-6) << "ConquerMultiplier_1";
  EXPECT_NEAR(Record(9).PopulationDouble, people_ * 3, 1e-6);
  EXPECT_EQ(map_->panels.landTaken.CurrentLand(), nullptr);
  // The whole list is compared, so a second claim of the same land would fail here too.
  EXPECT_EQ(claimed, std::vector<int>{9});
  EXPECT_EQ(log_.steps, std::vector<std::string>{"dice"}) << "no interstitial after a rewarded view";
}

TEST_F(RewardedLandReward, AnAdvertisementClosedWithoutItsRewardLeavesThePopUpOpen) {
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  ASSERT_TRUE(ui_.Press(map_->panels.landRewardButton));
  w_.Seconds(3);
  EXPECT_DOUBLE_EQ(Record(9).MoneyDouble, money_);
  // The pop-up still holds its land, and the empty step log shows that nothing that follows a
  // claim has started.
  EXPECT_EQ(map_->panels.landTaken.CurrentLand(), &Tile(9));
  EXPECT_TRUE(log_.steps.empty());
}

}  // namespace
