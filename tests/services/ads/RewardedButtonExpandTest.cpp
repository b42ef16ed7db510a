// The watch buttons of the stone yard's and the watermill's expansion rows:
// a watched advertisement gives one expansion level without money and
// counts one watch in the panel visit's record; an advertisement closed
// early gives nothing. The stone yard's button counts an offer at every
// opening of its panel, the watermill's none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/log/Log.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "services/ads/RewardedButtonStoneyardExpand.h"
#include "services/ads/RewardedButtonWatermillExpand.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/upgrades/UpgradeExpand.h"

namespace {

class RewardedExpand : public village_test::VillageTest {
 protected:
  // Brings the village to the point where the object's panel is open and its row can be watched.
  // The reward buttons are attached before the panel opens, so that this first opening already
  // counts as an offer where the button counts them.
  void Open(const char* object) {
    Build([](GameData& game) { game.Tutorial->TycoonStepsCompleted = true; });
    services_.emplace(BuildServicesObjects(*w_.Engine().Scenes().LoadedScenes().front()));
    BuildUpgradeRewardedButtons(panels_);
    w_.Sdk().Publisher().Start();
    ToVillage();
    B(object).UnlockBuilding();
    // Emptied after the unlocking and before the panel opens, so a level gained later cannot be
    // explained by a purchase from saved money.
    Game().Map->GetInitialLandData()->SetMoney(0);
    village_->buildingManager.ActivateTabHandler(B(object));
    w_.Seconds(1);
  }
  // The object's name fills every variable part of the path: "Stoneyard" leads to
  // StoneyardPanel/StoneyardExpandUpgrade/StoneyardExpandWatchButton under the panel host.
  eng::Button& Watch(const char* object) {
    return *w_.Find<eng::Button>(std::string("TycoonCanvas/BuildingPanelHost/") + object + "Panel/" + object +
                                 "ExpandUpgrade/" + object + "ExpandWatchButton");
  }
  int ExpandLevel(const char* object) { return BuildingManager::GetCurrentLevel(B(object), "Expand", 0, 0); }

  eng::testing::UiActions ui_{w_.Driver()};
  // Empty until Open has built the village, since the services need its loaded scene; kept here so
  // that a test can read the visit's record.
  std::optional<ServicesObjects> services_;
};

// The parameter is the building's object name, which is enough to find its building, its panel and
// its button.
class RewardedExpandOf : public RewardedExpand, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardedExpandOf, AWatchedAdvertisementGivesOneExpansionLevelForNothing) {
  const char* object = GetParam();
  Open(object);
  const int level = ExpandLevel(object);
  const double money = Game().Map->GetInitialLandData()->GetMoney();
  int expanded = 0;
  // The event is static and the listener captures a local by reference, so it is removed again
  // before the test ends.
  auto sub = UpgradeExpand::OnExpandUp->Add([&](UpgradeableBuilding*) { ++expanded; });
  ASSERT_TRUE(ui_.Press(Watch(object))) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_EQ(ExpandLevel(object), level + 1);
  EXPECT_EQ(expanded, 1);
  EXPECT_GE(Game().Map->GetInitialLandData()->GetMoney(), money)
      << "no money is taken (the village may earn)";
  EXPECT_EQ(services_->publisherEvents.TycoonUpgradeEvent()->total_rv_watch, 1);
  UpgradeExpand::OnExpandUp->Remove(sub);

  // Closed before its end, the advertisement gives nothing.
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  // The same button is pressed a second time, so the row must still offer its advertisement after
  // one level has been given.
  ASSERT_TRUE(ui_.Press(Watch(object)));
  w_.Seconds(3);
  EXPECT_EQ(ExpandLevel(object), level + 1);
}

INSTANTIATE_TEST_SUITE_P(YardAndMill, RewardedExpandOf, ::testing::Values("Stoneyard", "Watermill"));

TEST_F(RewardedExpand, EveryOpeningOfTheStoneYardsPanelCountsAnOfferTheWatermillsNone) {
  Open("Stoneyard");
  const int yard = RewardedVideoButton::OfferCount(RewardedButtonStoneyardExpand::kPlacement);
  EXPECT_EQ(yard, 1);
  B("Watermill").UnlockBuilding();
  // Going to the watermill and back opens the stone yard's panel a second time, raising its count
  // from 1 to 2. The watermill's panel has been open in between, and its count still stays at 0.
  village_->buildingManager.OpenBuildingTab(B("Watermill"), false);
  w_.Seconds(1);
  village_->buildingManager.OpenBuildingTab(B("Stoneyard"), false);
  w_.Seconds(1);
  EXPECT_EQ(RewardedVideoButton::OfferCount(RewardedButtonStoneyardExpand::kPlacement), 2);
  EXPECT_EQ(RewardedVideoButton::OfferCount(RewardedButtonWatermillExpand::kPlacement), 0);
}

TEST_F(RewardedExpand, AWatchRowOfAnotherKindIsReportedAndCarriesNoAdvertisement) {
  Open("House_1");
  BaseUpgradeButton* earning = panels_.host->GetActiveUpgradeData(BuildingUpgradeType::Earning);
  ASSERT_NE(earning, nullptr);
  eng::Button* price = earning->GetUpgradeButton();
  // A panel record made by hand with a single row: the House's Earning upgrade, with its ordinary
  // price button in the place of a watch button. Building from it must log the error and leave
  // that button without a reward component.
  BuildingPanelObjects odd;
  odd.rewardedRows.push_back(RewardedUpgradeRow{BuildingType::House, earning, price});
  BuildUpgradeRewardedButtons(odd);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "the House panel's Earning row has no advertisement"), 1);
  // Looks for the common base type, so a reward button of some other kind would be noticed as
  // well.
  EXPECT_EQ(price->Owner().GetComponent<RewardedVideoButton>(), nullptr);
}

}  // namespace
