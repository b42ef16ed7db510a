#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/world/WorldSnapshot.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// Writes "down", "up" and "click" with its tag.
struct Clicker : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnPointerDownOnCollider() override { log->push_back(tag + " down"); }
  void OnPointerUpOnCollider() override { log->push_back(tag + " up"); }
  void OnPointerClickOnCollider() override { log->push_back(tag + " click"); }
};

// A camera at (0, 0, -10) looking along +z over a 1080 x 1920 screen: a world
// point (x, y, 0) shows at (540 + 96.3 x, 960 + 96.3 y) for the 60° view.
struct WorldFixture : uitest::UiFixture {
  std::vector<std::string> log;
  Camera* camera = nullptr;
  WorldFixture() {
    SceneObject& cam = scene->CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
  }
  SceneObject& Thing(const std::string& name, Vec3 p, int handlers = 1) {
    SceneObject& o = scene->CreateObject(name);
    o.GetTransform().SetPosition(p);
    o.AddComponent<BoxCollider>().size = {2, 2, 2};
    for (int i = 0; i < handlers; ++i) {
      auto& c = o.AddComponent<Clicker>();
      c.log = &log;
      c.tag = name + (handlers > 1 ? std::to_string(i + 1) : "");
    }
    return o;
  }
  Vec2 ScreenOf(Vec3 p) const {
    const Vec3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  void Press(Vec2 p) {
    Device().Feed().PointerDown(p);
    world.Frames(1);
  }
  void Release(Vec2 p) {
    Device().Feed().PointerUp(p);
    world.Frames(1);
  }
};

TEST(WorldPointer, ATapReachesEveryHandlerOnTheNearestCollidersObject) {
  WorldFixture f;
  SceneObject& farm = f.Thing("Farm", {0, 0, 0}, 2);
  f.Thing("Hill", {0, 0, 5});  // behind the farm
  f.world.Frames(1);
  ASSERT_TRUE(f.ui.TapWorld(farm));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Farm1 down", "Farm2 down", "Farm1 up", "Farm2 up",
                                             "Farm1 click", "Farm2 click"}));
}

TEST(WorldPointer, ClickOnlyWhenPressAndReleaseHitTheSameCollider) {
  WorldFixture f;
  f.Thing("A", {-3, 0, 0});
  f.Thing("B", {3, 0, 0});
  f.world.Frames(1);
  f.Press(f.ScreenOf({-3, 0, 0}));
  f.Release(f.ScreenOf({3, 0, 0}));  // released over another object
  f.Press(f.ScreenOf({-3, 0, 0}));
  f.Release(f.ScreenOf({0, 8, 0}));  // released over nothing
  EXPECT_EQ(f.log, (std::vector<std::string>{"A down", "A up", "A down", "A up"}));
}

TEST(WorldPointer, PressesOverTheInterfaceDoNotReachTheWorld) {
  WorldFixture f;
  f.Thing("Farm", {0, 0, 0});
  f.Thing("Mill", {0, 5, 0});
  // A button away from the farm, and a panel over the mill.
  SceneObject& b = f.ImageBox("Shop", nullptr, {0, -600}, {300, 120});
  int clicks = 0;
  b.AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
  f.ImageBox("Panel", nullptr, f.ScreenOf({0, 5, 0}) - Vec2{540, 960}, {300, 300});
  f.world.Frames(1);
  // Press over the button, release over the farm: neither the farm nor the button.
  f.Press({540, 360});
  f.Release(f.ScreenOf({0, 0, 0}));
  // A tap on the panel over the mill.
  f.ui.TapAt(f.ScreenOf({0, 5, 0}));
  EXPECT_TRUE(f.log.empty()) << f.log.front();
  EXPECT_EQ(clicks, 0);
  // The farm itself still takes taps.
  f.ui.TapAt(f.ScreenOf({0, 0, 0}));
  EXPECT_EQ(f.log.back(), "Farm click");
}

TEST(WorldSnapshot, ListsTheTappableObjectsInViewAndTapsTheirMiddle) {
  WorldFixture f;
  f.Thing("Farm", {0, 0, 0});
  f.Thing("Mill", {2.5f, 4, 0});
  f.Thing("Far Away", {100, 0, 0});                           // out of view
  f.scene->CreateObject("Rock").AddComponent<BoxCollider>();  // no handler
  f.Thing("Shed", {0, -4, 0});
  f.ImageBox("Panel", nullptr, f.ScreenOf({0, -4, 0}) - Vec2{540, 960}, {300, 300});
  f.world.Frames(1);
  const WorldSnapshot snap = WorldSnapshot::Take();
  EXPECT_EQ(snap.text,
            "world\n"
            "  [w1] object \"Farm\"\n"
            "  [w2] object \"Mill\"\n"
            "  [w3] object \"Shed\" (behind the interface)\n");
  ASSERT_NE(snap.Target("w2"), nullptr);
  EXPECT_EQ(snap.Target("w4"), nullptr);
  EXPECT_EQ(snap.Target("wx"), nullptr);
  const Vec2 p = snap.Target("w2")->screenPoint;
  EXPECT_NEAR(p.x, f.ScreenOf({2.5f, 4, 0}).x, 1e-3f);
  f.ui.TapAt(p);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Mill down", "Mill up", "Mill click"}));
}

}  // namespace
}  // namespace eng
