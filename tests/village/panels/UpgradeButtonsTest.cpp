// The upgrade buttons of the building panels: the level band and its bar,
// the value and price lines, money and gem purchases with the gem levels,
// the off state while another hire button is at level 0, and held presses.
#include <gtest/gtest.h>

#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IIAPManager.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/util/Utility.h"
#include "engine/audio/AudioLog.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/localization/LocalizationLoader.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/upgrades/UpgradeButtonBehaviour.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeHireWorker.h"

namespace {

using Wrenfall::InventoryPlugin::InventoryController;

// Checks the upgrade buttons first through their static formatting functions, then inside an
// opened building panel. The fixture unlocks a building, sets the money and activates the
// building's tab, after which a test picks a button by its upgrade type. A level written straight
// to BuildingManager bypasses the button, so a test calls RefreshUI or UpdateButtonInteractivity
// before it reads the button's state. Levels, money, gems and the static events then show what a
// click, a gem click or a held press did.
TEST(UpgradeButtonFormats, LevelBandsAndBars) {
  struct Case {
    int level, maxLevel, cap;
    float bar;
  };
  // Bands are 50 levels wide and the last one is cut at the top level. The bar still measures a
  // full 50 levels back from the cap: 180 of 190 gives (180 - 140) / 50 = 0.8, and 0 of 25 starts
  // half full because 25 of the 50 lie below level 0.
  for (const Case& c : std::vector<Case>{{49, 200, 50, 0.98f},
                                         {50, 200, 100, 0},
                                         {180, 190, 190, 0.8f},
                                         {30, 30, 30, 1},
                                         {0, 25, 25, 0.5f}}) {
    // The computed cap is passed on to FillAmount, so a wrong band shows up in both expectations.
    const int cap = BaseUpgradeButton::LevelCap(c.level, c.maxLevel);
    EXPECT_EQ(cap, c.cap) << c.level << "/" << c.maxLevel;
    EXPECT_FLOAT_EQ(BaseUpgradeButton::FillAmount(c.level, cap), c.bar) << c.level << "/" << c.maxLevel;
  }
}

TEST(UpgradeButtonFormats, GainsCarryTheirDecimalsAndPricesOfZeroAreFree) {
  // The current value takes as many decimals as the gain needs, so 10 becomes 10.000 beside
  // +0.005. A whole gain still shows one decimal, and a negative gain brings its own minus sign in
  // place of the plus.
  EXPECT_EQ(BaseUpgradeButton::ValueLine(10, 0.005),
            "10.000  <size=36><color=#078C09><b>+0.005</b></color></size>");
  EXPECT_EQ(BaseUpgradeButton::ValueLine(10, 0.05),
            "10.00  <size=36><color=#078C09><b>+0.05</b></color></size>");
  EXPECT_EQ(BaseUpgradeButton::ValueLine(10, 0.5),
            "10.0  <size=36><color=#078C09><b>+0.5</b></color></size>");
  EXPECT_EQ(BaseUpgradeButton::ValueLine(10, -0.5),
            "10.0  <size=36><color=#078C09><b>-0.5</b></color></size>");
  // The value is shortened to thousands while the gain beside it is written out.
  EXPECT_EQ(BaseUpgradeButton::ValueLine(2500, 2),
            "2.5K  <size=36><color=#078C09><b>+2.0</b></color></size>");
  EXPECT_EQ(BaseUpgradeButton::PriceText(0), "FREE");
  EXPECT_EQ(BaseUpgradeButton::PriceText(234), "234");
}

// Stands in for the shop and records the height of each ShowIAPPanel call, so a test can tell both
// how often it was opened and where.
struct FakeShop : IIAPManager {
  std::vector<float> opened;
  void ActivateGemPanel(bool) override {}
  void ShowIAPPanel(float height) override { opened.push_back(height); }
};

class UpgradeButtons : public village_test::VillageTest {
 protected:
  // The shop is a member of the fixture, so its registration has to end before the fixture is
  // destroyed; otherwise the manager would keep a dangling pointer.
  void TearDown() override {
    IIAPManager::Unregister(&shop_);
    VillageTest::TearDown();
  }
  // Brings the game to a building's open panel. The money is in place before the tab is activated,
  // and the second of frames afterwards runs before a test reads the buttons.
  void Open(const char* object, double money = 100000) {
    IIAPManager::Register(&shop_);
    Build([](GameData& game) { game.Tutorial->TycoonStepsCompleted = true; });
    ToVillage();
    B(object).UnlockBuilding();
    Game().Map->GetInitialLandData()->SetMoney(money);
    village_->buildingManager.ActivateTabHandler(B(object));
    w_.Seconds(1);
  }
  // Dereferences the row without a check, so call it only after Open and for an upgrade type that
  // the open panel has.
  BaseUpgradeButton& Button(BuildingUpgradeType type) { return *panels_.host->GetActiveUpgradeData(type); }
  // The default index of -1 is for kinds without layers; hire levels are kept per layer and need
  // the layer's index.
  int Level(const char* object, const char* kind, int index = -1) {
    return BuildingManager::GetCurrentLevel(B(object), kind, index, 0);
  }
  static int Gems() { return InventoryController::Instance()->GetQuantity(InventoryItemTypes::GEM); }
  static double Money() { return ResourceData::GetTotalMoney(KingdomFamily::DERADUR); }

  FakeShop shop_;
};

TEST_F(UpgradeButtons, AMoneyPurchaseTakesThePriceAndAnnouncesTheNewLevel) {
  Open("House_1");
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  EXPECT_EQ(earning._levelCurrentText->Text(), "Lv. 0");
  EXPECT_EQ(earning._upgradeText->Text(), "FREE") << "the row's first level is free";
  std::vector<int> announced;
  // The event is static and outlives the test, while the handler refers to a local vector, so it
  // must be removed before the test returns.
  auto sub = BaseUpgradeButton::OnUpgrade->Add(
      [&](UpgradeableBuilding*, BuildingUpgradeType, int level) { announced.push_back(level); });
  earning.OnButtonClick();
  // Read before the next click, because buying a level moves the button on to the following
  // level's price.
  const double price = earning.GetCost();
  EXPECT_GT(price, 0);
  EXPECT_EQ(earning._upgradeText->Text(), Utility::FormatCash(price));
  const double before = Money();
  earning.OnButtonClick();
  // Only the whole part of the price is taken; a fraction is dropped.
  EXPECT_DOUBLE_EQ(Money(), before - static_cast<int>(price));
  EXPECT_EQ(Level("House_1", "Earning"), 2);
  // The free first level is announced like the paid one.
  EXPECT_EQ(announced, (std::vector<int>{1, 2}));
  EXPECT_EQ(earning._levelCurrentText->Text(), "Lv. 2");
  BaseUpgradeButton::OnUpgrade->Remove(sub);
  // The language is shared by all tests, so it is set back to 0 at the end. The label changes only
  // once RefreshUI builds it again.
  LocalizationLoader::SetLanguage(4);  // German
  earning.RefreshUI();
  EXPECT_EQ(earning._levelCurrentText->Text(), "St. 2");
  LocalizationLoader::SetLanguage(0);
}

TEST_F(UpgradeButtons, AtTheTopLevelBothPricesReadMaxAndBothButtonsAreOff) {
  Open("House_1");
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  const int top = earning._levelLimit;
  BuildingManager::SetCurrentLevel(B("House_1"), "Earning", top, -1);
  // With 100 gems and the opening money at hand, the top level is what turns the buttons off, not
  // a lack of means.
  InventoryController::Instance()->AddGem(100);
  earning.RefreshUI();
  EXPECT_EQ(earning._upgradeText->Text(), "MAX");
  EXPECT_EQ(earning._gemUpgradeText->Text(), "MAX");
  EXPECT_FALSE(earning._button->Interactable());
  EXPECT_FALSE(earning._gemButton->Interactable());
  EXPECT_FLOAT_EQ(earning._levelFillBar->FillAmount(), 1);
  earning.OnButtonClick();
  EXPECT_EQ(Level("House_1", "Earning"), top) << "an off button only refreshes";
}

TEST_F(UpgradeButtons, AGemPurchaseBuysItsLevelsAndTheFiftiethLevelGivesOneGem) {
  Open("Farm");
  BaseUpgradeButton& capacity = Button(BuildingUpgradeType::Capacity);
  capacity._gemIncrement = 3;
  capacity._levelLimit = 200;
  BuildingManager::SetCurrentLevel(B("Farm"), "Capacity", 48, -1);
  // Adding the difference sets the balance to exactly 60, whatever the game started with.
  InventoryController::Instance()->AddGem(60 - Gems());
  int milestones = 0;
  auto sub = BaseUpgradeButton::OnBuildingUpdate->Add(
      [&](UpgradeableBuilding*, BuildingUpgradeType) { ++milestones; });
  // (the limit stands for a row whose top is above 51 until the refresh after the purchase reads the row)
  capacity.UpdateButtonInteractivity();
  ASSERT_TRUE(capacity._gemButton->Interactable());
  capacity.OnGemButtonClick();
  // One gem click buys all three levels, 48 to 51.
  EXPECT_EQ(Level("Farm", "Capacity"), 51);
  // The purchase costs 50 gems and passing level 50 returns one, which leaves 11.
  EXPECT_EQ(Gems(), 60 - 50 + 1);
  EXPECT_EQ(milestones, 1);
  BaseUpgradeButton::OnBuildingUpdate->Remove(sub);

  // Short of gems the gem button opens the shop at its gem section and buys nothing.
  const int level = Level("Farm", "Capacity");
  // Brings the 11 remaining gems down to 10, short of the 50 needed.
  InventoryController::Instance()->AddGem(10 - Gems());
  capacity.OnGemButtonClick();
  // A single entry also shows that the paid purchase before it did not open the shop.
  EXPECT_EQ(shop_.opened, (std::vector<float>{1000}));
  EXPECT_EQ(Level("Farm", "Capacity"), level);
  EXPECT_EQ(Gems(), 10);
}

TEST_F(UpgradeButtons, TheFiftiethLevelGivesExactlyOneGem) {
  Open("House_1");
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  earning._levelLimit = 100;
  BuildingManager::SetCurrentLevel(B("House_1"), "Earning", 49, -1);
  const int gems = Gems();
  int milestones = 0;
  auto sub = BaseUpgradeButton::OnBuildingUpdate->Add(
      [&](UpgradeableBuilding*, BuildingUpgradeType) { ++milestones; });
  // Goes from 49 to 51 in one call, so level 50 is passed and not landed on. The gem and the event
  // must still come, and only once.
  earning.IncreaseLevel(2);
  EXPECT_EQ(Level("House_1", "Earning"), 51);
  EXPECT_EQ(Gems(), gems + 1);
  EXPECT_EQ(milestones, 1);
  BaseUpgradeButton::OnBuildingUpdate->Remove(sub);
}

TEST_F(UpgradeButtons, WhileAHireButtonShowsLevelZeroTheOtherButtonsAreOff) {
  Open("Carriage");
  BaseUpgradeButton& hire = Button(BuildingUpgradeType::Hire);
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  // Written for the layer that the hire button has selected, since that is the level it shows. The
  // money stays ample, so only the hire level can change the earning button's state.
  BuildingManager::SetCurrentLevel(B("Carriage"), "Hire", 0, hire.SelectedIndex);
  earning.UpdateButtonInteractivity();
  EXPECT_FALSE(earning._button->Interactable());
  BuildingManager::SetCurrentLevel(B("Carriage"), "Hire", 1, hire.SelectedIndex);
  earning.UpdateButtonInteractivity();
  EXPECT_TRUE(earning._button->Interactable());
}

TEST_F(UpgradeButtons, TheFirstHireTurnsTheOtherButtonsOnAtOnce) {
  Open("Carriage");
  BaseUpgradeButton& hire = Button(BuildingUpgradeType::Hire);
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  ASSERT_EQ(Level("Carriage", "Hire", hire.SelectedIndex), 0);
  ASSERT_FALSE(earning._button->Interactable());
  // Nothing asks the earning button to update here, unlike in the test above; the hire click
  // itself has to do it.
  hire.OnButtonClick();  // free: the money does not change, no frame runs
  ASSERT_EQ(Level("Carriage", "Hire", hire.SelectedIndex), 1);
  EXPECT_TRUE(earning._button->Interactable()) << "the panel reflects the new hire at once";
}

TEST_F(UpgradeButtons, AHireAnnouncesTheBuildingsTotalHireCountOverItsLayers) {
  Open("Carriage");
  BaseUpgradeButton& hire = Button(BuildingUpgradeType::Hire);
  std::vector<int> announced;
  auto sub = BaseUpgradeButton::OnUpgrade->Add(
      [&](UpgradeableBuilding*, BuildingUpgradeType, int count) { announced.push_back(count); });
  hire.IncreaseLevel(1);
  // The new layer counts its own levels from 0, so the next hire is level 1 there but the second
  // hire of the building.
  hire.OnLayerChange(1);
  hire.IncreaseLevel(1);
  EXPECT_EQ(announced, (std::vector<int>{1, 2})) << "the second layer's first hire is the building's second";
  EXPECT_EQ(Game().GetInt("CarriageCarriageHire_TotalHireCount", 0), 2);
  EXPECT_EQ(Level("Carriage", "Hire", 1), 1);
  BaseUpgradeButton::OnUpgrade->Remove(sub);
}

TEST_F(UpgradeButtons, AGemPricedButtonIsOnWhenTheGemsCoverItsPrice) {
  // Opened without money, so a button that turns on can only be counting gems.
  Open("House_1", 0);
  BaseUpgradeButton& speed = Button(BuildingUpgradeType::Speed);
  speed._paymentType = PaymentType::Gem;
  const double price = speed.GetCost();
  ASSERT_GT(price, 0);
  // One gem short of the price first, then exactly the price: an equal balance is enough.
  InventoryController::Instance()->AddGem(static_cast<int>(price) - 1 - Gems());
  speed.UpdateButtonInteractivity();
  EXPECT_FALSE(speed._button->Interactable());
  InventoryController::Instance()->AddGem(1);
  speed.UpdateButtonInteractivity();
  EXPECT_TRUE(speed._button->Interactable()) << "gems, not money, pay it";
  // The gem button is judged by its own gem cost, not by the price of the main button.
  EXPECT_EQ(speed._gemButton->Interactable(), Gems() >= speed._gemCost);
}

TEST_F(UpgradeButtons, HoldingBuysAfterSixTenthsThenEveryTenthWhileAffordable) {
  Open("House_1");
  BaseUpgradeButton& earning = Button(BuildingUpgradeType::Earning);
  // Past the row's free levels, so that every level held for costs money.
  BuildingManager::SetCurrentLevel(B("House_1"), "Earning", 3, -1);
  earning.RefreshUI();
  ASSERT_GT(earning.GetCost(), 0);
  auto* hold = earning._button->Owner().GetComponent<UpgradeButtonBehaviour>();
  ASSERT_NE(hold, nullptr);
  const auto& sounds = w_.Engine().Device().Audio().Entries();
  // Counts the log afresh on each call. An entry naming Button1 as both clip and source counts
  // once.
  const auto button1 = [&] {
    int n = 0;
    for (std::size_t i = sounds.First(); i < sounds.Total(); ++i)
      if (sounds.At(i).clip == "Button1" || sounds.At(i).source == "Button1") ++n;
    return n;
  };
  const int soundsBefore = button1();
  const eng::PointerEvent press{};
  // Frames of a hundredth of a second, so that 0.59, 0.6 and 0.7 s are frame ends.
  constexpr float kStep = 0.01f;
  hold->OnPointerDown(press);
  w_.Frames(59, kStep);
  EXPECT_EQ(Level("House_1", "Earning"), 3) << "nothing before 0.6 s";
  EXPECT_EQ(button1(), soundsBefore);
  // Price and balance are taken again before each repeated level, because each purchase changes
  // both.
  double price = earning.GetCost();
  double money = Money();
  w_.Frames(1, kStep);
  EXPECT_EQ(Level("House_1", "Earning"), 4) << "the first extra level at 0.6 s";
  EXPECT_DOUBLE_EQ(Money(), money - static_cast<int>(price)) << "a held level is paid";
  EXPECT_EQ(button1(), soundsBefore + 1);
  EXPECT_TRUE(hold->IsAutoUpgrading());
  price = earning.GetCost();
  money = Money();
  w_.Frames(9, kStep);
  EXPECT_EQ(Level("House_1", "Earning"), 4) << "nothing more before 0.7 s";
  w_.Frames(1, kStep);
  EXPECT_EQ(Level("House_1", "Earning"), 5) << "the next level 0.1 s later";
  EXPECT_DOUBLE_EQ(Money(), money - static_cast<int>(price));
  EXPECT_EQ(button1(), soundsBefore + 2);
  // Twenty frames are 0.2 s, two more levels: 5 to 7.
  w_.Frames(20, kStep);
  const int held = Level("House_1", "Earning");
  EXPECT_EQ(held, 7) << "one level every 0.1 s";
  hold->OnPointerUp(press);
  w_.Seconds(1);
  EXPECT_EQ(Level("House_1", "Earning"), held) << "release stops at once";
  // Levels 4 to 7 were bought while holding, so 7 - 3 = 4 sounds.
  EXPECT_EQ(button1(), soundsBefore + held - 3) << "one sound per repeated level";
  EXPECT_FALSE(hold->IsAutoUpgrading());

  // The sixth tap of a row on an interactable button shows the tap-and-hold hint.
  const VFXManager& vfx = *VFXManager::RegisteredInstance();
  // The long hold above does not count as a tap; if it did, the fifth press here would already
  // show the hint.
  for (int i = 0; i < 5; ++i) {
    hold->OnPointerDown(press);
    hold->OnPointerUp(press);
  }
  EXPECT_FALSE(vfx.IsTapAndHoldShown());
  hold->OnPointerDown(press);
  hold->OnPointerUp(press);
  EXPECT_TRUE(vfx.IsTapAndHoldShown());

  // Money running short stops the repeat.
  Game().Map->GetInitialLandData()->SetMoney(0);
  hold->OnPointerDown(press);
  // Well past the 0.6 s delay, so a repeat would have had time to buy. The level also shows that
  // the six short taps bought nothing.
  w_.Seconds(2);
  EXPECT_EQ(Level("House_1", "Earning"), held);
  hold->OnPointerUp(press);
}

}  // namespace
