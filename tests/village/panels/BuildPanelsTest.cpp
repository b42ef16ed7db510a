// The build and fast-finish panels: the prices of the building's row and
// what they allow, a payment that starts the countdown or ends it, a click
// that still arrives without enough, the titles and the mission icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/inventory/InventoryController.h"
#include "engine/log/Log.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/panels/BuildBuildingHandler.h"
#include "village/panels/FastFinishBuilding.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

// Missions whose icon of a target kind is a sprite named after it (a vehicle's after the vehicle).
struct IconMissions : village_test::FakeMissions {
  // The name is how a test sees which icon was asked for. Each call makes a new sprite, so compare
  // names, not pointers.
  eng::AssetRef<eng::Sprite> GetMissionIcon(TargetType target, const std::string& vehicle) override {
    return std::make_shared<eng::Sprite>(vehicle.empty() ? std::to_string(static_cast<int>(target))
                                                         : vehicle);
  }
};

// Start must come first in each test, since the other helpers reach into the village it brings up.
// From there a test goes through Waiting, Hold and one of the manager's canvas calls, and then
// calls the panel's click handlers itself.
class BuildPanels : public village_test::VillageTest {
 protected:
  // Start registers the address of a member of this fixture, so it is taken back before the base
  // tears down and the fixture goes away.
  void TearDown() override {
    IMissionManager::Unregister(&icons_);
    VillageTest::TearDown();
  }
  void Start() {
    Build([](GameData& game) { game.Tutorial->TycoonStepsCompleted = true; });
    // The icons are registered after Build and before ToVillage, so they are already in place when
    // the village comes up.
    IMissionManager::Register(&icons_);
    ToVillage();
  }
  BuildBuildingHandler& Panel() { return *village_->buildingManager.BuildBuildingHandler; }
  FastFinishBuilding& Finish() { return *village_->buildingManager.FastFinishBuilding; }
  // The building waits in the Build state for the prices 30 cut stone and 20 gems.
  UpgradeableBuilding& Waiting(const char* object) {
    // The row is changed before the panel opens, because the opening reads the prices from it and
    // writes them on the buttons.
    Row(object)->stoneUnlock = 30;
    Row(object)->fastUnlock = 20;
    B(object).BuildBuilding();
    // An EXPECT and not an ASSERT, because gtest's ASSERT returns without a value and this
    // function has to return a reference.
    EXPECT_EQ(B(object).CurrentState(), BuildingState::Build);
    return B(object);
  }
  static void Hold(InventoryItemTypes item, int amount) {
    InventoryController& inventory = *InventoryController::Instance();
    // AddItem takes a change, not a total, so the difference is added. With 29 held, Hold(item,
    // 30) adds 1; with more held than wanted the difference is negative and takes items away.
    inventory.AddItem(item, amount - inventory.GetQuantity(item));
  }
  static int Held(InventoryItemTypes item) { return InventoryController::Instance()->GetQuantity(item); }

  IconMissions icons_;
};

// Both holdings are one short of the price, 29 of 30 and 19 of 20, so a comparison that is off by
// one would show here.
TEST_F(BuildPanels, TooFewItemsLeaveBothButtonsOffAndAClickThatStillArrivesChangesNothing) {
  Start();
  UpgradeableBuilding& house = Waiting("House_1");
  Hold(InventoryItemTypes::STONE_CUT, 29);
  Hold(InventoryItemTypes::GEM, 19);
  village_->buildingManager.ActivateBuildCanvas(house);
  EXPECT_TRUE(Panel().Owner().ActiveSelf());
  EXPECT_FALSE(Panel()._upgradeButton->Interactable());
  EXPECT_FALSE(Panel()._gemUpgradeButton->Interactable());
  EXPECT_EQ(Panel()._costText->Text(), "30");
  EXPECT_EQ(Panel()._gemCostText->Text(), "20");

  // The handlers are called directly, past the buttons that are off. They have to compare holding
  // and price themselves and take nothing when it falls short.
  Panel().OnBuildWithStone();
  Panel().OnBuildWithGems();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Info, "Not enough STONE_CUT to build."), 1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Info, "Not enough GEM to build."), 1);
  EXPECT_EQ(house.CurrentState(), BuildingState::Build);
  EXPECT_EQ(Held(InventoryItemTypes::STONE_CUT), 29);
  EXPECT_EQ(Held(InventoryItemTypes::GEM), 19);
  EXPECT_TRUE(Panel().Owner().ActiveSelf()) << "the panel stays open";

  // The buttons are judged once per opening.
  Hold(InventoryItemTypes::STONE_CUT, 30);
  // There are 30 cut stone now, but the button keeps the answer from the opening with 29.
  EXPECT_FALSE(Panel()._upgradeButton->Interactable());
  // Opening the panel again on the same building compares anew. 30 held against a price of 30 is
  // enough, so the limit is inclusive.
  village_->buildingManager.ActivateBuildCanvas(house);
  EXPECT_TRUE(Panel()._upgradeButton->Interactable());
}

// The house is paid with cut stone and the farm with gems, because a building that has started its
// countdown no longer waits for a payment.
TEST_F(BuildPanels, CutStoneOrGemsStartTheCountdownAndFinishingItAtOnceCostsTheGemsAgain) {
  Start();
  UpgradeableBuilding& house = Waiting("House_1");
  Hold(InventoryItemTypes::STONE_CUT, 30);
  village_->buildingManager.ActivateBuildCanvas(house);
  Panel().OnBuildWithStone();
  EXPECT_EQ(Held(InventoryItemTypes::STONE_CUT), 0);
  EXPECT_EQ(house.CurrentState(), BuildingState::Countdown);
  EXPECT_FALSE(Panel().Owner().ActiveSelf());

  UpgradeableBuilding& farm = Waiting("Farm");
  // 40 gems cover two payments of 20: the first starts the countdown and leaves 20, the second
  // ends it and leaves 0.
  Hold(InventoryItemTypes::GEM, 40);
  village_->buildingManager.ActivateBuildCanvas(farm);
  ASSERT_TRUE(Panel()._gemUpgradeButton->Interactable());
  Panel().OnBuildWithGems();
  EXPECT_EQ(farm.CurrentState(), BuildingState::Countdown);
  EXPECT_EQ(Held(InventoryItemTypes::GEM), 20);

  village_->buildingManager.ActivateFastFinishCanvas(farm);
  EXPECT_EQ(Finish()._descriptionText->Text(), "Finish building Farm now?");
  // The fast finish asks the row's gem price, the same 20 that starting with gems costs.
  EXPECT_EQ(Finish()._costText->Text(), "20");
  ASSERT_TRUE(Finish()._upgradeButton->Interactable());
  Finish().OnFinishButtonClicked();
  EXPECT_EQ(farm.CurrentState(), BuildingState::Unlocked);
  EXPECT_EQ(Held(InventoryItemTypes::GEM), 0);
  EXPECT_FALSE(Finish().Owner().ActiveSelf());
}

TEST_F(BuildPanels, AFastFinishWithoutTheGemsIsLoggedAndAnEmptyBuildingHidesThePanel) {
  Start();
  UpgradeableBuilding& post = Waiting("TradePost");
  // The countdown is started on the building itself and not through the panel, so no price is paid
  // and the 19 gems below are the only holding that matters.
  post.CountdownBuilding();
  Hold(InventoryItemTypes::GEM, 19);
  village_->buildingManager.ActivateFastFinishCanvas(post);
  EXPECT_EQ(Finish()._descriptionText->Text(), "Finish building TradePost now?");
  EXPECT_FALSE(Finish()._upgradeButton->Interactable());
  // As in the build panel, the handler checks the gems again by itself: 19 against 20 logs a line,
  // takes nothing and leaves the panel open.
  Finish().OnFinishButtonClicked();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Info, "Not enough gems to fast finish."), 1);
  EXPECT_EQ(post.CurrentState(), BuildingState::Countdown);
  EXPECT_EQ(Held(InventoryItemTypes::GEM), 19);
  EXPECT_TRUE(Finish().Owner().ActiveSelf());

  // A null building is reported and closes this panel, which was still open from the refused
  // click. The build panel acts differently on null and keeps the building it had.
  Finish().Init(nullptr);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "FastFinishBuilding was initialized with a null building."),
            1);
  EXPECT_FALSE(Finish().Owner().ActiveSelf());
}

TEST_F(BuildPanels, TheTitlesNameTheBuildingAndTheIconIsItsKindsMissionIcon) {
  Start();
  village_->buildingManager.ActivateBuildCanvas(Waiting("Sawmill"));
  EXPECT_EQ(Panel()._title->Text(), B("Sawmill").GetName());
  EXPECT_EQ(Panel()._titleBG->Text(), B("Sawmill").GetName());
  // Asserted, because the next line reads through the sprite.
  ASSERT_TRUE(Panel()._icon->GetSprite());
  EXPECT_EQ(Panel()._icon->GetSprite()->Name(), std::to_string(static_cast<int>(TargetType::Sawmill)));
  village_->buildingManager.ActivateBuildCanvas(Waiting("House_2"));
  // The target follows from the kind of building and not from the single one, and the kind House
  // stands for House_1. House_2 therefore shows the icon of House_1.
  EXPECT_EQ(Panel()._icon->GetSprite()->Name(), std::to_string(static_cast<int>(TargetType::House_1)));

  // An empty building changes nothing.
  Panel().Init(nullptr);
  // The building chosen before stays selected, so its title stays with it.
  EXPECT_EQ(Panel().SelectedBuilding(), &B("House_2"));
  EXPECT_EQ(Panel()._title->Text(), B("House_2").GetName());

  struct Case {
    BuildingType type;
    TargetType target;
  };
  // The number 40 falls to the Carriage without the error counted below. BuildingManager has a
  // function of the same name that returns an optional and gives none for the Royalhouse, so the
  // two cannot be swapped.
  for (const Case& c : {Case{BuildingType::House, TargetType::House_1},
                        Case{BuildingType::Royalhouse, TargetType::Royalhouse},
                        Case{BuildingType::Tavern, TargetType::Tavern},
                        Case{static_cast<BuildingType>(40), TargetType::Carriage}})
    EXPECT_EQ(BuildBuildingHandler::GetTargetTypeFromBuildingType(c.type), c.target)
        << static_cast<int>(c.type);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "Building Type not found"), 0);
}

TEST_F(BuildPanels, ABuildingWithoutARowCannotBeBuiltFromThePanel) {
  Start();
  UpgradeableBuilding& house = B("House_3");
  // The row is looked up by Id, so renaming the building leaves it without one. This has to happen
  // before BuildBuilding and the opening.
  house.Id = "House_Unlisted";
  house.BuildBuilding();
  // 500 cut stone rule out a lack of stone as the reason for the refusal; only the missing price
  // is left.
  Hold(InventoryItemTypes::STONE_CUT, 500);
  village_->buildingManager.ActivateBuildCanvas(house);
  // At least one, since the test does not fix how often the row is looked up.
  EXPECT_GE(w_.Logs().Count(eng::LogLevel::Error, "no row \"House_Unlisted\""), 1);
  EXPECT_EQ(Panel()._costText->Text(), "-");
  EXPECT_FALSE(Panel()._upgradeButton->Interactable());
  // Without a price the handler refuses as well: the building keeps waiting and the 500 stay
  // untouched.
  Panel().OnBuildWithStone();
  EXPECT_EQ(house.CurrentState(), BuildingState::Build);
  EXPECT_EQ(Held(InventoryItemTypes::STONE_CUT), 500);
}

}  // namespace
