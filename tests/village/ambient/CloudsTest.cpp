// The village's cloud groups: how a cloud drifts away and fades, when a
// group shows at start, the flag that keeps a dispersed group gone, and the
// manager's numbering of its groups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/core/Service.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "village/ambient/CloudManager.h"

namespace {

// A cloud that fades (a renderer with a material), one whose renderer has no
// colour to fade, and one without a renderer.
enum class Look { Fading, Plain, Bare };

struct Tutorial : ITycoonTutorialManager {
  bool bypass = false;
  explicit Tutorial(bool bypassed) : bypass(bypassed) { ITycoonTutorialManager::Register(this); }
  ~Tutorial() override { ITycoonTutorialManager::Unregister(this); }
  bool BypassTutorial() const override { return bypass; }
};

struct Sky {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  eng::SceneObject& root = scene.CreateObject("CloudManager");
  CloudManager& manager = root.AddComponent<CloudManager>();
  eng::AssetRef<eng::Material> material = std::make_shared<eng::Material>("Cloud");

  // Groups become children of the manager's object in the order they are added, and the manager's
  // numbering depends on that order.
  CloudDisperser& AddGroup(const std::string& name) {
    return scene.CreateObject(name, &root.GetTransform()).AddComponent<CloudDisperser>();
  }
  eng::Transform& AddCloud(CloudDisperser& group, eng::Vec3 at, Look look) {
    eng::SceneObject& o = scene.CreateObject("Cloud", &group.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    if (look != Look::Bare) {
      auto& renderer = o.AddComponent<eng::MeshRenderer>();
      if (look == Look::Fading) renderer.materials.push_back(material);
    }
    group.clouds.emplace_back(&o.GetTransform());
    return o.GetTransform();
  }
  // Reads the material on the cloud's own renderer, because a fade changes a copy and not the
  // material of the sky. It needs a fading cloud: a bare one has no renderer and a plain one no
  // material.
  static float Alpha(const eng::Transform& cloud) {
    return cloud.Owner().GetComponent<eng::MeshRenderer>()->SharedMaterial()->color.a;
  }
};

struct Drift {
  eng::Vec3 from;
  eng::Vec3 to;
};

TEST(Clouds, ACloudDriftsOutwardAlongItsDiagonalWithABackSwing) {
  // Each cloud travels 120 units along a diagonal, however near the centre it begins, which is
  // about 84.85 on x and on z.
  constexpr float d = 84.852814f;  // 120 x 0.70710677
  // The signs of x and z choose the diagonal, and zero counts as positive. From x = -3, z = 5 the
  // cloud ends near x = -87.85, z = 89.85, while its height stays the same.
  for (const Drift c : {Drift{{-3, 0, 5}, {-3 - d, 0, 5 + d}}, Drift{{3, 2, -5}, {3 + d, 2, -5 - d}},
                        Drift{{0, 1, 0}, {d, 1, d}}}) {
    SCOPED_TRACE(c.from.x);
    Sky sky;
    CloudDisperser& group = sky.AddGroup("Clouds");
    eng::Transform& cloud = sky.AddCloud(group, c.from, Look::Plain);
    sky.w.Frames(1);
    group.DisperseAllClouds();
    sky.w.Seconds(1);
    // Being further from the target than at the start means the cloud has moved the opposite way.
    // For the first case that is an x above -3.
    EXPECT_GT(std::abs(cloud.LocalPosition().x - c.to.x), d) << "the in-back ease first swings it inward";
    sky.w.Seconds(4.1);
    // The check comes at 5.1 s, just after the 5 s drift. Only x and z allow for rounding, as the
    // height is not moved.
    EXPECT_NEAR(cloud.LocalPosition().x, c.to.x, 1e-3f);
    EXPECT_EQ(cloud.LocalPosition().y, c.to.y);
    EXPECT_NEAR(cloud.LocalPosition().z, c.to.z, 1e-3f);
    sky.w.Seconds(3);
    EXPECT_TRUE(cloud.Owner().IsAlive()) << "without a colour it only drifts away and stays";
  }
}

TEST(Clouds, AFadingCloudIsGoneWhenItsFadeEndsMidDrift) {
  Sky sky;
  CloudDisperser& group = sky.AddGroup("Clouds");
  eng::Transform& cloud = sky.AddCloud(group, {-3, 0, 5}, Look::Fading);
  // The reference turns null once the object is destroyed, so it can still be asked after the
  // fade, when the plain reference to the cloud may no longer be used.
  const eng::Ref<eng::SceneObject> object(&cloud.Owner());
  sky.w.Frames(1);
  group.DisperseAllClouds();
  sky.w.Seconds(1);
  // Halfway through the 2 s fade; the wide bounds do not depend on the exact curve or frame.
  EXPECT_GT(Sky::Alpha(cloud), 0.2f);
  EXPECT_LT(Sky::Alpha(cloud), 0.8f);
  EXPECT_EQ(sky.material->color.a, 1) << "each cloud fades its own copy of the shared material";
  sky.w.Seconds(1.1);
  EXPECT_EQ(object.Get(), nullptr) << "destroyed at 2 s, before its 5 s drift ends";
}

TEST(Clouds, ACloudWithoutARendererIsRemovedOnceItHasDrifted) {
  Sky sky;
  CloudDisperser& group = sky.AddGroup("Clouds");
  // With a delay of 1 s the 5 s drift runs from 1 s to 6 s. The checks at 0.9 s, 5.8 s and 6.1 s
  // stand before its start, just before its end and just after it.
  group.SetDelay(1);
  const eng::Ref<eng::SceneObject> bare(&sky.AddCloud(group, {4, 0, 4}, Look::Bare).Owner());
  const eng::Vec3 start = bare->GetTransform().LocalPosition();
  sky.w.Frames(1);
  group.DisperseAllClouds();
  sky.w.Seconds(0.9);
  EXPECT_EQ(bare->GetTransform().LocalPosition(), start) << "the group waits its delay";
  sky.w.Seconds(4.9);
  ASSERT_NE(bare.Get(), nullptr);
  sky.w.Seconds(0.3);
  EXPECT_EQ(bare.Get(), nullptr);
}

struct StartCase {
  const char* what;
  bool saved;
  int tutorial;  // -1 none, 0 played, 1 bypassed
  bool shown;
};

// A saved flag hides the group in the first frame. The tutorial is consulted shortly after, and
// can show a group only if no flag was saved.
TEST(Clouds, AtStartAGroupCoversUnlessDispersedBeforeOrTheTutorialIsSkipped) {
  for (const StartCase c :
       {StartCase{"dispersed, no tutorial", true, -1, false},
        StartCase{"dispersed, tutorial played", true, 0, false}, StartCase{"tutorial played", false, 0, true},
        StartCase{"tutorial skipped", false, 1, false},
        StartCase{"no tutorial: left as it is", false, -1, false}}) {
    SCOPED_TRACE(c.what);
    // Declared before the sky, so the tutorial is registered when the group starts and outlives
    // the world that may ask for it.
    std::optional<Tutorial> tutorial;
    if (c.tutorial >= 0) tutorial.emplace(c.tutorial == 1);
    Sky sky;
    CloudDisperser& group = sky.AddGroup("Clouds");
    group.SetId(4);
    // The flag has to be written before the first frame, when the group looks it up under the
    // number given above.
    if (c.saved) eng::Prefs::SetInt("cloud_4", 1);
    sky.w.Frames(1);
    EXPECT_EQ(group.Owner().ActiveSelf(), !c.saved) << "a dispersed group hides at once";
    // Hidden meanwhile, the group shows again 0.1 s after the start when the
    // village tutorial is played.
    group.Owner().SetActive(false);
    // The check at 0.1 s has passed by now. As the group was hidden by hand, being active means it
    // was shown on purpose; otherwise a group left alone would look the same as one shown.
    sky.w.Seconds(0.15);
    EXPECT_EQ(group.Owner().ActiveSelf(), c.shown);
  }
}

TEST(Clouds, OnlyTheCompletedStepRemembersItsGroup) {
  Sky sky;
  CloudDisperser& group = sky.AddGroup("Clouds");
  group.SetId(4);
  sky.w.Frames(1);
  auto& store = eng::Service<eng::KeyValueStore>::Get();
  // The whole store is counted, so a flag written under another name would be noticed too.
  const std::size_t keys = store.Count();
  // The group holds no clouds here; dispersing it, and the 6 s that outlast a drift, must not
  // write anything.
  group.DisperseAllClouds();
  sky.w.Seconds(6);
  EXPECT_EQ(store.Count(), keys) << "quitting now leaves the group covering at the next start";
  group.SetPrefs();
  EXPECT_EQ(store.Count(), keys + 1);
  EXPECT_EQ(eng::Prefs::GetInt("cloud_4"), 1);
  EXPECT_EQ(group.SaveKey(), "cloud_4");
}

TEST(Clouds, TheManagerNumbersItsGroupsByChildIndexAndGuardsItsIndexes) {
  Sky sky;
  CloudDisperser& first = sky.AddGroup("First");
  // This child takes index 1 without being a group, so the groups get the numbers 0 and 2 but the
  // list positions 0 and 1.
  sky.scene.CreateObject("Birdhouse", &sky.root.GetTransform());
  CloudDisperser& third = sky.AddGroup("Third");
  sky.manager.FindAndConfigureChildClouds();
  EXPECT_EQ(sky.w.Logs().Count(eng::LogLevel::Info, "CloudManager: Found and configured 2 child clouds."), 1);
  EXPECT_EQ(first.Id(), 0);
  EXPECT_EQ(third.Id(), 2) << "children without a group still count";
  EXPECT_EQ(sky.manager.GetCloudByIndex(0), &first);
  // The lookup goes by position in the list, not by the group's number: position 1 holds the group
  // numbered 2.
  EXPECT_EQ(sky.manager.GetCloudByIndex(1), &third);
  // The nearest values outside the valid positions 0 and 1. Index 2 is refused although a group
  // carries that number.
  for (const int bad : {-1, 2}) {
    EXPECT_EQ(sky.manager.GetCloudByIndex(bad), nullptr);
    EXPECT_EQ(sky.w.Logs().Count(eng::LogLevel::Warning, "CloudManager: Index " + std::to_string(bad) +
                                                             " is out of bounds for the clouds list."),
              1);
  }
}

}  // namespace
