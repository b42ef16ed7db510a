// The adoption pop-up's claim button in the game scene: the advertisement is
// asked for, and only a watched one adds the heir.
#include <gtest/gtest.h>

#include "court/adopt/AdoptHeirManager.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/UiActions.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/court/actions/CardFixture.h"

namespace {

class RewardedAdoption : public card_test::CardTest {
 protected:
  void SetUp() override {
    // Stored ahead of the base SetUp, so the value is in place while the court is being built.
    eng::Prefs::SetInt("AB_Key", 2);
    CardTest::SetUp();
    Actions()._eventRaiseThreshold = 1e9f;
    BuildRewardedButtons(Court());
    w_.Sdk().Publisher().Start();
    w_.Seconds(1);
    // Cuts the wait for the offer to a tenth of a second, so half a second later its button can be
    // pressed and the pop-up opens. Should that press fail, the fatal assertion in SetUp keeps the
    // test body from running.
    Court().adopt.manager.timer = 0.1f;
    w_.Seconds(0.5);
    ASSERT_TRUE(ui_.Press(Court().adopt.offerButton)) << w_.Snapshot().text;
  }
  int Members() { return static_cast<int>(Tree().FamilyList().size()); }

  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(RewardedAdoption, AWatchedAdvertisementAddsTheOfferedHeir) {
  // Copied before the claim, to be compared with the saved member afterwards.
  const std::string name = Court().adopt.manager._pendingHeir->Name;
  const int before = Members();
  ASSERT_TRUE(ui_.Press(Court().adopt.adoptButton)) << w_.Snapshot().text;
  EXPECT_EQ(Members(), before) << "not before the advertisement has been watched";
  w_.Seconds(1.5);
  ASSERT_EQ(Members(), before + 1);
  // The newest member is last in the family list. Looking its ID up in the saves shows that the
  // heir was stored under the offered name, not just added to the tree.
  EXPECT_EQ(Saves().GetNodeDataById(Tree().FamilyList().back()->ID)->Character->Name.value_or(""), name);
  EXPECT_EQ(Court().adopt.manager.currentState, RvOfferState::WaitingRepeatDelay);
  EXPECT_FALSE(Court().adopt.popup.ActiveInHierarchy());
}

TEST_F(RewardedAdoption, AnAdvertisementClosedWithoutItsRewardAddsNobody) {
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  const int before = Members();
  ASSERT_TRUE(ui_.Press(Court().adopt.adoptButton));
  w_.Seconds(3);
  EXPECT_EQ(Members(), before);
  // The offer stays Active instead of moving on to the repeat delay, as it does after a watched
  // view.
  EXPECT_EQ(Court().adopt.manager.currentState, RvOfferState::Active);
}

}  // namespace
