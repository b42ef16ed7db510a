// A castle widget's watch button in the map's game scene: with the kingdom
// short of the price, a watched advertisement upgrades the widget without
// money and counts the view in the visit's record.
#include <gtest/gtest.h>

#include <optional>

#include "core/data/ABKeys.h"
#include "core/save/ResourceData.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "map/scene/BuildCastlePage.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/map/lands/MapFixture.h"

namespace {

class RewardedLandUpgrade : public map_test::MapTest {
 protected:
  // Each step needs the one before: the page is built on the land owner's slot, and the reward
  // buttons on the page. The optionals keep these results alive for the test, as they can be made
  // only once the scene exists.
  void AddToScene(eng::Scene& scene, CourtObjects& court) override {
    slot_.emplace(BuildCastleLandOwner(scene, map_->panels, court.selection));
    castle_.emplace(BuildCastlePage(scene, map_->panels, *slot_));
    BuildLandUpgradeRewardedButtons(*castle_);
  }
  std::optional<LandOwnerObjects> slot_;
  std::optional<CastlePageObjects> castle_;
  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(RewardedLandUpgrade, AWatchedAdvertisementUpgradesTheMineWithoutMoney) {
  w_.Sdk().Publisher().Start();
  w_.Seconds(1);
  Game().SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  Own(2, KingdomFamily::DERADUR);
  // The price is measured against the kingdom, so every tile it owns is emptied, not just the one
  // being upgraded.
  for (const eng::Ref<Land>& ref : Lands().Tiles())
    if (ref->KingdomFamily() == KingdomFamily::DERADUR) Record(ref->LandID()).SetMoney(0);
  map_->panels.canvas.SetSelectedLand(&Tile(2));
  map_->panels.castle.InitPanel(&Tile(2));
  map_->panels.castle.ActivateMainCastle(true);
  w_.Seconds(1);
  const int level = Record(2).IncomeBoostLevel;
  MainCastle::MinePanel& mine = castle_->mine;
  // Checks the starting point: the paid button is locked for lack of money while the watch button
  // is open, so the upgrade below can come from the advertisement alone.
  ASSERT_FALSE(mine.panelButton->Interactable());
  ASSERT_TRUE(mine.panelButtonRewardedCanvas->Interactable());
  ASSERT_TRUE(ui_.Press(*mine.rewardedButton)) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_EQ(Record(2).IncomeBoostLevel, level + 1);
  // Still exactly 0: the price was neither charged nor credited first and then spent.
  EXPECT_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 0);
  EXPECT_EQ(castle_->page.Visit().total_rv_watch, 1);
}

}  // namespace
