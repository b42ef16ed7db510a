// The building selection and the panel host: what opens a panel and what
// is ignored, the Royalhouse, closing beside a panel and handing the camera
// back, the mission targets, the head-up shortcuts, the upgrade arrows and
// the lock signs.
#include <gtest/gtest.h>

#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/localization/LocalizationLoader.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/BuildingUnlockUIHandler.h"
#include "village/buildings/House.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/panels/BuildingButtonHandler.h"
#include "village/panels/BuildingTransparentTouch.h"
#include "village/panels/BuildingUpgradableCanvas.h"

namespace {

// The tests open panels through the manager, let time pass, and then read three things: the
// selected building, whether the host is up, and the camera's zoom.
class BuildingPanels : public village_test::VillageTest {
 protected:
  void Start(bool tutorialDone = true) {
    Build([tutorialDone](GameData& game) {
      game.Tutorial->TycoonStepsCompleted = tutorialDone;
      // The village counts as running in both cases; tutorialDone only decides whether its
      // tutorial steps are behind. The arrow test switches this flag off later.
      game.Tutorial->IsTycoonActive = true;
    });
    ToVillage();
  }
  BuildingManager& Manager() { return village_->buildingManager; }
  eng::SceneObject& Host() { return panels_.host->Owner(); }
  BuildingTransparentTouch& Beside() {
    return *panels_.host->GetComponentInChildren<BuildingTransparentTouch>();
  }
  // The zoom tells whether the camera still holds a close-up: a value equal to the one taken while
  // the panel was open means that it has not let go.
  float Zoom() { return rig_->view.followCamera.ZoomOutCurrentValue(); }
  eng::SceneObject& Arrow(const char* object) {
    // For "Carriage" the path is Village/Carriage/CarriageUpgradeArrow. The result is dereferenced
    // at once, so the object has to exist.
    return *w_.Find<eng::SceneObject>(std::string("Village/") + object + "/" + object + "UpgradeArrow");
  }
};

TEST_F(BuildingPanels, AnOpeningIsIgnoredWhileTheCameraFollowsAnObject) {
  Start();
  B("House_1").UnlockBuilding();
  B("Farm").UnlockBuilding();
  // A focus object is what makes the camera follow something. While it is set, the opening changes
  // neither the selection nor the host.
  rig_->view.cameraRig.FocusObject = &B("Farm").GetTransform();
  Manager().ActivateTabHandler(B("House_1"));
  EXPECT_EQ(Manager().SelectedBuilding(), nullptr);
  EXPECT_FALSE(Host().ActiveSelf());
  // With the focus cleared, the same call as before goes through, which shows that the focus alone
  // had stopped it.
  rig_->view.cameraRig.FocusObject = {};
  Manager().ActivateTabHandler(B("House_1"));
  w_.Seconds(1);
  EXPECT_EQ(Manager().SelectedBuilding(), &B("House_1"));
  EXPECT_TRUE(Host().ActiveSelf());
  EXPECT_TRUE(panels_.host->GetActiveBuildingCanvas()->Owner().ActiveSelf());
  EXPECT_EQ(panels_.host->GetActiveBuildingCanvas()->Owner().Name(), "HousePanel");
  EXPECT_EQ(panels_.host->GetActiveUpgradeData(BuildingUpgradeType::Hire), nullptr) << "a house hires nobody";
}

TEST_F(BuildingPanels, AnOpeningIsIgnoredWhileAPopUpIsUp) {
  Start();
  B("House_1").UnlockBuilding();
  *PopUpManager::IsTransactionActive = true;
  // The flag is a static and not part of this village, so it is set only around this one call and
  // put back before the checks.
  Manager().ActivateTabHandler(B("House_1"));
  *PopUpManager::IsTransactionActive = false;
  EXPECT_EQ(Manager().SelectedBuilding(), nullptr);
  EXPECT_FALSE(Host().ActiveSelf());
}

TEST_F(BuildingPanels, AKindWithoutACloseUpEntryIsFocusedWithoutAnOffsetAtTheCurrentZoom) {
  Start();
  B("Tavern").UnlockBuilding();
  // With the list empty no kind has an entry. The opening still selects the tavern, keeps the zoom
  // read below and logs one error.
  Manager().InspectData.clear();
  // Read before the opening, as the value that the zoom has to keep.
  const float zoom = Zoom();
  Manager().OpenBuildingTab(B("Tavern"), false);
  w_.Seconds(1);
  EXPECT_EQ(Manager().SelectedBuilding(), &B("Tavern"));
  EXPECT_FLOAT_EQ(Zoom(), zoom);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 1);
}

TEST_F(BuildingPanels, TheRoyalhouseIsOnlySelectedWhileTheHostSwitchesToTheAdministration) {
  Start();
  B("Royalhouse").UnlockBuilding();
  // The manager and the host take different ways here: the manager's opening only selects the
  // Royalhouse, while the host's OpenTab below changes the game state.
  Manager().OpenBuildingTab(B("Royalhouse"), true);
  w_.Seconds(1);
  EXPECT_EQ(Manager().SelectedBuilding(), &B("Royalhouse"));
  EXPECT_FALSE(Host().ActiveSelf()) << "it has no panel to show";
  EXPECT_EQ(rig_->core.states.GetCurrentGameState(), GameStates::TYCOON);
  panels_.host->OpenTab(B("Royalhouse"));
  w_.Frames(2);
  EXPECT_EQ(rig_->core.states.GetCurrentGameState(), GameStates::ADMINISTRATIVE_VIEW);
}

TEST_F(BuildingPanels, MissionTargetsOfTheKindsAndNoneForTheRoyalhouse) {
  Start();
  EXPECT_EQ(BuildingManager::GetTargetTypeFromBuildingType(BuildingType::House), TargetType::House_1);
  EXPECT_EQ(BuildingManager::GetTargetTypeFromBuildingType(BuildingType::Tavern), TargetType::Tavern);
  // No target is an ordinary result here, given as an empty optional together with an error, so
  // callers have to check before they use it.
  EXPECT_EQ(BuildingManager::GetTargetTypeFromBuildingType(BuildingType::Royalhouse), std::nullopt);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "Building Type not found for mapping: Royalhouse"), 1);
  // A value outside the named kinds is logged by its number, so the message ends in 99 where the
  // one above ends in a name.
  EXPECT_EQ(BuildingManager::GetTargetTypeFromBuildingType(static_cast<BuildingType>(99)), std::nullopt);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "Building Type not found for mapping: 99"), 1);
}

TEST_F(BuildingPanels, TappingBesideDoesNothingDuringTheTutorial) {
  Start(false);
  B("Farm").UnlockBuilding();
  Manager().OpenBuildingTab(B("Farm"), true);
  w_.Seconds(1);
  Beside().OnClick();
  // Outside the tutorial the farm's panel closes with an animation and is still up right after the
  // click. Only after this wait does an open panel prove that the click was ignored.
  w_.Seconds(1);
  EXPECT_TRUE(Host().ActiveSelf());
}

TEST_F(BuildingPanels, ThePostsCloseAtOnceTheOthersWithTheAnimationAndTheCameraFollows) {
  Start();
  B("TradePost").UnlockBuilding();
  B("Farm").UnlockBuilding();
  Manager().OpenBuildingTab(B("TradePost"), true);
  w_.Seconds(1);
  // The close-up is measured for each building, since the later checks compare the zoom with the
  // value it had while that panel was open.
  const float closeUp = Zoom();
  Beside().OnClick();
  // No time passes between the click and this check, so a closing animation would make it fail.
  EXPECT_FALSE(Host().ActiveSelf()) << "the trade post's panel closes at once";
  w_.Frames(2);
  EXPECT_NE(Zoom(), closeUp) << "and the camera lets go at once";

  Manager().OpenBuildingTab(B("Farm"), true);
  w_.Seconds(1);
  const float farmCloseUp = Zoom();
  Beside().OnClick();
  EXPECT_TRUE(Host().ActiveSelf()) << "the farm's panel closes with its animation";
  // 0.2 seconds fall inside the closing animation. With the second below, 1.2 seconds have passed,
  // and by then the panel is gone and the camera has moved.
  w_.Seconds(0.2);
  EXPECT_FLOAT_EQ(Zoom(), farmCloseUp) << "the camera waits for the closing";
  w_.Seconds(1);
  EXPECT_FALSE(Host().ActiveSelf());
  EXPECT_NE(Zoom(), farmCloseUp);
}

TEST_F(BuildingPanels, DuringTheTutorialTheFarmsCloseUpStays) {
  Start(false);
  B("Farm").UnlockBuilding();
  Manager().OpenBuildingTab(B("Farm"), true);
  w_.Seconds(1);
  const float closeUp = Zoom();
  // The closing is asked of the manager itself, because a tap beside the panel does nothing during
  // the tutorial.
  Manager().CloseTabHandler();
  // Two seconds are more than the 1.2 after which the camera has let go of the farm once the
  // tutorial is done, so an unchanged zoom means that it stays.
  w_.Seconds(2);
  EXPECT_FLOAT_EQ(Zoom(), closeUp);
}

TEST_F(BuildingPanels, TheCarriageShortcutShowsFromTheSecondSubStepTheOthersAfterTheTutorial) {
  // This test does not use Start, because the tutorial has to stand at a chosen step before the
  // village comes up.
  Build([](GameData& game) {
    game.Tutorial->TycoonStep = 2;
    game.Tutorial->TycoonSubStep = 1;
    // House_1 is saved as unlocked, so that only the tutorial can hold its shortcut back.
    game.SetInt("HouseHouse_1Unlocked", 1);
  });
  ToVillage();
  auto& shortcuts =
      *w_.Find<eng::SceneObject>("TycoonCanvas/TycoonBuildingButtons")->GetComponent<BuildingButtonHandler>();
  // The carriage is unlocked from the beginning. Its hidden button is therefore due to the sub
  // step, which stands at 1 and has to reach 2.
  ASSERT_TRUE(B("Carriage").IsUnlocked());
  EXPECT_FALSE(shortcuts._carriageButton->Owner().ActiveSelf());
  Game().Tutorial->TycoonSubStep = 2;
  // The data is changed first and the event raised second, because the shortcuts are judged from
  // the data when the event comes.
  ITycoonTutorialManager::OnSubstepFinished->Raise();
  EXPECT_TRUE(shortcuts._carriageButton->Owner().ActiveSelf());
  EXPECT_FALSE(shortcuts._houseButton->Owner().ActiveSelf()) << "the house waits for the end of the tutorial";
  Game().Tutorial->TycoonStepsCompleted = true;
  ITycoonTutorialManager::OnStepFinished->Raise();
  EXPECT_TRUE(shortcuts._houseButton->Owner().ActiveSelf());
  EXPECT_FALSE(shortcuts._stoneyardButton->Owner().ActiveSelf()) << "the stone yard is not unlocked";

  // The other five kinds' shortcuts are there but nothing shows them; a click
  // opens its building as a tap would.
  B("Farm").UnlockBuilding();
  // The farm is unlocked and the tutorial is over by now, so the check has every reason to show a
  // shortcut, and these five stay hidden all the same.
  shortcuts.CheckAllBuildingActivations();
  for (eng::Button* other :
       {shortcuts._stoneCuttingButton.Get(), shortcuts._townHallButton.Get(),
        shortcuts._waterMillButton.Get(), shortcuts._farmButton.Get(), shortcuts._cookhouseButton.Get()}) {
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->Owner().ActiveSelf()) << other->Owner().Name();
  }
  shortcuts._farmButton->OnClick.Invoke();
  EXPECT_EQ(Manager().SelectedBuilding(), static_cast<IVillageBuilding*>(&B("Farm")));
  EXPECT_TRUE(panels_.host->_farmPanel->Owner().ActiveSelf());
}

TEST_F(BuildingPanels, TheUpgradeArrowShowsWhenMoneyCoversAFirstLayerPrice) {
  Start();
  B("House_1").UnlockBuilding();
  // In debt even a free first level is out of reach.
  Game().Map->GetInitialLandData()->SetMoney(-1000);
  // The balance goes from -1000 to -1001, still in debt.
  Game().Map->GetInitialLandData()->AddToMoney(-1);
  EXPECT_FALSE(Arrow("Carriage").ActiveSelf());
  // 1,000,000 on top of -1001 gives 998,999.
  Game().Map->GetInitialLandData()->AddToMoney(1000000);
  EXPECT_TRUE(Arrow("Carriage").ActiveSelf()) << "the carriage's hand cart can be upgraded";
  EXPECT_FALSE(Arrow("House_1").ActiveSelf()) << "a house has no layers";
  Game().Tutorial->IsTycoonActive = false;
  // The flag is off before the money changes. The arrow that was up at 998,999 goes down at
  // 999,000, so the running village counts and not only the price.
  Game().Map->GetInitialLandData()->AddToMoney(1);
  EXPECT_FALSE(Arrow("Carriage").ActiveSelf()) << "only while the village runs";
}

TEST_F(BuildingPanels, TheLockSignTurnsToTheUnlockSpriteAtDoubleScale) {
  Start();
  auto* marker = B("Tavern").GetComponentInChildren<BuildingUnlockUIHandler>(true);
  ASSERT_NE(marker, nullptr);
  marker->SetUI(false, "");
  EXPECT_EQ(marker->_lockAreaSprite->sprite, marker->_lockSprite);
  marker->SetUI(true, "");
  // The sign shows one of two sprites, chosen by the first argument; the doubled scale is checked
  // together with the unlock sprite.
  EXPECT_EQ(marker->_lockAreaSprite->sprite, marker->_unlockSprite);
  EXPECT_EQ(marker->_lockAreaSprite->GetTransform().LocalScale(), (eng::Vec3{2, 2, 2}));
  EXPECT_EQ(marker->_nameText->Text(), "Tavern");
  LocalizationLoader::SetLanguage(4);  // German
  EXPECT_EQ(marker->_nameText->Text(), B("Tavern")._buildingNameSO->Text);
  // Without this check the line above would also pass if the language had no word of its own and
  // both texts were still "Tavern".
  EXPECT_NE(marker->_nameText->Text(), "Tavern") << "the name follows the language";
  // The language is set through a static call and not on the village, so the test puts the first
  // one back itself.
  LocalizationLoader::SetLanguage(0);
}

TEST_F(BuildingPanels, EveryHouseHasItsOwnNameOnItsLockAndItsPanelInTheLanguage) {
  Start();
  // The order is that of the house numbers: entry i belongs to House_(i + 1), so "Stone House" at
  // index 2 is the name of House_3.
  const char* const english[] = {"Cottage",     "Thatched House",   "Stone House", "Timber Hall",
                                 "Guild House", "Merchant's House", "Manor"};
  for (int i = 0; i < 7; ++i) {
    const std::string object = "House_" + std::to_string(i + 1);
    // The argument true makes the search find signs that are not active as well, like the one of
    // House_2 further down.
    auto* marker = B(object.c_str()).GetComponentInChildren<BuildingUnlockUIHandler>(true);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->_nameText->Text(), english[i]) << object;
  }
  B("House_3").UnlockBuilding();
  Manager().ActivateTabHandler(B("House_3"));
  EXPECT_EQ(panels_.host->_houseNameText->Text(), "Stone House");
  LocalizationLoader::SetLanguage(4);  // German
  // The name on the panel is written by this call, so it is made again after the language has
  // changed.
  panels_.host->SetHouseName(dynamic_cast<House*>(&B("House_3")));
  EXPECT_EQ(panels_.host->_houseNameText->Text(), "Steinhaus");
  // A lock out of view takes the language's name when it comes into view.
  auto* lock = B("House_2").GetComponentInChildren<BuildingUnlockUIHandler>(true);
  // The sign has to be out of view while the language changes, otherwise the test would not reach
  // the case it is about.
  ASSERT_FALSE(lock->Owner().ActiveInHierarchy());
  lock->GetTransform().Parent()->Owner().SetActive(true);
  // The sign gets one frame after its parent is switched on before its text is read.
  w_.Frames(1);
  EXPECT_EQ(lock->_nameText->Text(), "Strohdachhaus");
  LocalizationLoader::SetLanguage(0);
}

}  // namespace
