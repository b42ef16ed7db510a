// The rewarded hire buttons of the building panels in the village: a
// watched advertisement hires one mover of the layer shown without paying,
// counts one claim of the placement and, at its cap, hides the button for
// good; the layer row asks the scene's caps before it offers the button.
#include <gtest/gtest.h>

#include "core/neighbours/IHireCartCaps.h"
#include "core/save/GameData.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "services/ads/RewardedButtonHireCart.h"
#include "services/scene/BuildHireCartButtons.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/panels/LayeredSelection.h"
#include "village/upgrades/UpgradeHireWorker.h"

namespace {

class RewardedHireCart : public village_test::VillageTest {
 protected:
  void SetUp() override {
    Build([](GameData& game) { game.Tutorial->TycoonStepsCompleted = true; });
    BuildHireCartRewardedButtons(*w_.Engine().Scenes().LoadedScenes().front(), panels_);
    w_.Sdk().Publisher().Start();
    ToVillage();
    B("Carriage").UnlockBuilding();
    village_->buildingManager.ActivateTabHandler(B("Carriage"));
    w_.Seconds(1);
  }
  LayeredSelection& Row() { return *village_->buildingManager.CarriageSelection; }
  eng::SceneObject& Rewarded(int layer) { return *Row().RewardedObjects.at(static_cast<std::size_t>(layer)); }
  int Hires(int layer) { return BuildingManager::GetCurrentLevel(B("Carriage"), "Hire", layer, 0); }

  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(RewardedHireCart, EachLayerHasItsOwnPlacementAndButton) {
  ASSERT_EQ(panels_.hireCarts.size(), 6u + 4u + 1u + 1u) << "carts, town hall workers, mine cart, stone cart";
  auto* first = Rewarded(0).GetComponent<RewardedButtonHireCart>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->placement, "HireCart_HandCart");
  EXPECT_EQ(first->_upgradeWorker.Get(), Row().UpgradeWorker.Get());
  EXPECT_EQ(Rewarded(1).GetComponent<RewardedButtonHireCart>()->placement, "HireCart_BarrowCart");
}

TEST_F(RewardedHireCart, AWatchedAdvertisementHiresOneMoverOfTheLayerOnceAndThenHidesForGood) {
  Row().OnButtonClick(1);
  ASSERT_TRUE(Rewarded(1).ActiveInHierarchy());
  auto& button = *Rewarded(1).GetComponent<RewardedButtonHireCart>();
  const double money = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  ASSERT_TRUE(ui_.Press(*button.button)) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_EQ(Hires(1), 1);
  EXPECT_EQ(Hires(0), 0);
  EXPECT_GE(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), money)
      << "without paying (the tick only adds)";
  EXPECT_EQ(BaseBuilding::Game()->GetInt("HireCart_BarrowCart_CapCount", 0), 1);
  EXPECT_TRUE(button.IsCapped());
  EXPECT_FALSE(Rewarded(1).ActiveSelf());

  // The row asks the caps: the claimed layer is not offered again, the others are.
  ASSERT_TRUE(IHireCartCaps::Current());
  EXPECT_TRUE(IHireCartCaps::Current()->IsCapped(Rewarded(1)));
  EXPECT_FALSE(IHireCartCaps::Current()->IsCapped(Rewarded(0)));
  Row().OnButtonClick(0);
  Row().OnButtonClick(1);
  EXPECT_FALSE(Rewarded(1).ActiveSelf());
  Row().OnButtonClick(0);
  EXPECT_TRUE(Rewarded(0).ActiveSelf());
}

TEST_F(RewardedHireCart, AnAdvertisementClosedWithoutItsRewardHiresNothing) {
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  ASSERT_TRUE(ui_.Press(*Rewarded(0).GetComponent<RewardedButtonHireCart>()->button));
  w_.Seconds(3);
  EXPECT_EQ(Hires(0), 0);
  EXPECT_TRUE(Rewarded(0).ActiveSelf());
}

}  // namespace
