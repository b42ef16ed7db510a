// The brick display of a trade building: bricks per delivered item, the
// pieces popping up one after another, a restored order shown at once, and
// the count label that never passes the order's amount.
#include "village/orders/BrickShowHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Display builds a handler by hand with twenty hidden bricks and a hidden count label, then runs
// one frame so the components are live before a test touches them. Each test opens an order with
// InitOrder, which takes the amount and the items already delivered, and then feeds deliveries
// through ActivateBricks. Bricks and label are checked separately because they run at different
// speeds: the label changes with the call, while further bricks need world time. The tests
// therefore step the world by chosen intervals between a call and its checks.
struct Display {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  // Members are initialised in declaration order, and this lambda uses both the world and the
  // scene, so it has to stay below them.
  BrickShowHandler& bricks = [this]() -> BrickShowHandler& {
    eng::SceneObject& o = scene.CreateObject("Bricks");
    auto& handler = o.AddComponent<BrickShowHandler>();
    for (int i = 0; i < 20; ++i)
      handler._bricks.emplace_back(&scene.CreateObject("Brick", &o.GetTransform()));
    // All bricks start hidden, so whatever Shown counts later was switched on by the handler.
    for (const auto& b : handler._bricks) b->SetActive(false);
    eng::SceneObject& count = scene.CreateRectObject("Count", &o.GetTransform());
    handler._orderCountText = &UiBuilder(scene).Label(count, "CountText", "", {0, 0}, {10, 4});
    count.SetActive(false);
    w.Frames(1);
    return handler;
  }();

  int Shown() const {
    int n = 0;
    for (const auto& b : bricks._bricks) n += b->ActiveSelf() ? 1 : 0;
    return n;
  }
  std::string Label() const { return bricks._orderCountText->Text(); }
  // The label hangs below the "Count" object, and that parent is what gets hidden, so its flag is
  // the one to read.
  bool LabelShown() const { return bricks._orderCountText->GetTransform().Parent()->Owner().ActiveSelf(); }
};

TEST(BrickShowHandler, AnOrderOfTenShowsTwoBricksAnItemOneAfterAnother) {
  Display d;
  d.bricks.InitOrder(10, 0);
  // Twenty bricks over ten items make two bricks an item.
  EXPECT_EQ(d.bricks.Increment(), 2);
  EXPECT_TRUE(d.LabelShown());
  EXPECT_EQ(d.Label(), "0/10");
  d.bricks.ActivateBricks(1);
  EXPECT_EQ(d.Shown(), 1) << "the first at once";
  // 0.08 s is just past the 0.075 s gap, so exactly one more brick is due.
  d.w.Frames(1, 0.08f);
  EXPECT_EQ(d.Shown(), 2);
  EXPECT_EQ(d.Label(), "1/10");

  d.bricks.ActivateBricks(2);  // a cart of two: four bricks 0.075 s apart
  // Two bricks stood already, and the first of the four new ones comes without waiting.
  EXPECT_EQ(d.Shown(), 3);
  d.w.Frames(1, 0.08f);
  EXPECT_EQ(d.Shown(), 4);
  d.w.Frames(1, 0.075f);
  EXPECT_EQ(d.Shown(), 5);
  d.w.Frames(1, 0.075f);
  EXPECT_EQ(d.Shown(), 6);
  // A further second shows that nothing is left in the queue, and lets the last pop-up finish
  // before the scales are compared below.
  d.w.Seconds(1);
  EXPECT_EQ(d.Shown(), 6);
  EXPECT_EQ(d.bricks.ShownBricks(), 6);
  EXPECT_EQ(d.Label(), "3/10");
  for (const auto& b : d.bricks._bricks)
    if (b->ActiveSelf()) {
      EXPECT_EQ(b->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));
    }
}

TEST(BrickShowHandler, AnOrderOfThirtyShowsOneBrickAnItemAndCountsOnToThirty) {
  Display d;
  d.bricks.InitOrder(30, 0);
  // Twenty bricks cannot cover thirty items, yet an item still counts for one whole brick and not
  // for zero.
  EXPECT_EQ(d.bricks.Increment(), 1);
  for (int i = 0; i < 30; ++i) {
    d.bricks.ActivateBricks(1);
    d.w.Frames(1);
  }
  // The bricks run out after the twentieth item while the label keeps counting.
  EXPECT_EQ(d.Shown(), 20);
  EXPECT_EQ(d.Label(), "30/30");
  d.bricks.ActivateBricks(5);
  EXPECT_EQ(d.Label(), "30/30") << "never beyond the amount";
}

TEST(BrickShowHandler, ARestoredOrderShowsItsShareAtOnce) {
  Display d;
  d.bricks.InitOrder(30, 25);
  // Twenty-five items at one brick each are capped at the twenty bricks there are. No frame has
  // run since InitOrder, so nothing was queued.
  EXPECT_EQ(d.Shown(), 20);
  EXPECT_EQ(d.Label(), "25/30");

  Display small;
  small.bricks.InitOrder(10, 3);
  EXPECT_EQ(small.Shown(), 6);
  EXPECT_EQ(small.Label(), "3/10");
}

TEST(BrickShowHandler, AnOrderOfNothingChangesNothing) {
  Display d;
  d.bricks.InitOrder(10, 4);
  // An amount of zero must leave the earlier order standing: four items at two bricks keep eight
  // shown, and the total stays ten.
  d.bricks.InitOrder(0, 0);
  EXPECT_EQ(d.Shown(), 8);
  EXPECT_EQ(d.Label(), "4/10");
  EXPECT_EQ(d.bricks.TotalOrderCount, 10);
}

TEST(BrickShowHandler, RemovedBricksShrinkAwayAndFullCloseAndFullActiveCoverEveryBrick) {
  Display d;
  d.bricks.InitOrder(10, 5);
  EXPECT_EQ(d.Shown(), 10);
  // A negative count takes items back. The label drops at once from 5 to 4, while the two bricks
  // need time to shrink.
  d.bricks.ActivateBricks(-1);
  EXPECT_EQ(d.Label(), "4/10");
  d.w.Seconds(1);
  EXPECT_EQ(d.Shown(), 8);
  // Hidden bricks are checked too: one left at its shrunken scale would come back too small the
  // next time it is shown.
  for (const auto& b : d.bricks._bricks) EXPECT_EQ(b->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));
  d.bricks.FullActive();
  EXPECT_EQ(d.Shown(), 20);
  EXPECT_TRUE(d.LabelShown());
  d.bricks.FullClose();
  EXPECT_EQ(d.Shown(), 0);
  EXPECT_FALSE(d.LabelShown());
}

}  // namespace
