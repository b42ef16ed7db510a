// A rewarded diplomatic option on the diplomacy page: a watched view applies
// the option; a tap on an option that may no longer be used starts no view
// and changes nothing.
#include <gtest/gtest.h>

#include "core/save/ResourceData.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "services/ads/RewardedButtonDiplomaticCall.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/map/diplomacy/DiplomacyRig.h"

namespace {

class RewardedDiplomaticCall : public map_test::DiplomacyTest {
 protected:
  void SetUp() override {
    DiplomacyTest::SetUp();
    BuildLandRewardedButtons(map_->panels);
    w_.Sdk().Publisher().Start();
    w_.Seconds(1);
    D().MiddleDiplomacyActions = {Option("blessing", [](ButtonActionSO& o) {
      o.IsRewarded = true;
      o.MoneyChange = -800;
      o.PopulationChange = 25;
      o.RelationChange = 5;
    })};
    SetPlayer(1000, 500);
    OpenPage(9);
  }
  RewardedButtonDiplomaticCall& Rewarded() {
    return *Row(0).Owner().GetComponent<RewardedButtonDiplomaticCall>();
  }

  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(RewardedDiplomaticCall, AWatchedViewAppliesTheOption) {
  EXPECT_TRUE(Shown(Row(0)._rewardedIcon));
  ASSERT_TRUE(ui_.Press(*Row(0)._button)) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 200);
  EXPECT_DOUBLE_EQ(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR), 525);
  EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 55);
  EXPECT_EQ(Record(9).DiplomacyAcceptCount, 1);
}

TEST_F(RewardedDiplomaticCall, AStaleTapStartsNoView) {
  SetPlayer(500, 500);  // spent while the page is open
  ASSERT_TRUE(ui_.Press(*Row(0)._button));
  EXPECT_FALSE(Rewarded().IsWaiting());
  w_.Seconds(1.5);
  EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 500);
  EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 50);
  EXPECT_EQ(Record(9).DiplomacyAcceptCount, 0);
}

}  // namespace
