#include "court/scene/BuildCourtObjects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/TestWorld.h"

// The game scene as the program boots it is tested in tests/app/scenes.
namespace {

using S = GameStates;

GameStates State() {
  return GameStateManager::Instance()->GetCurrentGameState();
}

TEST(GameScene, CardContentWithoutTheSceneFieldsIsReported) {
  eng::testing::TestWorld w;
  const std::filesystem::path empty = w.DataDir() / "no-cards";
  std::filesystem::create_directories(empty);
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view, {.cardsDir = empty, .dynastyFile = {}});
  w.Seconds(5);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "nothing for TimeManager.LoanFailed"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "nothing for TextManager.KingText"));
  EXPECT_FALSE(core.time.LoanFailed);
  EXPECT_FALSE(view.texts.KingText);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception), 0) << w.Logs().Dump();
  EXPECT_EQ(State(), S::MAIN_MENU) << "the game goes on";
}

}  // namespace
