// The built program starts from the boot scene, which hands over to the game
// scene with the A/B group of the publisher's SDK.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "engine/serial/ClassMap.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameProgram.h"

namespace {

class BootPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
  }
  int StoredGroup() const {
    return eng::KeyValueStore(play_.DataDir() / eng::KeyValueStore::DefaultFileName).GetInt("AB_Key", -1);
  }
  eng::testing::PlayFolder play_{"kingdom-boot-play"};
};

TEST_F(BootPlay, ThePublishersGroupPicksTheTablesAndIsStored) {
  // The first save comes 10 s into the game scene.
  const std::string out = play_.Play("wait 11\nquit\n", 3, "--ab 2 --fresh");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  EXPECT_NE(out.find("state MAIN_MENU"), std::string::npos) << out;
  EXPECT_EQ(StoredGroup(), 2);
  auto game = DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->LevelNumber, 1);
  ASSERT_GE(game->Map->LandList->size(), 2u);
  // Group 2's land page starts the second land with 7,700 (10,600 in group 0).
  EXPECT_DOUBLE_EQ(game->Map->LandList->at(1)->MoneyDouble, 7700);
}

TEST_F(BootPlay, TheBootHandsOverBeforeThePlayerSeesTheGame) {
  const std::string out = play_.Play("screen\nquit\n", 3, "--fresh");
  // The splash screen is gone; the game scene's canvases show.
  EXPECT_EQ(out.find("SplashCanvas"), std::string::npos) << out;
  EXPECT_NE(out.find("canvas \"StateSelectionCanvas\""), std::string::npos) << out;
  EXPECT_EQ(StoredGroup(), 0);  // no remote value: the SDK's default
}

}  // namespace
