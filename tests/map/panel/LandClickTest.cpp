// A tap on a land tile: what it opens by view, transaction and owner, the
// tiles' touchability through the map tutorials, and the own-land panel
// with its marker, background, raised bars and one-time tutorial card.
#include <gtest/gtest.h>

#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "map/landlord/LandOwner.h"
#include "map/panel/LandPanelTutorialHandler.h"
#include "presentation/hud/ResourcePanelHandler.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace {

using map_test::LandPanelsTest;

// Inactive children are searched as well, so a tile whose button object is hidden can still be
// asked.
bool Touchable(Land& tile) {
  return tile.GetComponentInChildren<eng::Button>(true)->Interactable();
}

TEST_F(LandPanelsTest, ATapOpensThePanelOnlyInTheMapViewAndOnlyOnce) {
  int focusEnds = 0;
  // Counts how often the focus tutorial's end is raised. It should happen once, with the tap that
  // really opens the panel.
  const auto focus = IMapTutorialManager::OnMapFocusTutorialEnd->Add([&] { ++focusEnds; });
  Tap(2);
  EXPECT_FALSE(Panel().IsCanvasActive()) << "the family view takes no land taps";

  InMap();
  Tap(2);
  ASSERT_TRUE(Panel().IsCanvasActive());
  EXPECT_EQ(Panel().GetSelectedLand(), &Tile(2));
  EXPECT_EQ(focusEnds, 1);
  // Neither another family's land nor the player's own land 1 may replace the selection or open
  // the castle frame while the panel is up.
  Tap(9);
  Tap(1);
  EXPECT_EQ(Panel().GetSelectedLand(), &Tile(2)) << "taps wait while the panel is open";
  EXPECT_FALSE(Castle().IsMainCastleActive());
  EXPECT_EQ(focusEnds, 1);
  // The listener refers to the local counter, so it must be removed before the test returns. A
  // later raise would otherwise write to a variable that is gone.
  IMapTutorialManager::OnMapFocusTutorialEnd->Remove(focus);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandPanelsTest, DuringATransactionOnlyAWaitingDiceActionTakesTheLand) {
  InMap();
  *PopUpManager::IsTransactionActive = true;
  Tap(2);
  EXPECT_FALSE(Panel().IsCanvasActive());
  // The action is still DEFAULT here, so the tap is dropped: it neither opens the panel nor picks
  // a target.
  EXPECT_TRUE(spin_.targets.empty()) << "no action waits";
  spin_.action = SpinActionType::RAID;
  Tap(9);
  // With a RAID waiting, the same kind of tap hands land 9 to the action instead of opening the
  // panel.
  EXPECT_EQ(spin_.targets, std::vector<int>{9});
  EXPECT_FALSE(Panel().IsCanvasActive());
  *PopUpManager::IsTransactionActive = false;
}

TEST_F(LandPanelsTest, TheTilesFollowTheMapTutorialsAndTheAttackTutorialFreesLandTwoAfterTwoSeconds) {
  InMap();
  IMapTutorialManager::OnMapTutorialStart->Raise();
  EXPECT_FALSE(Touchable(Tile(2)));
  IMapTutorialManager::OnMapTutorialEnd->Raise();
  EXPECT_TRUE(Touchable(Tile(2)));

  IMapTutorialManager::OnMapAttackTutorialStart->Raise();
  EXPECT_FALSE(Touchable(Tile(2)));
  EXPECT_FALSE(Touchable(Tile(3)));
  // 1.9 s stay just short of the two seconds and the next 0.2 s pass them. Land 3 is checked
  // alongside to show that the delay frees one tile, not all of them.
  w_.Seconds(1.9);
  EXPECT_FALSE(Touchable(Tile(2)));
  w_.Seconds(0.2);
  EXPECT_TRUE(Touchable(Tile(2)));
  EXPECT_FALSE(Touchable(Tile(3))) << "only land 2";
  IMapTutorialManager::OnMapAttackTutorialEnd->Raise();
  EXPECT_TRUE(Touchable(Tile(3)));

  for (auto* event : {&IMapTutorialManager::OnBrightwindMoveTutorialStart,
                      &IMapTutorialManager::OnBrightwindMoveTutorialEnd}) {
    // The tiles are locked again before each event. Otherwise they would still be touchable from
    // the step before and the check would prove nothing.
    IMapTutorialManager::OnMapTutorialStart->Raise();
    (*event)->Raise();
    EXPECT_TRUE(Touchable(Tile(4)));
  }
}

TEST_F(LandPanelsTest, AnOwnLandOpensItsCastleFrameWithItsBackgroundAndTheCardOncePerSave) {
  InMap();
  ResourcePanelHandler& bar = *Castle().ResourcePanelHandler.Get();
  // With the landlord removed and no rewarded landlord set, the warning marker has a reason to
  // show.
  Record(1).LandOwner = nullptr;
  Tap(1);
  EXPECT_EQ(Panel().GetSelectedLand(), &Tile(1));
  EXPECT_FALSE(Panel().IsCanvasActive()) << "selected without the selected-land panel";
  ASSERT_TRUE(Castle().IsMainCastleActive());
  EXPECT_EQ(bar._resourceCanvas->SortingOrder(), ResourcePanelHandler::kFrontSortingOrder);
  ASSERT_NE(Castle()._mainCastleBg->GetSprite(), nullptr);
  EXPECT_EQ(Castle()._mainCastleBg->GetSprite()->Name(), "LandPanelBg_Castle");
  EXPECT_TRUE(Shown(Castle()._warningObject)) << "no landlord, no rewarded landlord";

  // The marker follows the postings of the selected land.
  Record(1).hasRVLandLord = true;
  // The record alone does not update the open panel. Raising the event makes it read the record
  // again and hide the marker.
  LandOwner::OnRVLandOwnerAssigned->Raise();
  EXPECT_FALSE(Shown(Castle()._warningObject));

  eng::SceneObject& card = *Castle().PanelTutorialHandler->panelTutorial.Get();
  // 0.2 s lie before the card's 0.25 s delay and 0.3 s after it.
  w_.Seconds(0.2);
  EXPECT_FALSE(card.ActiveSelf());
  w_.Seconds(0.1);
  EXPECT_TRUE(card.ActiveSelf()) << "0.25 s after opening";
  // The save remembers the card once it has been shown, which is what keeps it away at the second
  // opening below.
  EXPECT_EQ(Game().GetInt(LandPanelTutorialHandler::kShownKey, 0), 1);

  Castle().ActivateMainCastle(false);
  EXPECT_FALSE(Castle().IsMainCastleActive());
  EXPECT_EQ(bar._resourceCanvas->SortingOrder(), ResourcePanelHandler::kBackSortingOrder);
  // The card has to be closed first, or it would still be active from the first opening and the
  // last check would fail.
  Castle().PanelTutorialHandler->CloseTutorialPanel();
  Tap(1);
  w_.Seconds(1);
  EXPECT_FALSE(card.ActiveSelf()) << "once per save";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandPanelsTest, LeavingTheMapViewShutsBothPanels) {
  InMap();
  Tap(2);
  ASSERT_TRUE(Panel().IsCanvasActive());
  ChangeState(GameStates::TREE_VIEW);
  EXPECT_FALSE(Panel().IsCanvasActive());
  // A tap opens panels in the map view alone, so the test returns there before trying the castle
  // frame.
  InMap();
  Tap(1);
  ASSERT_TRUE(Castle().IsMainCastleActive());
  ChangeState(GameStates::TREE_VIEW);
  EXPECT_FALSE(Castle().IsMainCastleActive());
  // Leaving the view must also lower the resource bar again, as closing the frame directly does.
  EXPECT_EQ(Castle().ResourcePanelHandler->_resourceCanvas->SortingOrder(),
            ResourcePanelHandler::kBackSortingOrder);
}

TEST_F(LandPanelsTest, WithTheOtherLayoutAnOwnLandOpensTheSelectedLandPanel) {
  InMap();
  GlobalVariables::RemoteConfig.Get()->DefaultControlTest = 0;
  Tap(1);
  EXPECT_TRUE(Panel().IsCanvasActive());
  EXPECT_FALSE(Castle().IsMainCastleActive());
  // The setting is reached through a global, so the value is put back for the tests that follow.
  // The checks above do not end the test when they fail, so this line is still reached.
  GlobalVariables::RemoteConfig.Get()->DefaultControlTest = 1;
}

TEST_F(LandPanelsTest, TheOwnLandPanelReportsAMissingLandBackgroundSelectionAndCard) {
  Castle().InitPanel(nullptr);
  Castle().InitInfoControllerUI(nullptr);
  // Both calls report the same text, which names InitPanel, hence the count of 2.
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "InitPanel was called with a null land."), 2);
  // The value 9 matches no background in the layout, and the message prints the type as its
  // number.
  Record(1).LandType = static_cast<LandType>(9);
  Castle().InitPanel(&Tile(1));
  EXPECT_EQ(w_.Logs().Count(
                eng::LogLevel::Error,
                "No background sprite found for LandType: 9. Please define it in the LandPanelHandler."),
            1)
      << w_.Logs().Dump();
  // The image is left empty instead of showing a background that belongs to another type.
  EXPECT_EQ(Castle()._mainCastleBg->GetSprite(), nullptr);

  Panel().SetSelectedLand(nullptr);
  // The panel listens to the event even with nothing selected, and must report that instead of
  // reading a null land.
  LandOwner::OnLandOwnerAssigned->Raise();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "OnLandOwnerAssigned called with a null selected land."),
            1);
  // A bare component has no card assigned. The frame that follows gives it the chance to notice
  // and report this once.
  Tile(1).Owner().OwnerScene().CreateObject("Card").AddComponent<LandPanelTutorialHandler>();
  w_.Frames(1);
  EXPECT_EQ(
      w_.Logs().Count(eng::LogLevel::Error, "The '_panelTutorial' field is not assigned in the Inspector!"),
      1);
}

}  // namespace
