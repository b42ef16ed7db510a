/*
 * Checks when the click handler calls OnClick on a world object, using two tiles that count their
 * clicks. The fixture enters the tree view, stops the map movement and only then works out where
 * the tiles lie on the screen. Each click is played as press, move and release, and the handler's
 * click type decides which of these counts.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/presentation/camera/RigWorld.h"

namespace rigtest {
namespace {

class Counter : public Clickable {
 public:
  int clicks = 0;
  void OnClick() override { ++clicks; }
};

// Two tiles on the family view's ground, A left and B right; the camera holds still.
class ClickTest : public RigWorld {
 protected:
  // The tiles are declared before the counters because members are initialised in declaration
  // order, and each counter is added to its tile.
  eng::SceneObject& a = Tile("A", {-30, 0, -40});
  eng::SceneObject& b = Tile("B", {30, 0, -40});
  Counter& clickA = a.AddComponent<Counter>();
  Counter& clickB = b.AddComponent<Counter>();
  ObjectClickHandler& clicks = view.camera.clicks;
  eng::Vec2 onA, onB;

  void SetUp() override {
    RigWorld::SetUp();
    Enter(GameStates::TREE_VIEW);
    // A drag from A to B would otherwise pan the camera, and the screen points taken below would
    // no longer lie on the tiles.
    input.DisableMapMovement();
    onA = ScreenOf(a.GetTransform().Position());
    onB = ScreenOf(b.GetTransform().Position());
  }
  void Click(eng::Vec2 from, eng::Vec2 to) {
    w.Device().Feed().PointerDown(from);
    // Each pointer step gets its own frame, so the press, the move and the release are handled one
    // after another.
    w.Frames(1);
    w.Device().Feed().PointerMove(to);
    w.Frames(1);
    w.Device().Feed().PointerUp(to);
    w.Frames(1);
  }
};

TEST_F(ClickTest, AClickIsAPressAndAReleaseOnTheSameObjectCloseTogether) {
  struct Case {
    eng::Vec2 release;
    int onA, onB;
  };
  const eng::Vec2 press{300, 900};
  // The limit is a straight-line distance of 5: a release at (305, 900) still clicks and (306,
  // 900) does not. (304, 903) is 4 across and 3 down, which is again 5, so the two axes are not
  // simply added.
  for (const Case& k :
       {Case{{305, 900}, 1, 0}, Case{{306, 900}, 0, 0}, Case{{304, 903}, 1, 0}, Case{{700, 900}, 0, 0}}) {
    clickA.clicks = clickB.clicks = 0;
    Click(press, k.release);
    EXPECT_EQ(clickA.clicks, k.onA) << k.release.x << "," << k.release.y;
    EXPECT_EQ(clickB.clicks, k.onB) << k.release.x << "," << k.release.y;
  }
}

TEST_F(ClickTest, PressAndReleaseModesClickWhateverIsUnderThePointer) {
  clicks.clickType = ClickType::PointerDown;
  Click(onA, onB);
  EXPECT_EQ(clickA.clicks, 1);
  EXPECT_EQ(clickB.clicks, 0);
  clicks.clickType = ClickType::pointerUp;
  // The counters are not reset between the modes: A keeps the click from its press, and this time
  // the release gives B its first.
  Click(onA, onB);
  EXPECT_EQ(clickA.clicks, 1);
  EXPECT_EQ(clickB.clicks, 1);
}

TEST_F(ClickTest, TheInterfaceCoversTheWorld) {
  auto& canvas = scene.CreateRectObject("TestCanvas");
  canvas.AddComponent<eng::Canvas>();
  auto& panel = scene.CreateRectObject("Panel", &canvas.GetTransform());
  static_cast<eng::RectTransform&>(panel.GetTransform()).SetSizeDelta({1080, 400});
  panel.AddComponent<eng::Image>();
  w.Frames(1);
  Click(onA, onA);
  EXPECT_EQ(clickA.clicks, 0);
  // Nothing but the panel changes between the two clicks, so the panel was what kept the first one
  // from tile A.
  panel.SetActive(false);
  Click(onA, onA);
  EXPECT_EQ(clickA.clicks, 1);
}

}  // namespace
}  // namespace rigtest
