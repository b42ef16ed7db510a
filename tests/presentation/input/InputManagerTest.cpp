/*
 * Feeds raw pointer events to the input manager and checks what reaches the camera rig: double-tap
 * zoom, pans, and the conditions that block them. The fixture starts in the tree view, and its
 * press helpers run frames of chosen length because a double tap is judged by time. The tests
 * compare the rig's position, the last touch time and the last touch position with earlier
 * readings. The time tells two kinds of blocking apart: a press on the interface leaves it alone,
 * while a press made during a slider drag still updates it.
 */
#include <gtest/gtest.h>

#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/presentation/camera/RigWorld.h"

namespace rigtest {
namespace {

using S = GameStates;

// Presses and releases the primary pointer in frames of the given lengths, so
// that press times are exact.
class InputTest : public RigWorld {
 protected:
  void SetUp() override {
    RigWorld::SetUp();
    Enter(S::TREE_VIEW);
  }
  void Press(eng::Vec2 p, float dt = 0.01f) {
    w.Device().Feed().PointerDown(p);
    w.Frames(1, dt);
  }
  void Release(eng::Vec2 p, float dt = 0.01f) {
    w.Device().Feed().PointerUp(p);
    w.Frames(1, dt);
  }
  // A tap, then a second press `gap` seconds after the first press.
  void PressTwice(eng::Vec2 first, eng::Vec2 second, float gap) {
    Press(first);
    Release(first);
    // The wait makes up what the two 0.01 s frames around it leave: for a gap of 0.29 the release
    // takes 0.01, this frame 0.27 and the second press 0.01. A gap must stay above 0.02, or this
    // frame would have no positive length.
    w.Frames(1, gap - 0.02f);
    Press(second);
  }
  // The button sits on a canvas of its own, and one frame runs before it is returned, so no press
  // falls into the frame it was made in.
  eng::Button& AButton() {
    auto& canvas = scene.CreateRectObject("TestCanvas");
    canvas.AddComponent<eng::Canvas>().SetSortingOrder(50);
    auto& o = scene.CreateRectObject("Button", &canvas.GetTransform());
    static_cast<eng::RectTransform&>(o.GetTransform()).SetSizeDelta({200, 100});
    o.AddComponent<eng::Image>();
    auto& button = o.AddComponent<eng::Button>();
    w.Frames(1);
    return button;
  }
};

TEST_F(InputTest, ASecondPressWithinTheDoubleTapLimitZoomsThenStartsAPan) {
  struct Case {
    float gap;
    bool popUp;
    float zoomAfter;
  };
  // The gaps lie on both sides of the limit: 0.29 s zooms from 0.5 to 1, 0.31 s leaves 0.5. The
  // third case repeats the quick press with a transaction active, which holds back the zoom but
  // not the pan.
  for (const Case& k : {Case{0.29f, false, 1.0f}, Case{0.31f, false, 0.5f}, Case{0.29f, true, 0.5f}}) {
    follow.Zoom(0.5f);
    *PopUpManager::IsTransactionActive = k.popUp;
    PressTwice({300, 700}, {320, 720}, k.gap);
    EXPECT_FLOAT_EQ(V(), k.zoomAfter) << "gap " << k.gap << " pop-up " << k.popUp;
    EXPECT_EQ(rig.PrevTouchPosition(), (eng::Vec2{320, 720})) << "the pan starts either way";
    Release({320, 720});
    // A second without touches keeps the next case's first press from pairing with this case's
    // last one.
    w.Seconds(1);
  }
}

TEST_F(InputTest, PressesOnTheInterfaceSendNothingAndDoNotCountAsATap) {
  eng::Button& button = AButton();
  Press({300, 700});
  Release({300, 700});
  const float tapped = input.PrevTouchTime();
  const eng::Vec2 pan = rig.PrevTouchPosition();
  // Time moves on after the baseline is taken, so a press that was wrongly recorded would show a
  // different time.
  w.Seconds(1);

  const eng::Vec2 centre = eng::testing::UiActions::CenterOf(button.Owner());
  Press(centre);
  EXPECT_TRUE(input.IsInputOverUI());
  // The pointer is dragged 200 to the left before its release. The rig stays put, so a press that
  // began on the interface does not turn into a pan.
  w.Device().Feed().PointerMove(centre + eng::Vec2{-200, 0});
  w.Frames(1);
  Release(centre + eng::Vec2{-200, 0});
  EXPECT_FALSE(input.IsInputOverUI());
  EXPECT_FLOAT_EQ(input.PrevTouchTime(), tapped);
  EXPECT_EQ(rig.PrevTouchPosition(), pan);
  EXPECT_EQ(RigPosition(), rig._treeState.Position);

  // A press on a family member is left alone the same way.
  bool clicking = true;
  // Captured by reference, so clearing the flag below lets the same drag through without setting
  // the callback again.
  input.IsCharacterClicking = [&] { return clicking; };
  ui.Drag({300, 700}, {100, 700});
  EXPECT_EQ(RigPosition(), rig._treeState.Position);
  EXPECT_FLOAT_EQ(input.PrevTouchTime(), tapped);
  clicking = false;
  ui.Drag({300, 700}, {100, 700});
  // Dragging the pointer from x 300 to 100 moves the rig the other way, to a greater x.
  EXPECT_GT(RigPosition().x, rig._treeState.Position.x);
}

TEST_F(InputTest, OnlyThePannedViewsReadTouches) {
  for (S state : {S::MAIN_MENU, S::ROLL_DICE, S::ADMINISTRATIVE_VIEW}) {
    core.states.ChangeState(state);
    // Half a second passes before the baseline is read, so movement begun by the state change is
    // not taken for an effect of the drag.
    w.Seconds(0.5);
    const eng::Vec3 at = RigPosition();
    const float tapped = input.PrevTouchTime();
    ui.Drag({300, 700}, {100, 300});
    EXPECT_EQ(RigPosition(), at) << GameStateFactory::Name(state);
    EXPECT_FLOAT_EQ(input.PrevTouchTime(), tapped) << GameStateFactory::Name(state);
  }
  // The same drag does move the rig here, which shows that the states above were what stopped it.
  Enter(S::MAP_VIEW);
  const eng::Vec3 at = RigPosition();
  ui.Drag({300, 700}, {100, 300});
  EXPECT_NE(RigPosition(), at);
}

TEST_F(InputTest, TutorialsAndADraggedSliderHoldTheCamera) {
  // One baseline serves down to the last drag: every drag before that one is held back, so the rig
  // must still be here.
  const eng::Vec3 at = RigPosition();
  struct Hold {
    eng::ProcessStatic<eng::Event<>>& start;
    eng::ProcessStatic<eng::Event<>>& end;
  };
  for (const Hold& h :
       {Hold{IMapTutorialManager::OnMapAttackTutorialStart, IMapTutorialManager::OnMapAttackTutorialEnd},
        Hold{IMapTutorialManager::OnBrightwindMoveTutorialStart,
             IMapTutorialManager::OnBrightwindMoveTutorialEnd},
        Hold{ITycoonTutorialManager::OnTutorialShown, ITycoonTutorialManager::OnTutorialHidden}}) {
    h.start->Raise();
    EXPECT_FALSE(input.CanMoveMap);
    ui.Drag({300, 700}, {100, 300});
    EXPECT_EQ(RigPosition(), at);
    h.end->Raise();
    // The permission has to come back here, or the next round's check for false would pass without
    // its start event doing anything.
    EXPECT_TRUE(input.CanMoveMap);
  }

  // Pressing a zoom slider marks it dragged until the release.
  const eng::Vec2 slider = eng::testing::UiActions::CenterOf(view.camera.treeZoomSlider.Owner());
  Press(slider);
  EXPECT_TRUE(input.IsDraggingSlider());
  Release(slider);
  EXPECT_FALSE(input.IsDraggingSlider());

  // While a zoom slider is dragged no phase reaches the rig, but the press still counts as a tap.
  input.SetIsDraggingSlider(true);
  const float before = input.PrevTouchTime();
  ui.Drag({300, 700}, {100, 300});
  EXPECT_EQ(RigPosition(), at);
  EXPECT_GT(input.PrevTouchTime(), before);
  input.SetIsDraggingSlider(false);
  ui.Drag({300, 700}, {100, 300});
  EXPECT_NE(RigPosition(), at);
}

}  // namespace
}  // namespace rigtest
