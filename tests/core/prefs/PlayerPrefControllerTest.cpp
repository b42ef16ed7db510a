// The typed key-value wrapper and the template chain of the level-progress
// and theme keys, on the engine's key-value store of a running game.
#include "core/prefs/PlayerPrefController.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/TestWorld.h"

namespace {

using K = PlayerPrefKeys;
using eng::LogLevel;

// A running game with one controller, started by a single frame. Store gives the engine's own
// store, so a test can check what the wrapper wrote, and under which key, without going through
// the wrapper.
struct Rig {
  eng::testing::TestWorld w;
  PlayerPrefController* prefs = nullptr;
  eng::KeyValueStore& Store() { return w.Engine().Prefs(); }
  Rig() {
    prefs = &w.NewScene().CreateObject("PlayerPrefController").AddComponent<PlayerPrefController>();
    w.Frames(1);
  }
};

TEST(PlayerPrefController, GetOnAnEmptyStoreGivesTheDefaultAndStoresNothing) {
  Rig r;
  // The default also decides the type that comes back. The cast throws on any other type, so each
  // of these lines checks the type as well as the value.
  EXPECT_EQ(std::any_cast<int>(r.prefs->Get(K::TUTORIAL_STEP_INDEX, 0)), 0);
  EXPECT_FLOAT_EQ(std::any_cast<float>(r.prefs->Get(K::TEST_KEY_2, 2.5f)), 2.5f);
  // The default is a string literal, yet the result holds a std::string and must be cast to that.
  EXPECT_EQ(std::any_cast<std::string>(r.prefs->Get(K::TEST_KEY_3, "none")), "none");
  EXPECT_EQ(r.Store().Count(), 0u);
}

TEST(PlayerPrefController, SetStoresIntsFloatsAndStringsUnderTheKeyName) {
  Rig r;
  EXPECT_TRUE(r.prefs->Set(K::TEST_KEY_1, 1.5f));
  EXPECT_TRUE(r.prefs->Set(K::TUTORIAL_LIST_INDEX, 2));
  EXPECT_TRUE(r.prefs->Set(K::TEST_KEY_3, std::string("north")));
  // A literal arrives as a character pointer, not as a std::string, and is accepted as a string
  // too.
  EXPECT_TRUE(r.prefs->Set(K::TEST_KEY_4, "south"));
  EXPECT_FLOAT_EQ(r.Store().GetFloat("TEST_KEY_1"), 1.5f);
  EXPECT_EQ(r.Store().GetInt("TUTORIAL_LIST_INDEX"), 2);
  EXPECT_EQ(r.Store().GetString("TEST_KEY_3"), "north");
  EXPECT_EQ(std::any_cast<std::string>(r.prefs->Get(K::TEST_KEY_4, std::string())), "south");
  EXPECT_EQ(std::any_cast<int>(r.prefs->Get(K::TUTORIAL_LIST_INDEX, 0)), 2);
  // Nothing is written to disk until the engine saves the store.
  EXPECT_FALSE(std::filesystem::exists(r.Store().File()));
  EXPECT_EQ(r.w.Logs().Count(LogLevel::Warning), 0) << r.w.Logs().Dump();
}

TEST(PlayerPrefController, ValuesOfOtherTypesAreRefusedAndLogged) {
  Rig r;
  // Without the f suffix the value is a double. It is refused, not narrowed to float, just as the
  // bool below is not turned into an int.
  EXPECT_FALSE(r.prefs->Set(K::TEST_KEY_2, 1.5));  // a double
  EXPECT_FALSE(r.prefs->Set(K::TEST_KEY_2, std::any()));
  EXPECT_FALSE(r.prefs->Set(K::TEST_KEY_2, true));
  EXPECT_FALSE(r.Store().HasKey("TEST_KEY_2"));
  EXPECT_EQ(
      r.w.Logs().Count(LogLevel::Warning, "PlayerPref Exception : PlayerPref value not in required type"), 3);
}

TEST(PlayerPrefController, GetWithANullOrWrongTypeDefaultGivesThatDefaultBack) {
  Rig r;
  // A value is stored first, so the defaults that come back below are due to their type and not to
  // a missing key.
  r.prefs->Set(K::TEST_KEY_1, 7);
  const std::any none = r.prefs->Get(K::TEST_KEY_1, std::any());
  EXPECT_FALSE(none.has_value());
  const std::any asDouble = r.prefs->Get(K::TEST_KEY_1, 2.0);
  // The pointer form of the cast gives null on a wrong type where the other form would throw, so a
  // mismatch ends the test with this message.
  ASSERT_NE(std::any_cast<double>(&asDouble), nullptr) << "never the failure's text";
  EXPECT_DOUBLE_EQ(std::any_cast<double>(asDouble), 2.0);
  EXPECT_EQ(r.w.Logs().Count(LogLevel::Warning, "Exception : PlayerPref value not in required type"), 2);
  EXPECT_EQ(r.Store().GetInt("TEST_KEY_1"), 7);
}

TEST(PlayerPrefController, LevelProgressAndThemeDefaultToOneAndOnlyTheThemeIsWrittenAtOnce) {
  Rig r;
  EXPECT_EQ(r.prefs->GetSelectedTheme(), 1);
  EXPECT_EQ(r.prefs->GetLevelProgress(), 1);
  r.prefs->SetLevelProgress(4);
  EXPECT_EQ(r.Store().GetInt("CurrentLevel"), 4);
  // Level progress stays in memory until the store is saved. The theme setter below saves the
  // store at once, which also puts the waiting level number on disk.
  EXPECT_FALSE(std::filesystem::exists(r.Store().File()));
  r.prefs->SetSelectedTheme(3);
  EXPECT_EQ(r.prefs->GetSelectedTheme(), 3);
  const auto file = eng::Files::ReadAll(r.Store().File());
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("SelectedTheme"), std::string::npos) << *file;
  EXPECT_NE(file->find("CurrentLevel"), std::string::npos) << "the whole store is written";
}

TEST(PlayerPrefController, ASecondControllerDestroysItsOwnObject) {
  Rig r;
  // The second controller sits in another scene, so the check for an existing one must reach
  // across scenes. The object has the same name as the first, and the lookup below must find the
  // first.
  auto& second = r.w.NewScene("Second").CreateObject("PlayerPrefController");
  second.AddComponent<PlayerPrefController>();
  // The frames let the second controller start and its object be destroyed before anything is
  // counted.
  r.w.Frames(2);
  EXPECT_EQ(PlayerPrefController::Instance(), r.prefs);
  EXPECT_EQ(r.w.Find("PlayerPrefController"), &r.prefs->Owner());
  EXPECT_EQ(r.w.FindAll<PlayerPrefController>().size(), 1u);
}

}  // namespace
