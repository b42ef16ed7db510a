// The layer rows of the carriage depot's and the town hall's panels and the
// stone cutting's tabs: choosing a layer, its title, capacity labels,
// marker, icons and lock overlay, the rewarded hire button's visibility,
// and reopening on the layer or tab used last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/IHireCartCaps.h"
#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "presentation/localization/TextManager.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/panels/LayeredSelection.h"
#include "village/panels/PrestigeLockHandler.h"
#include "village/panels/StoneCutTabHandler.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

namespace {

// The name of the sprite repeats the request: the vehicle if there is one, else the number of the
// target. The stone cutting test reads "HandCart" from a button this way.
struct IconMissions : village_test::FakeMissions {
  eng::AssetRef<eng::Sprite> GetMissionIcon(TargetType target, const std::string& vehicle) override {
    return std::make_shared<eng::Sprite>(vehicle.empty() ? std::to_string(static_cast<int>(target))
                                                         : vehicle);
  }
};

// Caps that the test sets per rewarded object.
struct FakeCaps : IHireCartCaps {
  // Null means that nothing is capped, since the address of an object never equals it. Only one
  // object can be capped at a time.
  const eng::SceneObject* capped = nullptr;
  bool IsCapped(const eng::SceneObject& o) const override { return &o == capped; }
};

// Makes a text of its own for each call, so the words that Start hands out do not share an object.
std::shared_ptr<TextSO> Word(const char* text) {
  auto word = std::make_shared<TextSO>();
  word->Text = text;
  return word;
}

// Open and Close stand for a player's visits to a panel. What a layer row remembers between them
// is its SavedIndex, while the manager's SelectedIndex is shared by the buildings and is set anew
// by each opening.
class LayerRows : public village_test::VillageTest {
 protected:
  // Both fakes are members registered by address, so they are taken back before the fixture goes
  // away. The prestige level is global and some tests raise it, so it returns to 1 for the next
  // test.
  void TearDown() override {
    IMissionManager::Unregister(&icons_);
    IHireCartCaps::Unregister(&caps_);
    *GlobalVariables::PrestigeLevel = 1;
    VillageTest::TearDown();
  }
  void Start(bool tutorialDone = true) {
    Build([tutorialDone](GameData& game) { game.Tutorial->TycoonStepsCompleted = tutorialDone; });
    IMissionManager::Register(&icons_);
    IHireCartCaps::Register(&caps_);
    // The words are put in place before the village comes up. The titles that the tests expect,
    // such as "Barrow Cart", are these and not the game's own texts.
    TextManager& words = rig_->view.texts;
    words.Cart = Word("Cart");
    words.CoveredCart = Word("Covered Cart");
    words.BarrowCart = Word("Barrow Cart");
    words.Farmer = Word("Farmer");
    ToVillage();
  }
  // Unlocks the building on every call, also when it is opened a second time, and then waits a
  // second for the panel to come up.
  void Open(const char* object) {
    B(object).UnlockBuilding();
    Manager().ActivateTabHandler(B(object));
    w_.Seconds(1);
  }
  void Close() {
    // Switches the host off directly, without the closing animation or the camera's way back, so
    // one frame is enough.
    panels_.host->Owner().SetActive(false);
    w_.Frames(1);
  }
  BuildingManager& Manager() { return village_->buildingManager; }
  LayeredSelection& Carriage() { return *Manager().CarriageSelection; }
  LayeredSelection& TownHall() { return *Manager().TownHallSelection; }
  PrestigeLockHandler& Lock(LayeredSelection& s) { return *s.PrestigeLockHandler; }
  bool LockShown(LayeredSelection& s) { return Lock(s)._prestigeLockObject->ActiveSelf(); }
  bool RewardedShown(LayeredSelection& s, int i) {
    // The at() throws on an index beyond the list, so a wrong index in a test fails instead of
    // reading past the end.
    return s.RewardedObjects.at(static_cast<std::size_t>(i))->ActiveSelf();
  }

  IconMissions icons_;
  FakeCaps caps_;
};

TEST_F(LayerRows, ChoosingALayerHandsItToTheButtonsAndNamesAndMarksIt) {
  Start();
  Open("Carriage");
  LayeredSelection& s = Carriage();
  EXPECT_EQ(Manager().SelectedIndex, 0) << "the first opening shows the first layer";
  EXPECT_EQ(s._titleText->Text(), "Cart");

  s.OnButtonClick(1);
  EXPECT_EQ(Manager().SelectedIndex, 1);
  EXPECT_EQ(s.SavedIndex, 1);
  // The three buttons each keep an index of their own, and all of them have to follow the row. One
  // left behind would act on the layer chosen before.
  for (BaseUpgradeButton* b : std::initializer_list<BaseUpgradeButton*>{
           s.UpgradeWorker.Get(), s.UpgradeEarning.Get(), s.UpgradeSpeed.Get()})
    EXPECT_EQ(b->SelectedIndex, 1);
  EXPECT_EQ(s._titleText->Text(), "Barrow Cart");
  // Layer 1 has its tile at child 3 of the row, and the marker takes over the tile's x position.
  EXPECT_FLOAT_EQ(s.SelectionTransform->Position().x, s.GetTransform().GetChild(3)->Position().x);
  // Children 2 and 3 have to stand apart, otherwise the check above could not tell which of them
  // is marked.
  EXPECT_NE(s.GetTransform().GetChild(3)->Position().x, s.GetTransform().GetChild(2)->Position().x);
  EXPECT_EQ(s.UpgradeWorker->_iconImage->GetSprite(), s.VehicleIcons()[1]);
  EXPECT_EQ(s.UpgradeSpeed->_icon->GetSprite(), s.VehicleIcons()[1]);
  EXPECT_EQ(s.VehicleIcons()[1]->Name(), "VehicleBarrowCart");

  // A negative index changes nothing.
  s.OnButtonClick(-1);
  EXPECT_EQ(Manager().SelectedIndex, 1);
  EXPECT_EQ(s.SavedIndex, 1);

  // Reopened, the panel shows the layer chosen last.
  Close();
  // Another building is opened in between, so the index 1 found afterwards has to come from what
  // the carriage row saved and not from a manager that was left unchanged.
  Open("Farm");
  Close();
  Open("Carriage");
  EXPECT_EQ(Manager().SelectedIndex, 1);
  EXPECT_EQ(s.UpgradeWorker->SelectedIndex, 1);
  EXPECT_EQ(s._titleText->Text(), "Barrow Cart");
  EXPECT_FLOAT_EQ(s.SelectionTransform->Position().x, s.GetTransform().GetChild(3)->Position().x);
}

TEST_F(LayerRows, LayerNamesShowTheirMoverWordOrThemselvesWithoutUnderscores) {
  Start();
  // A reference to the building's own list, so the names written below are the ones the row reads
  // when a layer is chosen.
  std::vector<LayerData>& layers = B("Carriage").LayerNames;
  struct Case {
    const char* name;
    const char* shown;
  };
  // The first two names lead to a word set in Start. The third has none, so its own name is shown
  // with each underscore taken out and no space put in: "_Advanced_Wagon" becomes "AdvancedWagon".
  const Case cases[] = {
      {"Horse_Cart", "Covered Cart"}, {"_HandCart", "Cart"}, {"_Advanced_Wagon", "AdvancedWagon"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) layers[i].Name = cases[i].name;
  Open("Carriage");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Carriage().OnButtonClick(static_cast<int>(i));
    EXPECT_EQ(Carriage()._titleText->Text(), cases[i].shown) << cases[i].name;
  }
  // A layer beyond the building's leaves the title as it was.
  layers.resize(2);
  // Two layers are left, with the indexes 0 and 1, so 4 is beyond them. The title still shows the
  // last name from the loop.
  Carriage().OnButtonClick(4);
  EXPECT_EQ(Carriage()._titleText->Text(), "AdvancedWagon");
}

TEST_F(LayerRows, TheCapacityLabelsShowEachLayersBaseCapacityOnceAtStart) {
  Start();
  DataManager& data = rig_->core.data;
  // The capacities are set before the first opening, because the labels are not written again
  // after that.
  data.GetUpgradeData(BuildingUpgradeType::Capacity, "Carriage_HandCart")->baseValue = 2.5;
  data.GetUpgradeData(BuildingUpgradeType::Capacity, "Carriage_BarrowCart")->baseValue = 7.4;
  Open("Carriage");
  // The labels show whole tons: 7.4 becomes 7, and 2.5 becomes 3, so a half goes up and not to the
  // even number.
  EXPECT_EQ(Carriage()._tonTextList[0]->Text(), "3 TON");
  EXPECT_EQ(Carriage()._tonTextList[1]->Text(), "7 TON");
  data.GetUpgradeData(BuildingUpgradeType::Capacity, "Carriage_BarrowCart")->baseValue = 40;
  Close();
  Open("Carriage");
  // The base value is 40 by now, and even a new opening keeps the label from the start.
  EXPECT_EQ(Carriage()._tonTextList[1]->Text(), "7 TON") << "written once";
}

TEST_F(LayerRows, TheLockTellsTheBuildingThatUnlocksALayerOrThePrestigeLevel) {
  Start();
  Open("TownHall");
  LayeredSelection& s = TownHall();
  const int woodCutter = 3;
  ASSERT_TRUE(B("TownHall").LayerNames.at(woodCutter).HasBuildingCondition);
  *GlobalVariables::PrestigeLevel = 5;
  // Prestige level 5 is well above the 2 that this layer asks for, so only the locked sawmill can
  // hold it back. The lock names the building first and still shows the level beside it.
  s.OnButtonClick(woodCutter);
  ASSERT_TRUE(LockShown(s));
  EXPECT_EQ(Lock(s)._prestigeLockText->Text(), "Unlocked by the Sawmill");
  EXPECT_EQ(Lock(s)._prestigeLevelText->Text(), "2");
  EXPECT_EQ(Lock(s)._prestigeVehicleImage->GetSprite(), s.VehicleIcons()[woodCutter]);

  // Now the building's condition is met and the level of 1 is too low, so the same lock changes
  // its text to the prestige level.
  B("Sawmill").UnlockBuilding();
  *GlobalVariables::PrestigeLevel = 1;
  // The lock is judged when a layer is chosen, so each change of the conditions is followed by
  // choosing the layer again.
  s.OnButtonClick(woodCutter);
  ASSERT_TRUE(LockShown(s));
  EXPECT_EQ(Lock(s)._prestigeLockText->Text(), "Unlocks at prestige level");
  EXPECT_EQ(Lock(s)._prestigeLevelText->Text(), "2");
  *GlobalVariables::PrestigeLevel = 2;
  s.OnButtonClick(woodCutter);
  // Level 2 meets the required 2, so the limit is inclusive.
  EXPECT_FALSE(LockShown(s));
  s.OnButtonClick(1);
  EXPECT_FALSE(LockShown(s));
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();
}

TEST_F(LayerRows, ALayerBeyondTheBuildingsOrItsIconsIsNeverReadOutOfRange) {
  Start();
  Open("TownHall");
  LayeredSelection& s = TownHall();
  // The lock is brought up first, so that the hiding checked below is a real change.
  s.OnButtonClick(3);
  ASSERT_TRUE(LockShown(s));
  // Beyond the building's layers: no lock, reported.
  Lock(s).ActivatePrestigeLock(7);
  EXPECT_FALSE(LockShown(s));
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "has no layer 7"), 1);
  // Within the layers but beyond the icons: the lock as usual, without an image.
  s.vehicleIcons.resize(2);
  s.OnButtonClick(3);
  EXPECT_TRUE(LockShown(s));
  // The icon set when this layer was first chosen is cleared and does not stay on the lock.
  EXPECT_EQ(Lock(s)._prestigeVehicleImage->GetSprite(), nullptr);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "no icon for layer 3"), 1);
  // A negative index hides it.
  Lock(s).ActivatePrestigeLock(-1);
  EXPECT_FALSE(LockShown(s));
}

TEST_F(LayerRows, TheRewardedHireShowsOnlyAfterTheTutorialUncappedAndWhileTheHireIsNotFull) {
  Start();
  Open("Carriage");
  LayeredSelection& s = Carriage();
  EXPECT_TRUE(RewardedShown(s, 0));
  s.OnButtonClick(1);
  EXPECT_FALSE(RewardedShown(s, 0)) << "only the chosen layer's";
  EXPECT_TRUE(RewardedShown(s, 1));

  // The cap is looked up when a layer is chosen, which is why the same layer is chosen again after
  // it is set.
  caps_.capped = s.RewardedObjects[1].Get();
  s.OnButtonClick(1);
  EXPECT_FALSE(RewardedShown(s, 1));
  caps_.capped = nullptr;

  // Buying the last hire level hides it at once.
  UpgradeHireWorker& hire = *s.UpgradeWorker;
  s.OnButtonClick(1);
  // The level is stored one below the limit for layer 1, so that a single purchase reaches it.
  BuildingManager::SetCurrentLevel(B("Carriage"), "Hire", hire._levelLimit - 1, 1);
  // The level was written past the button, so the button has to read it again before it is used.
  hire.RefreshUI();
  ASSERT_TRUE(RewardedShown(s, 1));
  // The step from limit - 1 to the limit hides the rewarded hire without the layer being chosen
  // again.
  hire.IncreaseLevel(1);
  EXPECT_FALSE(RewardedShown(s, 1));
}

TEST_F(LayerRows, TheRewardedHireNeverShowsDuringTheVillageTutorial) {
  Start(false);
  Open("Carriage");
  // Both layers are chosen in turn. Each would show its rewarded hire after the tutorial, as the
  // test above shows for the same two.
  for (int i = 0; i < 2; ++i) {
    Carriage().OnButtonClick(i);
    EXPECT_FALSE(RewardedShown(Carriage(), i));
  }
}

TEST_F(LayerRows, TheStoneCuttingReopensOnItsLastTabAndItsLastCarHireHidesTheRewardedHire) {
  Start();
  Open("StoneCutting");
  StoneCutTabHandler& tabs = *Manager().StoneCutSelection;
  EXPECT_EQ(tabs.SavedIndex, 0);
  EXPECT_TRUE(tabs._buildingTab->ActiveSelf());
  EXPECT_FALSE(tabs._carTab->ActiveSelf());
  // -1 means no layer at all. It has to differ from 0, which is the car's layer on the other tab.
  EXPECT_EQ(Manager().SelectedIndex, -1) << "the building tab acts on the building itself";

  tabs.OnCarTab(tabs.CarTabIndex);
  // Two different indexes are in play: SavedIndex 1 is the tab, while the manager's SelectedIndex
  // 0 below is the layer that the car tab acts on.
  EXPECT_EQ(tabs.SavedIndex, 1);
  EXPECT_TRUE(tabs._carTab->ActiveSelf());
  EXPECT_FALSE(tabs._buildingTab->ActiveSelf());
  EXPECT_EQ(Manager().SelectedIndex, 0);
  EXPECT_EQ(tabs._carHireUpgrade->SelectedIndex, 0);
  EXPECT_EQ(tabs._buildingSpeedUpgrade->SelectedIndex, 0);
  Close();
  // A visit to a house between the two openings shows that the tab is remembered by the stone
  // cutting itself.
  Open("House_1");
  Close();
  Open("StoneCutting");
  EXPECT_TRUE(tabs._carTab->ActiveSelf());
  EXPECT_EQ(Manager().SelectedIndex, 0);
  ASSERT_TRUE(tabs._carSpeedUpgrade->_icon->GetSprite());
  EXPECT_EQ(tabs._carSpeedUpgrade->_icon->GetSprite()->Name(), "HandCart");

  // The car's hire is saved under its own key; its last level hides the rewarded hire.
  UpgradeHireWorker& hire = *tabs._carHireUpgrade;
  // With index 0 the key carries "StoneCutting_Car" between the building and "Hire", which keeps
  // the car's hire level apart from levels of the building itself.
  EXPECT_EQ(BuildingManager::GetBuildingDataKey(B("StoneCutting"), "Hire", hire.SelectedIndex),
            "StoneCutting_StoneCutting_Car_Hire");
  ASSERT_TRUE(tabs._carHireUpgradeRewarded->ActiveSelf());
  // The level is stored for layer 0, the car's, one below the limit, so the next purchase is the
  // last one.
  BuildingManager::SetCurrentLevel(B("StoneCutting"), "Hire", hire._levelLimit - 1, 0);
  hire.IncreaseLevel(1);
  EXPECT_FALSE(tabs._carHireUpgradeRewarded->ActiveSelf());

  tabs.OnBuildingTab(tabs.BuildingTabIndex);
  EXPECT_EQ(tabs.SavedIndex, 0);
  // Going back to the building tab also takes the layer back to -1, so the buttons act on the
  // building again.
  EXPECT_EQ(Manager().SelectedIndex, -1);
  EXPECT_TRUE(tabs._buildingTab->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(LayerRows, DamagedLayerRowsAndTabsAreReportedAndThePanelsStillOpen) {
  Start();
  const std::filesystem::path file = w_.DataDir() / "Panels.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is read. Its damage is of several kinds: a missing list of layers, a layer without
  // an icon, a number where a name belongs, a tab on the farm, and a word where the tab's index
  // belongs.
  std::ofstream(file) << R"({"panels": [
    {"type": "Carriage", "layered": true, "buttons": [{"kind": "Hire", "layered": true}]},
    {"type": "TownHall", "layered": true, "buttons": [{"kind": "Hire", "layered": true}],
     "layers": [{"rewarded": "HireWorker_Farmer"}, {"icon": "WorkerRancher", "rewarded": 7}]},
    {"type": "Farm", "buttons": [{"kind": "Earning", "tab": "car"}]},
    {"type": "StoneCutting", "buttons": [{"kind": "Hire", "tab": "car", "layered": true}],
     "tabs": {"car": {"index": "first"}}}
  ]})";
  // The rows are read again from the damaged file, over the village that Start has already brought
  // up.
  const BuildingPanelObjects panels = BuildBuildingPanels(*w_.Engine().Scenes().LoadedScenes().front(),
                                                          *village_, rig_->view.canvases.tycoon, file);
  const auto& logs = w_.Logs();
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "\"Carriage.layers\" cannot be read"), 1) << logs.Dump();
  // The messages carry the path to the entry, with the layer's position counted from 0, so
  // layers[0] is the farmer without an icon and layers[1] the one whose rewarded object is a 7.
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "\"TownHall.layers[0].icon\" cannot be read"), 1) << logs.Dump();
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "\"TownHall.layers[1].rewarded\" cannot be read"), 1)
      << logs.Dump();
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "only the stone cutting's panel has tabs"), 1) << logs.Dump();
  EXPECT_EQ(logs.Count(eng::LogLevel::Error, "\"StoneCutting.tabs.car.index\" cannot be read"), 1)
      << logs.Dump();
  // The town hall's first layer lacks its icon but names its rewarded object, so that one is kept.
  // The second layer's 7 is no name and adds nothing.
  EXPECT_EQ(panels.hireCarts.size(), 1u) << "only the farmer's rewarded hire is whole";
  EXPECT_EQ(Manager().StoneCutSelection->CarTabIndex, 0) << "the tab keeps its default";

  // The panels open and their rows are chosen without reading past a list.
  B("Carriage").UnlockBuilding();
  Manager().OpenBuildingTab(B("Carriage"), false);
  // The file lists no layers for the carriage, yet layer 2 gets its title, because the title comes
  // from the building's layer names and not from the row in the file.
  Carriage().OnButtonClick(2);
  EXPECT_EQ(Carriage()._titleText->Text(), "Covered Cart");
  B("TownHall").UnlockBuilding();
  Manager().OpenBuildingTab(B("TownHall"), false);
  // Layer 1 is the entry whose rewarded object could not be read. Choosing it still works, and it
  // has no lock to show.
  TownHall().OnButtonClick(1);
  EXPECT_FALSE(LockShown(TownHall()));
}

}  // namespace
