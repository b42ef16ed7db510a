/*
 * Exercises the camera rig and its follow camera in a started game scene: zoom, pan, switching
 * between views, focus moves, flights and shakes. Enter changes the game state and then lets half
 * a second pass, so the opening move of a view is over before a test acts. Tests that look into
 * the middle of such a move change the state directly and step the world themselves. Input goes in
 * as touches or as direct calls, and the results are read back as rig position, zoom value, input
 * lock and announced events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "presentation/camera/CameraShakeProfile.h"
#include "presentation/input/CameraSynchronizer.h"
#include "tests/presentation/camera/RigWorld.h"

namespace rigtest {
namespace {

using S = GameStates;

TEST_F(RigWorld, ZoomClampsAndAnnouncesEveryCall) {
  // The distance runs against the zoom value, while the announced number runs with it. Over 100 to
  // 350, zoom 1 puts the camera at distance 100 but announces 350, and zoom 0 puts it at 350 but
  // announces 100.
  follow.ConfigureZoom(100, 350);
  std::vector<std::pair<float, float>> heard;
  CameraFollow::OnZoomChanged->Add([&](float v, float o) { heard.emplace_back(v, o); });

  follow.Zoom(1.7f);
  EXPECT_FLOAT_EQ(V(), 1);
  EXPECT_TRUE(follow.IsAtTheZoomOutMapView());
  EXPECT_FLOAT_EQ(follow.Distance(), 100);
  follow.Zoom(-0.2f);
  EXPECT_FLOAT_EQ(V(), 0);
  EXPECT_FALSE(follow.IsAtTheZoomOutMapView());
  EXPECT_FLOAT_EQ(follow.Distance(), 350);
  EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{1.0f, 350.0f}, {0.0f, 100.0f}}));

  // A slider value maps back over the zoom range; an empty range gives 0.
  rig.SetZoomFromSlider(287.5f);
  // (287.5 - 100) / (350 - 100) = 0.75.
  EXPECT_FLOAT_EQ(V(), 0.75f);
  follow.ConfigureZoom(200, 200);
  rig.SetZoomFromSlider(250);
  EXPECT_FLOAT_EQ(V(), 0);
}

TEST_F(RigWorld, PanSpeedFollowsTheVillageZoomAndIsFixedElsewhere) {
  Enter(S::TYCOON);
  // Dividing by 650 turns the offsets into zooms 0, 0.5 and 1. The middle speed is 9.682 and not
  // the 7.5 of a straight line from 11 to 4, so the speed drops slowly at first and steeply near
  // the closest zoom.
  for (auto [o, speed] : {std::pair{0.0f, 11.0f}, {325.0f, 9.682f}, {650.0f, 4.0f}}) {
    follow.Zoom(o / 650);
    EXPECT_NEAR(rig.MoveSpeed(), speed, 0.001) << "o = " << o;
  }
  Enter(S::MAP_VIEW);
  for (float v : {0.0f, 0.5f, 1.0f}) {
    follow.Zoom(v);
    EXPECT_FLOAT_EQ(rig.MoveSpeed(), std::sqrt(60.0f)) << "v = " << v;
  }
}

TEST_F(RigWorld, DoubleTapZoomsToTheOtherEndAndRecentresFromTheNearest) {
  Enter(S::TREE_VIEW);
  // Exactly 0.5 still counts as the far half and goes to 1; anything above it, such as 0.51, goes
  // to 0.
  for (auto [from, to] : {std::pair{0.5f, 1.0f}, {0.51f, 0.0f}}) {
    follow.Zoom(from);
    rig.ProcessCameraInput(eng::TouchPhase::Began, {540, 960, 0}, true);
    EXPECT_FLOAT_EQ(V(), to) << "from " << from;
  }

  // From the nearest zoom the rig jumps over the tapped object (its position, not the hit point).
  eng::SceneObject& member = Tile("Member", {30, 0, -70});
  const float height = RigPosition().y;
  follow.Zoom(1);
  // The tile is 20 wide, 2 high and centred on (30, 0, -70), so this point lies on its top face, 4
  // units off centre on x and z. A rig that went to the hit point would end at (34, -66) and fail
  // the check below.
  const eng::Vec2 onMember = ScreenOf({34, 1, -66});
  rig.ProcessCameraInput(eng::TouchPhase::Began, {onMember.x, onMember.y, 0}, true);
  EXPECT_FLOAT_EQ(V(), 0);
  EXPECT_EQ(RigPosition(), (eng::Vec3{30, height, -70}));

  // Nothing hit: the zoom changes, the rig stays.
  member.SetActive(false);
  follow.Zoom(1);
  rig.ProcessCameraInput(eng::TouchPhase::Began, {onMember.x, onMember.y, 0}, true);
  EXPECT_FLOAT_EQ(V(), 0);
  EXPECT_EQ(RigPosition(), (eng::Vec3{30, height, -70}));
}

TEST_F(RigWorld, TwoFingersSpreadByAnEighthOfTheScreenHeightRaiseTheZoomByAHalf) {
  Enter(S::TREE_VIEW);
  ASSERT_FLOAT_EQ(V(), 0.5f);
  // The change in finger distance is measured against the screen height: 240 / 1920 = 0.125 raises
  // the zoom by 0.5, a factor of four. From 0.5 this just reaches the upper limit of 1, so nothing
  // is lost to clamping and the reverse pinch leads back to 0.5.
  ui.Pinch({540, 960}, 200, 200 + 1920.0f / 8);
  EXPECT_NEAR(V(), 1.0f, 1e-5);
  ui.Pinch({540, 960}, 440, 200);
  EXPECT_NEAR(V(), 0.5f, 1e-5);
}

TEST_F(RigWorld, APanMovesAlongTheCameraAndStopsAtTheBounds) {
  Enter(S::MAP_VIEW);
  const eng::Vec3 start = RigPosition();
  // A drag of a tenth of the screen width to the left moves the rig right by
  // moveFactor * 0.1 * sqrt(60) units.
  rig.ProcessCameraInput(eng::TouchPhase::Began, {540, 960, 0}, false);
  w.Frames(1);
  // 540 - 432 = 108 of 1080 pixels is 0.1 of the width, and 0.5 * 0.1 * 7.746 = 0.387 units.
  rig.ProcessCameraInput(eng::TouchPhase::Moved, {432, 960, 0}, false);
  EXPECT_NEAR(RigPosition().x - start.x, 0.5f * 0.1f * std::sqrt(60.0f), 1e-4);
  EXPECT_FLOAT_EQ(RigPosition().z, start.z);
  EXPECT_EQ(rig.PrevTouchPosition(), (eng::Vec2{432, 960}));

  // A move whose squared length is below 10^-10 moves nothing and keeps the previous point.
  rig.ProcessCameraInput(eng::TouchPhase::Began, {1, 1, 0}, false);
  const eng::Vec3 before = RigPosition();
  // The squared length is about 0.000005 * 0.000005 = 2.5 * 10^-11, under the limit. Because the
  // previous point is kept, a run of such tiny moves still adds up until it counts as one real
  // move.
  rig.ProcessCameraInput(eng::TouchPhase::Moved, {1.000005f, 1, 0}, false);
  EXPECT_EQ(RigPosition(), before);
  EXPECT_EQ(rig.PrevTouchPosition(), (eng::Vec2{1, 1}));

  // A long drag down the screen stops at the map's far edge.
  rig._mapBounds = eng::Rect(-10, -10, 20, 20);
  // The touch points run on past the screen edge, down to 1900 - 50 * 200 = -8100, which makes the
  // whole drag longer than the way to the bound.
  rig.ProcessCameraInput(eng::TouchPhase::Began, {540, 1900, 0}, false);
  for (int i = 1; i <= 50; ++i)
    rig.ProcessCameraInput(eng::TouchPhase::Moved, {540, 1900.0f - 200.0f * static_cast<float>(i), 0}, false);
  // The rectangle's second axis is the world's z, so the far edge is -10 + 20 = 10.
  EXPECT_FLOAT_EQ(RigPosition().z, 10);
}

TEST_F(RigWorld, ASnapCompletesTheRunningBreathingFirstAndLocksInputUntilItsOwnEnds) {
  Settle();
  // The state is changed without Enter, whose half second of waiting would let the breathing
  // finish before the test can interrupt it.
  core.states.ChangeState(S::TYCOON);
  w.Frames(3);  // the village breathing is under way
  ASSERT_FALSE(CanCameraMove());
  // The breathing carries the zoom above the village's resting value of 0.5 before it comes back.
  ASSERT_GT(V(), 0.5f);
  std::vector<std::pair<float, float>> heard;
  // Added while the breathing is under way, so the list also holds what the switch below announces
  // at once.
  CameraFollow::OnZoomChanged->Add([&](float v, float o) { heard.emplace_back(v, o); });

  core.states.ChangeState(S::TREE_VIEW);
  // The village breathing ends at the village zoom first, then the tree view
  // sets its zoom over the map's range.
  const auto tree = std::find(heard.begin(), heard.end(), std::pair{0.5f, 225.0f});
  ASSERT_NE(tree, heard.end());
  ASSERT_NE(tree, heard.begin());
  // The old breathing has to write its end values before the new view writes its own, or it would
  // overwrite them.
  EXPECT_EQ(*(tree - 1), (std::pair{0.5f, 325.0f}));
  EXPECT_FALSE(CanCameraMove());
  // Still locked at 0.2 s and free at 0.3 s: the lock is released by the end of the new snap, not
  // by the forced end of the old one.
  w.Seconds(0.2);
  EXPECT_FALSE(CanCameraMove());
  w.Seconds(0.1);
  EXPECT_TRUE(CanCameraMove());
  EXPECT_FLOAT_EQ(V(), 0.5f);
  EXPECT_EQ(RigPosition(), rig._treeState.Position);
}

TEST_F(RigWorld, TheDiceBoardViewIsFixedAndNotRemembered) {
  Enter(S::TREE_VIEW);
  core.states.ChangeState(S::ROLL_DICE);
  EXPECT_TRUE(CanCameraMove()) << "unlocked at once";
  EXPECT_FALSE(follow.Enabled()) << "the follow stops";
  const eng::Vec3 board = rig._rollDiceState.Position;
  EXPECT_EQ(RigPosition(), board);

  // Pushes the rig away from the board first. If leaving stored the position, as it does for the
  // tree view, the stored value would now differ from the board.
  rig.GetTransform().SetPosition(board + eng::Vec3{50, 0, 50});
  Enter(S::TREE_VIEW);
  EXPECT_TRUE(follow.Enabled());
  EXPECT_EQ(rig._rollDiceState.Position, board) << "leaving the board stores nothing";
  core.states.ChangeState(S::ROLL_DICE);
  EXPECT_EQ(RigPosition(), board);
}

TEST_F(RigWorld, AViewReopensWhereItWasLeft) {
  Enter(S::TREE_VIEW);
  rig.GetTransform().SetPosition({12, 0, -30});
  follow.Zoom(0.8f);
  Enter(S::MAP_VIEW);
  EXPECT_EQ(RigPosition(), rig._mapState.Position);
  Enter(S::TREE_VIEW);
  EXPECT_EQ(RigPosition(), (eng::Vec3{12, 0, -30}));
  EXPECT_FLOAT_EQ(V(), 0.8f);

  // The village returns to its saved zoom.
  Enter(S::TYCOON);
  // From the village's 0.5 this gives 0.5 - 0.3 = 0.2, and the result is saved at once, not only
  // when the view is left.
  rig.ZoomOutPartial(-0.3f);
  EXPECT_FLOAT_EQ(rig.TycoonZoomSaved(), 0.2f);
  // The tree view still has its own zoom of 0.8, so finding 0.2 afterwards shows that each of the
  // two views restores its own value.
  Enter(S::TREE_VIEW);
  Enter(S::TYCOON);
  EXPECT_FLOAT_EQ(V(), 0.2f);
}

TEST_F(RigWorld, WithTheBannerShownAViewOpensByItsOffsetAndDoesNotCreep) {
  FakeBanner& banner = scene.CreateObject("Banner").AddComponent<FakeBanner>();
  Enter(S::MAP_VIEW);
  const eng::Vec3 opened = rig._mapState.Position + rig._mapState.bannerOffset;
  EXPECT_EQ(RigPosition(), opened);
  // The offset is added on each opening, so it must not end up in the stored position on leaving.
  // Otherwise three rounds would carry the rig three offsets away.
  for (int i = 0; i < 3; ++i) {
    Enter(S::TREE_VIEW);
    Enter(S::MAP_VIEW);
  }
  EXPECT_EQ(RigPosition(), opened);
  banner.shown = false;
  Enter(S::TREE_VIEW);
  Enter(S::MAP_VIEW);
  EXPECT_EQ(RigPosition(), rig._mapState.Position);
}

TEST_F(RigWorld, CachedPositionsReachOnlyTheThreePannedViews) {
  const eng::Vec3 p{7, 0, 9};
  // For these states the call has to leave all four stored positions alone, the dice board's own
  // included.
  for (S state : {S::ROLL_DICE, S::PAUSE, S::ADMINISTRATIVE_VIEW, S::MAIN_MENU}) {
    const auto before = std::vector{rig._mapState.Position, rig._treeState.Position,
                                    rig._tycoonState.Position, rig._rollDiceState.Position};
    rig.SetCachedPositionForState(state, p);
    EXPECT_EQ(before, (std::vector{rig._mapState.Position, rig._treeState.Position, rig._tycoonState.Position,
                                   rig._rollDiceState.Position}));
  }
  rig.SetCachedPositionForState(S::MAP_VIEW, p);
  Enter(S::MAP_VIEW);
  EXPECT_EQ(RigPosition(), p);
}

TEST_F(RigWorld, FocusOnObjectLocksInputAndAnnouncesItsArrival) {
  Enter(S::TREE_VIEW);
  eng::SceneObject& member = scene.CreateObject("Member");
  member.GetTransform().SetPosition({40, 9, -20});
  int arrived = 0;
  CameraParentController::OnObjectFocused->Add([&] { ++arrived; });
  const float height = RigPosition().y;

  rig.FocusOnObject(member.GetTransform());
  EXPECT_FALSE(CanCameraMove());
  // The two waits bracket the arrival: not yet at 0.25 s, done by 0.35 s.
  w.Seconds(0.25);
  EXPECT_EQ(arrived, 0);
  w.Seconds(0.1);
  EXPECT_EQ(arrived, 1);
  // Only x and z come from the object. Its height of 9 is ignored and the rig keeps its own.
  EXPECT_EQ(RigPosition(), (eng::Vec3{40, height, -20}));
  EXPECT_FALSE(CanCameraMove()) << "the subscriber unlocks";
}

TEST_F(RigWorld, FlightsLockInputUntilTheyLand) {
  Enter(S::MAP_VIEW);
  eng::SceneObject& land = scene.CreateObject("Land");
  land.GetTransform().SetPosition({100, 0, 100});
  bool landed = false;
  // The flight takes 1.5 s, checked just before and just after its end, and finishes at zoom 0
  // with a field of view of 35.
  eng::Sequence flight = rig.FlyToTarget(land.GetTransform(), {0, 10, 0}, 1.5f, 0.0f, 35.0f);
  flight.OnComplete([&] { landed = true; });
  EXPECT_FALSE(CanCameraMove());
  w.Seconds(1.4);
  EXPECT_FALSE(landed);
  w.Seconds(0.2);
  EXPECT_TRUE(landed);
  EXPECT_TRUE(CanCameraMove());
  // Unlike FocusOnObject, a flight also takes the height: the target's 0 plus the offset's 10.
  EXPECT_EQ(RigPosition(), (eng::Vec3{100, 10, 100}));
  EXPECT_FLOAT_EQ(V(), 0);
  EXPECT_FLOAT_EQ(view.camera.mainCamera.FieldOfView(), 35);

  rig._mainCamera = nullptr;
  EXPECT_FALSE(rig.FlyToTarget(land.GetTransform(), {}, 1).IsActive()) << "no main camera, no flight";
}

TEST_F(RigWorld, BuildingCloseUpAndRelease) {
  Enter(S::TYCOON);
  GlobalVariables::GameData.Get()->Tutorial->TycoonStepsCompleted = true;
  const eng::Vec3 before = RigPosition();
  rig.FocusOnBuilding(nullptr, {}, 0.9f, 0.5f, true, eng::Ease::InOutSine);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning, "FocusOnBuilding called with a null target."), 1);
  EXPECT_EQ(RigPosition(), before);

  eng::SceneObject& farm = scene.CreateObject("Farm");
  farm.GetTransform().SetPosition({2100, 0, 50});
  // This zoom is stored when the close-up begins and is what the release returns to.
  follow.Zoom(0.4f);
  rig.FocusOnBuilding(&farm.GetTransform(), {0, 0, -20}, 0.9f, 0.5f, true, eng::Ease::InOutSine);
  EXPECT_FLOAT_EQ(rig.TycoonZoomSaved(), 0.4f);
  w.Seconds(0.6);
  // z is 50 - 20 = 30; the height stays the rig's own.
  EXPECT_EQ(RigPosition(), (eng::Vec3{2100, before.y, 30}));
  EXPECT_FLOAT_EQ(V(), 0.9f);
  rig.ReleaseBuildingFocus();
  w.Seconds(0.4);
  EXPECT_FLOAT_EQ(V(), 0.4f);
  EXPECT_EQ(RigPosition(), (eng::Vec3{2100, before.y, 30})) << "the release only zooms";
}

TEST_F(RigWorld, AWatchedObjectDrawsTheRigOverItAtItsGlideHeight) {
  Enter(S::TYCOON);
  eng::SceneObject& worker = scene.CreateObject("Worker");
  worker.GetTransform().SetPosition({2050, 0, 20});
  rig.FocusObject = &worker.GetTransform();
  // The rig eases towards the object, so the test allows plenty of time and compares with a
  // tolerance.
  w.Seconds(5);
  EXPECT_NEAR(RigPosition().x, 2050, 0.01);
  EXPECT_NEAR(RigPosition().y, 120, 0.01);
  EXPECT_NEAR(RigPosition().z, 20, 0.01);
}

TEST_F(RigWorld, TheFollowCameraLooksAtTheRigFromItsZoomDistance) {
  Enter(S::TREE_VIEW);
  // Time for the follow camera to catch up with the rig after the view change.
  w.Seconds(5);
  const eng::Transform& cam = follow.GetTransform();
  const eng::Vec3 look = RigPosition() - cam.Position();
  EXPECT_NEAR(look.Magnitude(), follow.Distance(), 0.01);
  EXPECT_NEAR(eng::Vec3::Angle(look, cam.Forward()), 0, 0.01);
  EXPECT_EQ(eng::Camera::Main(), &view.camera.mainCamera);
}

TEST_F(RigWorld, AShakeHoldsTheOverlayCameraUntilTheNewestEnds) {
  CameraShakeProfile profile;
  follow.ExecuteShake(follow.GetTransform(), profile);
  EXPECT_FALSE(*CameraSynchronizer::SyncEnabled);
  w.Seconds(0.3);
  // The checks put the length of a shake between 0.3 and 0.6 s. The first one, left alone, would
  // therefore have switched the sync back on by the check at 0.6 s, and only the restart at 0.3 s
  // keeps it off.
  follow.ExecuteShake(follow.GetTransform(), profile);
  w.Seconds(0.3);
  EXPECT_FALSE(*CameraSynchronizer::SyncEnabled) << "the first shake was cut, the second still runs";
  w.Seconds(0.3);
  EXPECT_TRUE(*CameraSynchronizer::SyncEnabled);
}

}  // namespace
}  // namespace rigtest
