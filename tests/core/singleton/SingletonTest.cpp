/*
 * Tests two singleton bases for scene components. The first registers an instance in its creation
 * step, searches the scene when asked earlier, destroys a second instance with a warning, and
 * answers null while quitting. The second keeps the first registration and leaves later instances
 * alone. Most tests follow one pattern: add components to a scene, run frames so that creation and
 * destroy steps happen, then compare the answer with the expected object and check the log.
 */
#include "core/singleton/Singleton.h"

#include <gtest/gtest.h>

#include "core/singleton/MarrowbySingleton.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;

class Probe : public Singleton<Probe> {
 public:
  int creations = 0;
  void OnCreate() override {
    // The base step goes first because it decides whether this instance is a duplicate; a
    // duplicate must return before doing work of its own.
    Singleton<Probe>::OnCreate();
    if (IsDuplicate()) return;
    ++creations;
  }
};

// Like the managers whose own destroy step replaces the base one.
class OwnDestroy : public Singleton<OwnDestroy> {
 public:
  // Leaves out the base call, so the registration has to be dropped by some other path than the
  // base destroy step.
  void OnDestroy() override {}
};

// Looks Probe up from its own creation step.
class Asker : public eng::Component {
 public:
  Probe* seen = nullptr;
  void OnCreate() override { seen = Probe::GetInstance(); }
};

class Hub : public Marrowby::Singleton<Hub> {};

// Shared by one test that requires this error and one that requires its absence, so both look for
// the same text.
constexpr const char* kMissingProbe =
    "[Singleton] An instance of Probe is needed in the scene, but there is none. Please add one to a "
    "GameObject.";

TEST(Singleton, SecondInstanceIsDestroyedWithAWarning) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  Probe& first = scene.CreateObject("first").AddComponent<Probe>();
  scene.CreateObject("obj").AddComponent<Probe>();
  // Leaves time for the creation steps and for the duplicate's destruction to finish.
  w.Frames(2);
  EXPECT_EQ(Probe::GetInstance(), &first);
  EXPECT_EQ(first.creations, 1);
  EXPECT_TRUE(
      w.Logs().Has(LogLevel::Warning,
                   "[Singleton] Another instance of Probe was found. Destroying the duplicate on 'obj'."));
  EXPECT_EQ(w.Find("obj"), nullptr);
  EXPECT_EQ(w.FindAll<Probe>().size(), 1u);
}

TEST(Singleton, LookupBeforeTheCreationStepFindsItBySceneSearch) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  // Added before the probe, so its creation step asks while the probe has not registered yet.
  Asker& asker = scene.CreateObject("asker").AddComponent<Asker>();
  Probe& probe = scene.CreateObject("probe").AddComponent<Probe>();
  w.Frames(1);
  EXPECT_EQ(asker.seen, &probe);
  EXPECT_EQ(Probe::GetInstance(), &probe);
  // Being found early must not make the creation step run twice.
  EXPECT_EQ(probe.creations, 1);
  EXPECT_EQ(w.Logs().Count(LogLevel::Warning), 0);
}

TEST(Singleton, MissingInstanceLogsAnErrorAndAnswersNothing) {
  eng::testing::TestWorld w;
  w.NewScene();
  w.Frames(1);
  EXPECT_EQ(Probe::GetInstance(), nullptr);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, kMissingProbe));
  // A failed lookup leaves nothing registered, so an instance added later is not kept out.
  EXPECT_EQ(Probe::RegisteredInstance(), nullptr);
}

// Mended: a destroyed instance is never handed out, whether or not its own
// destroy step calls the base one, and a new scene's instance is found.
TEST(Singleton, DestroyedInstanceIsNeverHandedOutAndANewOneRegisters) {
  eng::testing::TestWorld w;
  auto& first = w.NewScene("One");
  Probe& oldProbe = first.CreateObject("probe").AddComponent<Probe>();
  OwnDestroy& oldOwn = first.CreateObject("own").AddComponent<OwnDestroy>();
  w.Frames(1);
  ASSERT_EQ(Probe::GetInstance(), &oldProbe);
  ASSERT_EQ(OwnDestroy::GetInstance(), &oldOwn);

  w.Engine().Scenes().UnloadScene(first);
  EXPECT_EQ(Probe::RegisteredInstance(), nullptr);
  // Holds for OwnDestroy as well, whose destroy step never reaches the base class.
  EXPECT_EQ(OwnDestroy::RegisteredInstance(), nullptr);

  auto& second = w.NewScene("Two");
  Probe& newProbe = second.CreateObject("probe").AddComponent<Probe>();
  OwnDestroy& newOwn = second.CreateObject("own").AddComponent<OwnDestroy>();
  w.Frames(1);
  EXPECT_EQ(Probe::GetInstance(), &newProbe);
  EXPECT_EQ(OwnDestroy::GetInstance(), &newOwn);
  EXPECT_FALSE(w.Logs().Has(LogLevel::Warning, "Another instance"));
}

TEST(Singleton, InstanceMadeInTheFrameTheOldOneIsDestroyedTakesOver) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  Probe& old = scene.CreateObject("old").AddComponent<Probe>();
  w.Frames(1);
  eng::Destroy(old.Owner());
  Probe& next = scene.CreateObject("next").AddComponent<Probe>();
  // Completes the scene without running a frame, so the next lookup falls in the same frame as the
  // destroy request.
  scene.FinishBuild();
  EXPECT_EQ(Probe::GetInstance(), &next);
  w.Frames(1);
  EXPECT_EQ(Probe::GetInstance(), &next);
  // The new object must survive the frame: it replaces the old one and is not a duplicate of it.
  EXPECT_NE(w.Find("next"), nullptr);
  EXPECT_FALSE(w.Logs().Has(LogLevel::Warning, "Another instance"));
}

TEST(Singleton, SceneLoadedAgainHandsOutItsNewManagers) {
  eng::testing::TestWorld w;
  // The builder runs at each load of "Game", so the second load makes new objects.
  w.Engine().Scenes().Register("Game", [](eng::Scene& scene) {
    scene.CreateObject("probe").AddComponent<Probe>();
    scene.CreateObject("own").AddComponent<OwnDestroy>();
  });
  w.Engine().Scenes().LoadScene("Game");
  w.Frames(1);
  Probe* first = Probe::GetInstance();
  OwnDestroy* firstOwn = OwnDestroy::GetInstance();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(firstOwn, nullptr);
  w.Engine().Scenes().LoadScene("Game");
  w.Frames(1);
  Probe* second = Probe::GetInstance();
  OwnDestroy* secondOwn = OwnDestroy::GetInstance();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(secondOwn, nullptr);
  // Comparing with the first pointers would prove nothing, because a new object may get the freed
  // address. Being alive and being the one found in the scene is what counts.
  EXPECT_TRUE(second->IsAlive());
  EXPECT_TRUE(secondOwn->IsAlive());
  EXPECT_EQ(w.FindAll<Probe>().size(), 1u);
  EXPECT_EQ(second, w.FindAll<Probe>()[0]);
  EXPECT_EQ(w.Logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(w.Logs().Count(LogLevel::Warning), 0);
}

// Mended: only the application's quit marks the type as quitting, and an
// instance that registers afterwards clears the mark.
TEST(Singleton, QuittingAnswersNothingUntilANewInstanceRegisters) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  Probe& probe = scene.CreateObject("probe").AddComponent<Probe>();
  w.Frames(1);
  // Calls the quit step directly, so the world keeps running and the lookups after it can be
  // tested.
  probe.OnAppQuit();
  EXPECT_TRUE(Probe::IsQuitting());
  EXPECT_EQ(Probe::GetInstance(), nullptr);
  // While quitting, null is an expected answer and is given without the missing instance error.
  EXPECT_FALSE(w.Logs().Has(LogLevel::Error, kMissingProbe));

  eng::Destroy(probe.Owner());
  w.Frames(1);
  Probe& next = w.NewScene("Next").CreateObject("probe").AddComponent<Probe>();
  w.Frames(1);
  // The mark belongs to the type, not to the destroyed object; it is the new registration that
  // clears it.
  EXPECT_FALSE(Probe::IsQuitting());
  EXPECT_EQ(Probe::GetInstance(), &next);
}

TEST(Singleton, NamespacedTypeNamesDropTheirNamespaces) {
  EXPECT_EQ(Probe::TypeName(), "Probe");
  // The type lives in namespace eng, and only the part after the last separator is kept for
  // messages.
  EXPECT_EQ(singleton_detail::PlainTypeName(typeid(eng::Component)), "Component");
}

TEST(MarrowbySingleton, SecondInstanceNeitherReplacesNorIsDestroyed) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  Hub& first = scene.CreateObject("a").AddComponent<Hub>();
  Hub& second = scene.CreateObject("b").AddComponent<Hub>();
  w.Frames(2);
  EXPECT_EQ(Hub::Instance(), &first);
  EXPECT_TRUE(second.IsAlive());
  EXPECT_NE(w.Find("b"), nullptr);
  EXPECT_EQ(w.Logs().Count(LogLevel::Warning), 0);

  eng::Destroy(first.Owner());
  w.Frames(1);
  // The second hub is still alive but does not move up: the registration goes empty, not to the
  // next in line.
  EXPECT_EQ(Hub::Instance(), nullptr);  // never a dangling registration
}

TEST(MarrowbySingleton, DontDestroyOnLoadDetachesAndKeepsTheObject) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  auto& parent = scene.CreateObject("parent");
  // Placed under a parent to show that the call below takes it out of the hierarchy first.
  Hub& hub = scene.CreateObject("hub", &parent.GetTransform()).AddComponent<Hub>();
  w.Frames(1);
  hub.DontDestroyOnLoad();
  EXPECT_EQ(hub.GetTransform().Parent(), nullptr);
  // Would take the hub along if it still belonged to this scene.
  w.Engine().Scenes().UnloadScene(scene);
  EXPECT_EQ(Hub::Instance(), &hub);
}

}  // namespace
