/*
 * Scenes are registered as builder functions and loaded by index or name, with the steps of an
 * asynchronous load observed frame by frame. The other tests cover templates kept as resources,
 * and searches by type, tag, name and path. What sets the searches apart is how they treat
 * inactive objects, so the tests deactivate some on purpose.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceServices.h"
#include "engine/render/Screen.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/scene/Recorder.h"

namespace {

using eng::testing::TestWorld;
using scenetest::Journal;
using scenetest::Recorder;

void AddRecorder(eng::Scene& s, const std::string& name, Journal& j) {
  // The journal is attached only after AddComponent, which works because the callers are inside a
  // build scope. On an active object outside one, OnCreate and OnEnable would run first and go
  // unrecorded.
  auto& r = s.CreateObject(name).AddComponent<Recorder>();
  r.journal = &j;
  r.label = name;
}

TEST(SceneManager, AsyncLoadWaitsForActivationThenReplacesTheScene) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  auto& scenes = w.Engine().Scenes();
  scenes.Register("Boot", [&](eng::Scene& s) { AddRecorder(s, "boot", j); });
  scenes.Register("GameScene", [&](eng::Scene& s) { AddRecorder(s, "game", j); });
  EXPECT_EQ(scenes.RegisteredNames(), (std::vector<std::string>{"Boot", "GameScene"}));
  // The index follows the order of registration, so 0 is "Boot".
  scenes.LoadScene(0);
  w.Frames(1);
  ASSERT_EQ(scenes.ActiveScene().Name(), "Boot");
  // A kept object survives the switch.
  auto& keeper = scenes.ActiveScene().CreateObject("Keeper");
  // Moves the object out of the active scene into the persistent one, where it is looked up after
  // the switch.
  eng::DontDestroyOnLoad(keeper);

  eng::AsyncLoadRef load = scenes.LoadSceneAsync("GameScene");
  load->allowActivation = false;
  int completed = 0;
  load->completed.Add([&] { ++completed; });
  EXPECT_FLOAT_EQ(load->progress, 0);
  w.Frames(1);
  // Loading stops at 0.9 while activation is withheld, and ten more frames don't move it; the last
  // tenth stands for the activation itself.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  w.Frames(10);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(scenes.ActiveScene().Name(), "Boot");
  j.clear();
  // Setting the flag does nothing at once; the next frame makes the switch, so the journal is
  // cleared before it.
  load->allowActivation = true;
  w.Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(scenes.ActiveScene().Name(), "GameScene");
  // The old scene is fully torn down before the new one is created, and the new one gets its
  // OnStart in that same frame.
  EXPECT_EQ(j,
            (Journal{"boot.OnDisable", "boot.OnDestroy", "game.OnCreate", "game.OnEnable", "game.OnStart"}));
  ASSERT_NE(scenes.Persistent().Find("Keeper"), nullptr);
  EXPECT_TRUE(keeper.IsAlive());
}

TEST(SceneManager, UnknownSceneIsLoggedAndIgnored) {
  TestWorld w;
  w.NewScene("Here");
  auto load = w.Engine().Scenes().LoadSceneAsync("Nowhere");
  w.Frames(2);
  // A failed load also ends as done, so code that waits for it doesn't hang.
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(w.Engine().Scenes().ActiveScene().Name(), "Here");
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "couldn't be loaded"));
}

TEST(SceneManager, TemplatesAreAssetsWithIdentity) {
  TestWorld w;
  w.NewScene();
  auto tpl = std::make_shared<eng::ObjectTemplate>(
      "Level-1", [](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
        auto& root = s.CreateObject("Level", parent);
        s.CreateObject("Ground", &root.GetTransform());
        return root;
      });
  w.Engine().Resources().Register("Levels/Level-1", tpl);
  auto loaded = w.Engine().Resources().Load<eng::ObjectTemplate>("Levels/Level-1");
  // Compares addresses: loading hands out the registered template itself, not a copy.
  ASSERT_EQ(loaded.get(), tpl.get());
  auto& parent = w.Engine().Scenes().ActiveScene().CreateObject("Holder");
  parent.GetTransform().SetPosition({0, 10, 0});
  auto& a = eng::Instantiate(*loaded, &parent.GetTransform());
  // By default the template's values count as local to the parent, so a root left at the origin
  // lands at the holder's height of 10.
  EXPECT_EQ(a.GetTransform().Position(), (eng::Vec3{0, 10, 0}));
  EXPECT_NE(a.GetTransform().Find("Ground"), nullptr);
  // With true the root stays at the world origin, although its parent sits at height 10.
  auto& b = eng::Instantiate(*loaded, &parent.GetTransform(), true);
  EXPECT_EQ(b.GetTransform().Position(), (eng::Vec3{0, 0, 0})) << "template values taken as world values";
}

TEST(SceneManager, FindQueriesSkipInactiveUnlessAsked) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  AddRecorder(s, "first", j);
  AddRecorder(s, "second", j);
  s.Find("first")->SetActive(false);
  s.Find("second")->SetTag("Player");
  w.Frames(1);
  EXPECT_EQ(eng::FindObjectOfType<Recorder>()->label, "second");
  // "first" was added earlier, so it wins as soon as inactive objects are included.
  EXPECT_EQ(eng::FindObjectOfType<Recorder>(true)->label, "first");
  EXPECT_EQ(eng::FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(eng::FindWithTag("Player"), s.Find("second"));
  EXPECT_EQ(eng::FindObject("second"), s.Find("second"));
  EXPECT_EQ(eng::FindObject("first"), nullptr) << "inactive objects are not found by name";
}

}  // namespace

namespace {

TEST(TestWorldQueries, FindByPathAndFindAll) {
  Journal j;
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& bar = s.CreateObject("ViewBar");
  auto& button = s.CreateObject("MapButton", &bar.GetTransform());
  button.AddComponent<Recorder>(&j, "map");
  button.SetActive(false);
  // Lookup by path reaches the inactive button, unlike eng::FindObject, which skips inactive
  // objects.
  EXPECT_EQ(w.Find("ViewBar/MapButton"), &button);
  EXPECT_EQ(w.Find<Recorder>("ViewBar/MapButton")->label, "map");
  EXPECT_EQ(w.Find<Recorder>(bar, "MapButton")->label, "map");
  EXPECT_EQ(w.Find("ViewBar/Nothing"), nullptr);
  EXPECT_EQ(w.FindAll<Recorder>().size(), 1u);
  // The flag set to false leaves inactive objects out, and the only recorder sits on one.
  EXPECT_TRUE(w.FindAll<Recorder>(false).empty());
  EXPECT_EQ(w.Device().Screen().width, 1080);
}

}  // namespace
