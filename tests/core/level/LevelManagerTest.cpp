// The level manager's start step, level cycling, level loading and the
// build type's logging.
#include "core/level/LevelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/RemoteConfigController.h"
#include "core/save/GameData.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/res/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"

namespace {

// A world with four level templates, a save and a level manager whose scene fields are filled in
// by hand. The constructor runs no frame, so a test can still change the settings or add objects
// before the manager's start step reads them. The world is declared first because the scene
// reference is initialised from it.
struct Levels {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  std::shared_ptr<GameSettingsSO> settings = std::make_shared<GameSettingsSO>();
  LevelManager* levels = nullptr;

  explicit Levels(std::vector<std::string> names = {"1", "2", "3", "4"}, int repeat = 1, int saved = 0) {
    w.Engine().Resources().Register(GameSettingsSO::kResourcePath, settings);
    // The same four templates are registered whatever names the manager is given, so a name such
    // as "9" is listed but has no template.
    for (const char* name : {"1", "2", "3", "4"})
      w.Engine().Resources().Register(
          std::string("Levels/Level-") + name,
          std::make_shared<eng::ObjectTemplate>(
              name, [name](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
                // The name is captured as a pointer. It stays valid when the template is used
                // later because it points to a string literal.
                return s.CreateObject(std::string("Stage-") + name, parent);
              }));
    auto game = std::make_shared<GameData>();
    game->Settings = std::make_shared<SettingsData>();
    game->LevelNumber = saved;
    // This is global state that outlives the world, so each new fixture puts its own save in place
    // of the last one.
    GlobalVariables::GameData = game;
    levels = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    levels->LevelResourcePaths = std::move(names);
    levels->RepeatStartingLevel = repeat;
    levels->EnvironmentPosition = &scene.CreateObject("Environment").GetTransform();
  }
  std::string LevelName() const { return levels->Level ? levels->Level->Name() : std::string("none"); }
};

TEST(LevelManager, LevelsRunOnceInOrderThenCycleFromTheRepeatIndex) {
  Levels l;
  // Levels 1 to 4 take index level - 1. After that only indexes 1 to 3 repeat, a cycle of 4 - 1 =
  // 3: level 5 gives 1 + (5 - 5) mod 3 = 1, level 7 gives 1 + 2 = 3, and level 8 gives 1 + 3 mod 3
  // = 1 again.
  const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {3, 2}, {4, 3},
                                                  {5, 1}, {6, 2}, {7, 3}, {8, 1}};
  for (const auto& [level, index] : cases) {
    l.levels->SetLevelIndex(level);
    EXPECT_EQ(l.levels->LevelIndex(), index) << "level " << level;
  }
}

TEST(LevelManager, ANewGameStoresItsLevelNumberAndASavedOneIsTaken) {
  {
    // The saved number is 0 here, which stands for a new game and becomes 1. The inner scope ends
    // this world before the next one is built, as both use the same globals.
    Levels fresh;
    fresh.w.Frames(1);
    EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 1);
    EXPECT_EQ(fresh.LevelName(), "Stage-1");
    EXPECT_EQ(fresh.levels->Level->GetTransform().Parent(), fresh.levels->EnvironmentPosition.Get());
    EXPECT_EQ(fresh.w.Device().App().targetFrameRate, 60);
    EXPECT_EQ(eng::tw::Tweens().TweenCapacity(), 500);
    EXPECT_EQ(eng::tw::Tweens().SequenceCapacity(), 50);
  }
  // Level 6 is past the four names: 1 + (6 - 5) mod 3 = 2, the third name.
  Levels saved({"1", "2", "3", "4"}, 1, 6);
  saved.w.Frames(1);
  EXPECT_EQ(saved.levels->LevelNumber(), 6);
  EXPECT_EQ(saved.LevelName(), "Stage-3");
  saved.levels->NextLevel();
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 7);
  // The number in the save changes within the call, but the stages are checked a frame later, when
  // the old one must be gone from under the environment object.
  saved.w.Frames(1);
  EXPECT_EQ(saved.LevelName(), "Stage-4");
  EXPECT_EQ(saved.scene.Find("Environment/Stage-3"), nullptr);
}

// The developer tools' level choice: a number takes its template without the
// repeat rule; -1 stores the settings panel's starting level and loads the
// game scene anew.
TEST(LevelManager, ALevelChosenByHandOrTheSettingsPanelsStartingLevel) {
  Levels l;
  l.w.Frames(1);
  l.levels->LoadLevelManually(6);
  EXPECT_EQ(l.levels->LevelNumber(), 6);
  EXPECT_EQ(l.levels->LevelIndex(), 1) << "(6 - 1) mod 4, not the repeat rule's 2";
  l.w.Frames(1);
  EXPECT_EQ(l.LevelName(), "Stage-2");

  int loads = 0;
  // The registered loader builds nothing and only counts, so a reload can be seen without a real
  // game scene.
  l.w.Engine().Scenes().Register(
      "GameScene", [&loads](eng::Scene&) { ++loads; }, 1);
  GlobalVariables::StartingLevelFromSettingsPanel = 3;
  // Fetched before the reload, so that the number is checked in the save that was current when the
  // level was chosen.
  const auto game = GlobalVariables::GameData.Get();
  l.levels->LoadLevelManually(-1);
  l.w.Frames(2);
  EXPECT_EQ(game->LevelNumber, 3);
  EXPECT_EQ(loads, 1) << "the game scene is loaded anew";
}

TEST(LevelManager, SceneDataThatCannotWorkFallsBackOrLoadsNothing) {
  // A repeat index at the number of names: the first level, not a modulo by zero.
  {
    // Level 5 is the first one past the four names, so it is the first to need the repeat rule,
    // and the cycle length would be 4 - 4 = 0.
    Levels repeat({"1", "2", "3", "4"}, 4, 5);
    repeat.w.Frames(1);
    EXPECT_EQ(repeat.levels->LevelIndex(), 0);
    EXPECT_EQ(repeat.LevelName(), "Stage-1");
    EXPECT_TRUE(repeat.w.Logs().Has(eng::LogLevel::Error, "RepeatStartingLevel 4"));
  }
  {
    Levels none({}, 0);
    none.w.Frames(1);
    EXPECT_EQ(none.LevelName(), "none");
    EXPECT_TRUE(none.w.Logs().Has(eng::LogLevel::Error, "no level names"));
  }
  // Here the list is valid but its only name leads to no resource, so the failure comes from
  // loading and not from choosing the index.
  Levels missing({"9"}, 0);
  missing.w.Frames(1);
  EXPECT_EQ(missing.LevelName(), "none");
  EXPECT_TRUE(missing.w.Logs().Has(eng::LogLevel::Error, "\"Levels/Level-9\" not found"));
}

TEST(LevelManager, ARemoteLevelOrderTooShortFallsBackToTheScenesNames) {
  // Saved level 3 needs index 2. The order "4/2" only has entries 0 and 1, so the scene's third
  // name is used. In "4/2/1" entry 2 is "1", which gives Stage-1.
  Levels l({"1", "2", "3", "4"}, 1, 3);
  auto& boot = l.scene.CreateObject("Boot").AddComponent<RemoteConfigController>();
  // The flag and the global order are both set before the first frame, since the manager picks its
  // level in that frame.
  boot.IsRemoveConfigActive = true;
  GlobalVariables::RemoteConfig = std::make_shared<RemoteConfig>();
  GlobalVariables::RemoteConfig.Get()->CurrentLevelOrder = std::string("4/2");
  l.w.Frames(1);
  EXPECT_EQ(l.LevelName(), "Stage-3");
  EXPECT_TRUE(l.w.Logs().Has(eng::LogLevel::Error, "has no entry 2"));

  // Long enough: its entry is taken and the order is kept in the save.
  GlobalVariables::RemoteConfig.Get()->CurrentLevelOrder = std::string("4/2/1");
  // The retry replaces the level within the call, so no frame is needed before the check.
  l.levels->RetryLevel();
  EXPECT_EQ(l.LevelName(), "Stage-1");
  EXPECT_EQ(GlobalVariables::GameData.Get()->Settings->RemoteLevelOrder.value_or(""), "4/2/1");
}

TEST(LevelManager, AReleaseBuildLogsErrorsButNoWarningsAndHidesTheDeveloperObjects) {
  for (const bool development : {false, true}) {
    Levels l;
    // Must be set before the frame below: the start step takes the build type from the settings
    // and applies it to the developer objects and the log.
    l.settings->developementMode = development;
    eng::SceneObject& cheats = l.scene.CreateObject("Cheats");
    l.levels->CheatButtons = &cheats;
    l.w.Frames(1);
    EXPECT_EQ(l.levels->BuildType,
              development ? LevelManager::BuildTypes::DEVELOPMENT : LevelManager::BuildTypes::RELEASE);
    EXPECT_EQ(cheats.ActiveSelf(), development);
    // Logged only after the start step, because the log's filter depends on the build type chosen
    // there. In release the warning is dropped while the error still gets through.
    eng::Log::Warning("Game Data Loading Error First: sample");
    eng::Log::Error("an error");
    EXPECT_EQ(l.w.Logs().Has(eng::LogLevel::Warning, "sample"), development);
    EXPECT_TRUE(l.w.Logs().Has(eng::LogLevel::Error, "an error"));
  }
}

TEST(LevelManager, TheSettingsPanelsSwitchToDevelopmentShowsTheDeveloperObjectsForTheRun) {
  Levels l;
  l.settings->developementMode = false;
  eng::SceneObject& cheats = l.scene.CreateObject("Cheats");
  l.levels->CheatButtons = &cheats;
  l.w.Frames(1);
  ASSERT_FALSE(cheats.ActiveSelf());
  // The switch goes through the interface, as a caller without access to the concrete manager
  // would do it, so the current instance must be the one in this scene.
  ILevelManager* levels = ILevelManager::Current();
  ASSERT_EQ(levels, l.levels);
  // ChangeBuildType takes no argument, so the wanted type has to be set before it is called.
  levels->SetBuildType(ILevelManager::BuildTypes::DEVELOPMENT);
  levels->ChangeBuildType();
  EXPECT_TRUE(cheats.ActiveSelf());
  // A release build drops warnings, so seeing this one shows that the log follows the switch along
  // with the objects.
  eng::Log::Warning("now shown");
  EXPECT_TRUE(l.w.Logs().Has(eng::LogLevel::Warning, "now shown"));
}

}  // namespace
