#include "devtools/settings/SettingsPanelController.h"

#include <gtest/gtest.h>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "devtools/scene/BuildDevtoolsObjects.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

TEST(SettingsPanelController, RetryAfterTheReignIsLostResetsAllProgressAndQuits) {
  eng::testing::TestWorld w;
  eng::SceneObject* developerPanel = nullptr;
  PresentationRig game = PresentationRig::Build(w, [&](eng::Scene& scene, PresentationRig&) {
    DevtoolsObjects tools = BuildDevtoolsObjects(scene);
    developerPanel = &scene.CreateObject("DeveloperCheatPanel");
    tools.settings.developerPanels.push_back(developerPanel);
  });
  const auto played = GlobalVariables::GameData.Get();
  played->LevelNumber = 4;
  *GlobalVariables::landCountGo = 3;
  eng::Prefs::SetInt("AB_Key", 2);

  game.To(GameStates::LEVEL_FAIL);
  eng::testing::UiActions ui(w.Driver());
  ASSERT_TRUE(ui.Press(game.view.canvases.retryButton));
  EXPECT_TRUE(w.Device().App().IsQuitRequested());
  EXPECT_FALSE(developerPanel->ActiveSelf());
  EXPECT_EQ(*GlobalVariables::landCountGo, 0);
  const auto fresh = GlobalVariables::GameData.Get();
  ASSERT_NE(fresh, played);
  EXPECT_EQ(fresh->LevelNumber, 0);
  EXPECT_FALSE(eng::Prefs::HasKey("AB_Key"));
  EXPECT_TRUE(w.DataFileExists("GameData.yarv"));
}

}  // namespace
