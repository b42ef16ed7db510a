// The offline earnings pop-up's advertisement button in the game scene: only
// a watched advertisement collects the offer, three times over.
#include <gtest/gtest.h>

#include <optional>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "engine/time/WallClock.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/village/income/KingdomScene.h"

namespace {

// The offer lives in an optional because its objects can be built only while the kingdom scene
// loads, inside the callback that SetUp passes on.
class RewardedOfflineEarning : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadKingdomScene(w_, kingdom_, [this](eng::Scene& scene) {
      offline_.emplace(BuildOfflineEarning(scene));
      BuildOfflineRewardedButton(*offline_);
    });
    w_.Sdk().Publisher().Start();
    w_.Seconds(1);
    GameData& game = *GlobalVariables::GameData.Get();
    // The save's last played time is set one hour before the world's own clock, ahead of the
    // calculation, so there is an absence to pay for.
    game.SetLong("LastPlayedBinary", (w_.Engine().Wall().Now() - eng::TimeSpan::FromHours(1)).ToBinary());
    offline_->manager.CalculateAndShowOfflineEarnings();
    ASSERT_TRUE(offline_->popUp.ActiveSelf());
    land_ = game.Map->GetInitialLandData().get();
    // The balance is noted after the pop-up opens, so the tests measure just what the button adds.
    money_ = land_->GetMoney();
  }

  eng::testing::TestWorld w_;
  eng::testing::UiActions ui_{w_.Driver()};
  KingdomScene kingdom_;
  std::optional<OfflineEarningObjects> offline_;
  LandData* land_ = nullptr;
  double money_ = 0;
};

TEST_F(RewardedOfflineEarning, AWatchedAdvertisementCollectsTheOfferThreeTimesOver) {
  const double offer = offline_->manager.offlineEarnings;
  ASSERT_TRUE(ui_.Press(offline_->rewardedButton)) << w_.Snapshot().text;
  w_.Seconds(1.5);
  // The product is cut to a whole number after tripling: an offer of 10.5 pays 31, not 30.
  EXPECT_DOUBLE_EQ(land_->GetMoney() - money_, static_cast<int>(offer * 3));
  EXPECT_FALSE(offline_->popUp.ActiveSelf());
}

TEST_F(RewardedOfflineEarning, AnAdvertisementClosedWithoutItsRewardLeavesTheOfferOpen) {
  // The script decides the outcome of the next advertisement, so it is set before the press.
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  ASSERT_TRUE(ui_.Press(offline_->rewardedButton));
  // Twice the 1.5 s in which a watched advertisement pays, so a late payment would show.
  w_.Seconds(3);
  EXPECT_DOUBLE_EQ(land_->GetMoney(), money_);
  EXPECT_TRUE(offline_->popUp.ActiveSelf());
}

}  // namespace
