// The milestone panels of the map's game scene on a new game with the shipped
// panels: which conquest opens which panel at which stage and A/B group,
// each panel once per save, the hold on automatic events from the opening to
// the completion (and a second beyond for the camera moves), the camera's
// flight to the stage button and the last-land news to the map tutorials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/neighbours/IMapAreaController.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/TutorialData.h"
#include "core/state/RemoteConfig.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/milestones/LandTakenInfoPanelHandler.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "presentation/camera/CameraFollow.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParentController.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

// A plain object and not a component, so no scene manages its life; the fixture registers and
// unregisters it itself.
class HeardLastLand : public IMapTutorialManager {
 public:
  int lastLand = 0;
  void OnLastLandConquer() override { ++lastLand; }
};

class LandTakenInfoPanelsTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    IMapTutorialManager::Register(&tutorials_);
    // Counting the signal tells a second opening apart from a panel that is merely still on show.
    ILandTakenInfoPanelHandler::LandInfoActivated->Add([this] { ++opened_; });
    ChangeState(GameStates::MAP_VIEW);
  }
  // tutorials_ is a member of this fixture and is destroyed before the world in the base class, so
  // its pointer must be withdrawn while both still exist.
  void TearDown() override { IMapTutorialManager::Unregister(&tutorials_); }

  LandTakenInfoPanelHandler& Panels() { return *map_->panels.attack._landTakenInfoPanelHandler.Get(); }
  TutorialData& Flags() { return *Game().Tutorial; }
  // ActiveInHierarchy also asks the parents: a panel that is switched on under an inactive parent
  // does not count as shown.
  bool Shown(const eng::Ref<eng::SceneObject>& panel) { return panel.Get() && panel->ActiveInHierarchy(); }
  // The hold is one static flag, not a value of the handler, so it outlasts a panel that is
  // switched off directly.
  bool Held() { return PopUpManager::IsTransactionActive; }
  // No milestone panel shown yet.
  void ClearFlags() {
    // With these flags set a panel would not open again, so the table test clears them before each
    // row.
    for (bool* flag : {&Flags().Land8InfoCompleted, &Flags().Land14InfoCompleted, &Flags().FirstStageAB1,
                       &Flags().Land31InfoCompleted, &Flags().Land60InfoCompleted})
      *flag = false;
  }
  // The player takes the land and answers the conquest, as the success card does.
  void Conquer(int id) {
    // The owner is written first because the handler opens panels just for lands that belong to
    // the player at the time of the call.
    Own(id, KingdomFamily::DERADUR);
    Panels().OnLandOwnerChanged(id);
  }
  void SetGroup(int group) { GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = group; }
  CameraParentController& Rig() { return *CameraManager::Instance()->CameraParentController.Get(); }

  HeardLastLand tutorials_;
  int opened_ = 0;
};

TEST_F(LandTakenInfoPanelsTest, EachMilestoneLandOpensItsPanelOnlyOnItsStage) {
  struct Case {
    int land;
    LandLevel level;
    int group;
    // A pointer to member names the panel without needing the handler, which exists only once the
    // scene is built; Panels().*c.panel resolves it.
    eng::Ref<eng::SceneObject> LandTakenInfoPanelHandler::*panel;  // null: nothing shows
  };
  using H = LandTakenInfoPanelHandler;
  // The rows without a panel change one condition of a row that has one, or name a land without a
  // milestone. Land 8 opens at Level1 but not at Level2, and land 60 at Level3 opens in group 0
  // but not in group 2.
  const std::vector<Case> cases{
      {8, LandLevel::Level1, 0, &H::Land8Info},      {14, LandLevel::Level1, 0, &H::Land14Info},
      {16, LandLevel::Level1, 0, &H::FirstStageAB1}, {31, LandLevel::Level2, 0, &H::Land31Info},
      {60, LandLevel::Level3, 0, &H::Land60Info},    {8, LandLevel::Level2, 0, nullptr},
      {31, LandLevel::Level1, 0, nullptr},           {60, LandLevel::Level3, 2, nullptr},
      {38, LandLevel::Level2, 0, nullptr},           {9, LandLevel::Level1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "land " << c.land << " stage " << static_cast<int>(c.level)
                                    << " group " << c.group);
    ClearFlags();
    SetGroup(c.group);
    Map().SetCurrentLandLevel(c.level);
    opened_ = 0;
    Conquer(c.land);
    EXPECT_EQ(opened_, c.panel ? 1 : 0);
    EXPECT_EQ(Held(), c.panel != nullptr);
    if (c.panel) {
      // The panel is switched off directly instead of being completed, so the completion's own
      // effects, such as the camera flight, stay out of this test.
      EXPECT_TRUE(Shown(Panels().*c.panel));
      (Panels().*c.panel)->SetActive(false);
    }
    // No completion has released the hold, so it is cleared by hand. Otherwise it would carry over
    // into the rows that expect no hold.
    PopUpManager::IsTransactionActive = false;
  }
  // A land that is not the player's opens nothing.
  ClearFlags();
  // The same land, stage and group as the first row, so the owner is the one difference.
  Map().SetCurrentLandLevel(LandLevel::Level1);
  Own(8, KingdomFamily::IRONVALE);
  opened_ = 0;
  Panels().OnLandOwnerChanged(8);
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(Faults(), 0);
}

TEST_F(LandTakenInfoPanelsTest, ThePanelOpensOnceItsFlagIsSetAsItOpens) {
  Conquer(8);
  EXPECT_TRUE(Flags().Land8InfoCompleted) << "saved as it opens";
  // The conquest pop-up's close reaches the handler a second time: nothing more.
  LandTakenRewardHandler::LandTakenPopUpClosed->Raise(8);
  // The count matters here: the panel is still on show, so its visibility could not reveal a
  // second opening.
  EXPECT_EQ(opened_, 1);
  Panels().CompleteLand8Info();
  EXPECT_FALSE(Shown(Panels().Land8Info));
  EXPECT_FALSE(Held());
  // The panel is closed and the hold released by now, which leaves the saved flag as what keeps it
  // shut.
  Conquer(8);
  EXPECT_EQ(opened_, 1) << "never again";
  // Land 16 opens the first-stage panel under its own flag.
  Conquer(16);
  EXPECT_TRUE(Flags().FirstStageAB1);
  EXPECT_TRUE(Shown(Panels().FirstStageAB1));
}

// The hold is a flag and not a count of open panels. Completing the first panel clears it although
// the second is still on show.
TEST_F(LandTakenInfoPanelsTest, TwoPanelsInARowShareTheOneHold) {
  Conquer(8);
  Conquer(14);
  EXPECT_TRUE(Shown(Panels().Land8Info));
  EXPECT_TRUE(Shown(Panels().Land14Info));
  Panels().CompleteLand8Info();
  EXPECT_FALSE(Held()) << "the first completion ends the hold";
  EXPECT_TRUE(Shown(Panels().Land14Info));
}

TEST_F(LandTakenInfoPanelsTest, TheFirstStagePanelFliesTheCameraToTheStageButtonAndHoldsOneSecondMore) {
  Conquer(16);
  ASSERT_TRUE(Held());
  eng::SceneObject* focus = IMapAreaController::Current()->GetActiveFocusButton();
  ASSERT_NE(focus, nullptr);
  // Kept for comparison, because the flight should change x and z and leave the rig's height
  // alone.
  const float height = Rig().GetTransform().Position().y;
  // The panel's own button completes it.
  eng::Button* ok = Panels().FirstStageAB1->GetComponentInChildren<eng::Button>();
  ASSERT_NE(ok, nullptr);
  ok->OnClick.Invoke();
  EXPECT_FALSE(Shown(Panels().FirstStageAB1));
  EXPECT_FLOAT_EQ(CameraManager::Instance()->CameraFollow->ZoomOutCurrentValue(), 0.3f);
  // 0.6 seconds is long enough for the flight to end and still short of the one second that the
  // hold lasts. The 0.5 added below makes 1.1, just past it.
  w_.Seconds(0.6);
  const eng::Vec3 target = focus->GetTransform().Position();
  const eng::Vec3 rig = Rig().GetTransform().Position();
  EXPECT_NEAR(rig.x, target.x + 5, 0.01);
  EXPECT_NEAR(rig.z, target.z + 5, 0.01);
  EXPECT_NEAR(rig.y, height, 0.01);
  EXPECT_TRUE(Held()) << "until a second after the completion";
  w_.Seconds(0.5);
  EXPECT_FALSE(Held());
}

TEST_F(LandTakenInfoPanelsTest, InGroupTwoClaimingLand38sRewardFliesTheCameraWithTheStageZoom) {
  SetGroup(2);
  Map().SetCurrentLandLevel(LandLevel::Level2);
  // Starts away from 0.3, so that the value read below must come from the claimed reward.
  CameraManager::Instance()->CameraFollow->Zoom(0.8f);
  LandTakenButtonHandler::onRewardClaimed->Raise(38);
  EXPECT_FLOAT_EQ(CameraManager::Instance()->CameraFollow->ZoomOutCurrentValue(), 0.3f);
  w_.Seconds(0.6);
  const eng::Vec3 target = IMapAreaController::Current()->GetActiveFocusButton()->GetTransform().Position();
  EXPECT_NEAR(Rig().GetTransform().Position().x, target.x + 5, 0.01);
  EXPECT_NEAR(Rig().GetTransform().Position().z, target.z + 5, 0.01);
  // Other lands and other groups: no flight.
  SetGroup(0);
  // One check at the end covers both refusals. Land 38 is claimed in group 0 and land 16 in group
  // 2, so each meets one of the two conditions, and either flight would have moved the zoom off
  // 0.8.
  CameraManager::Instance()->CameraFollow->Zoom(0.8f);
  LandTakenButtonHandler::onRewardClaimed->Raise(38);
  SetGroup(2);
  LandTakenButtonHandler::onRewardClaimed->Raise(16);
  EXPECT_FLOAT_EQ(CameraManager::Instance()->CameraFollow->ZoomOutCurrentValue(), 0.8f);
}

TEST_F(LandTakenInfoPanelsTest, TheLastLandsPanelTellsTheMapTutorialsAndLand38sKeepsTheZoom) {
  Map().SetCurrentLandLevel(LandLevel::Level3);
  Conquer(60);
  ASSERT_TRUE(Shown(Panels().Land60Info));
  // Set after the panel has opened, so a zoom made by either completion below would show as a
  // change from 0.8.
  CameraManager::Instance()->CameraFollow->Zoom(0.8f);
  Panels().CompleteLand60Info();
  EXPECT_EQ(tutorials_.lastLand, 1);
  EXPECT_FLOAT_EQ(CameraManager::Instance()->CameraFollow->ZoomOutCurrentValue(), 0.8f) << "no zoom";
  // Switched on by hand, since conquering land 38 opens no panel in the table above.
  Panels().Land38Info->SetActive(true);
  Panels().CompleteLand38Info();
  EXPECT_FALSE(Shown(Panels().Land38Info));
  EXPECT_FLOAT_EQ(CameraManager::Instance()->CameraFollow->ZoomOutCurrentValue(), 0.8f) << "no zoom";
  // Passes the second that the hold may last beyond a completion.
  w_.Seconds(1.1);
  EXPECT_FALSE(Held());
}

}  // namespace
