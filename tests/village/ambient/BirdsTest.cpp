// The flock of birds: it rests, crosses along a path it draws, fades in and
// out, and rests again; without paths it never flies.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "village/ambient/BirdsController.h"

namespace {

// A world with one flock and its controller. The members depend on their order: MakeBirds uses the
// root, perch, flock and material, so birds is declared after them.
struct Sky {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  eng::SceneObject& root = scene.CreateObject("Birds");
  // The flock's parent stands off the origin: the path's world positions
  // are taken as the flock's local ones.
  eng::SceneObject& perch = scene.CreateObject("Perch", &root.GetTransform());
  eng::SceneObject& flock = scene.CreateObject("Flock", &perch.GetTransform());
  eng::AssetRef<eng::Material> material = std::make_shared<eng::Material>("Birds");
  BirdsController& birds = MakeBirds();

  BirdsController& MakeBirds() {
    perch.GetTransform().SetPosition({100, 0, 0});
    flock.SetActive(false);
    // The controller sits on the root, not on the flock, so hiding the flock between flights does
    // not switch off the controller that has to wake it.
    auto& b = root.AddComponent<BirdsController>();
    b._birdsParent = &flock.GetTransform();
    b._birdsMaterial = material;
    return b;
  }
  // Paths belong in place before the first frame, because a controller that starts with none warns
  // and does not fly.
  void AddPath(const std::vector<eng::Vec3>& points) {
    BirdsWayPointData way;
    for (const eng::Vec3& at : points) {
      eng::SceneObject& p = scene.CreateObject("Point", &root.GetTransform());
      p.GetTransform().SetPosition(at);
      way.Points.emplace_back(&p.GetTransform());
    }
    birds._ways.push_back(std::move(way));
  }
  float Alpha() const { return material->color.a; }
  eng::Vec3 At() const { return flock.GetTransform().LocalPosition(); }
};

TEST(Birds, TheFlockRestsThenCrossesFadingInAndOutAndRestsAgain) {
  Sky sky;
  const eng::Vec3 a{0, 50, 0}, b{200, 50, 0};
  sky.AddPath({a, b});
  sky.w.Frames(1);
  sky.w.Seconds(0.1);
  EXPECT_EQ(sky.Alpha(), 0) << "it starts invisible";
  // Now at 9.8 s, just short of the end of the rest; the next step reaches 10.2 s, 0.2 s into the
  // flight.
  sky.w.Seconds(9.7);
  EXPECT_FALSE(sky.flock.ActiveSelf()) << "10 s of rest first";
  sky.w.Seconds(0.4);
  ASSERT_TRUE(sky.flock.ActiveSelf());
  EXPECT_GT(sky.Alpha(), 0);
  EXPECT_LT(sky.Alpha(), 1) << "it fades in over 2 s";
  // At 10 units a second the flock is about 2 units along. Had the point been converted to the
  // perch's space, it would start near x = -100 and fail here.
  EXPECT_LT(eng::Vec3::Distance(sky.At(), a), 5.0f) << "from the path's first point, in local coordinates";
  sky.w.Seconds(2);
  EXPECT_EQ(sky.Alpha(), 1);
  sky.w.Seconds(7.8);  // 10 s into the crossing
  EXPECT_NEAR(sky.At().x, 100, 1.5f) << "a linear 20 s crossing";
  EXPECT_GT(eng::Vec3::Dot(sky.flock.GetTransform().Forward(), {1, 0, 0}), 0.99f) << "looking ahead";
  sky.w.Seconds(7.6);  // 17.6 s in
  EXPECT_EQ(sky.Alpha(), 1);
  // 19 s into the crossing, halfway through the fade that runs from 18 s to 20 s.
  sky.w.Seconds(1.4);
  EXPECT_GT(sky.Alpha(), 0);
  EXPECT_LT(sky.Alpha(), 1) << "fading out from 18 s";
  sky.w.Seconds(1.2);
  EXPECT_EQ(sky.Alpha(), 0);
  EXPECT_EQ(sky.At(), b);
  // The crossing ended 0.2 s before the last check, so this is 9.8 s into the rest. The following
  // 0.5 s leads 0.3 s into the next flight, at about x = 3.
  sky.w.Seconds(9.6);
  EXPECT_EQ(sky.At(), b) << "resting again for 10 s";
  sky.w.Seconds(0.5);
  EXPECT_LT(sky.At().x, 50) << "the next crossing";
}

TEST(Birds, WithoutPathsTheyNeverFlyAndAnEmptyPathIsTriedAgainAfterTheRest) {
  {
    Sky sky;
    sky.w.Frames(1);
    // Long enough for several rests of 10 s, so a late first flight would be noticed.
    sky.w.Seconds(60);
    EXPECT_EQ(sky.w.Logs().Count(eng::LogLevel::Warning, "BirdsController: No waypoint paths assigned."), 1);
    EXPECT_FALSE(sky.flock.ActiveSelf());
  }
  Sky sky;
  // A path without points still counts as a path: no warning is logged, and the attempt at 10 s
  // simply leads to another rest.
  sky.AddPath({});
  sky.w.Frames(1);
  sky.w.Seconds(15);
  EXPECT_FALSE(sky.flock.ActiveSelf());
  EXPECT_EQ(sky.w.Logs().Count(eng::LogLevel::Warning), 0);
  eng::SceneObject& point = sky.scene.CreateObject("Point");
  point.GetTransform().SetPosition({10, 40, 10});
  // The point is added at 15 s, in the middle of the second rest. The path is read again at the
  // attempt at 20 s, and a single point is enough to fly.
  sky.birds._ways.front().Points.emplace_back(&point.GetTransform());
  // This reaches 19.8 s, and the next step 20.2 s, on either side of the second attempt.
  sky.w.Seconds(4.8);
  EXPECT_FALSE(sky.flock.ActiveSelf());
  sky.w.Seconds(0.4);
  EXPECT_TRUE(sky.flock.ActiveSelf()) << "the attempt after the next rest flies";
}

}  // namespace
