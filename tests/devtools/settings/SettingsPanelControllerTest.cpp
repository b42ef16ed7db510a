/*
 * Checks the two ways the settings panel controller ends the game: the retry button after a lost
 * reign and the reset button. Both request a quit. The first test uses the full presentation
 * scene, where progress is also wiped; the second has only the devtools objects and watches the
 * order in which panels are hidden.
 */
#include "devtools/settings/SettingsPanelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "devtools/scene/BuildDevtoolsObjects.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

TEST(SettingsPanelController, RetryAfterTheReignIsLostResetsAllProgressAndQuits) {
  eng::testing::TestWorld w;
  PresentationRig game =
      PresentationRig::Build(w, [&](eng::Scene& scene, PresentationRig&) { BuildDevtoolsObjects(scene); });
  const auto played = GlobalVariables::GameData.Get();
  // Level, land count and a preference are set away from their defaults, so that each check below
  // proves a reset.
  played->LevelNumber = 4;
  *GlobalVariables::landCountGo = 3;
  eng::Prefs::SetInt("AB_Key", 2);

  game.To(GameStates::LEVEL_FAIL);
  eng::testing::UiActions ui(w.Driver());
  ASSERT_TRUE(ui.Press(game.view.canvases.retryButton));
  EXPECT_TRUE(w.Device().App().IsQuitRequested());
  EXPECT_EQ(*GlobalVariables::landCountGo, 0);
  const auto fresh = GlobalVariables::GameData.Get();
  // The reset installs a new GameData object, so a pointer fetched earlier still refers to the old
  // game.
  ASSERT_NE(fresh, played);
  EXPECT_EQ(fresh->LevelNumber, 0);
  EXPECT_FALSE(eng::Prefs::HasKey("AB_Key"));
  EXPECT_TRUE(w.DataFileExists("GameData.yarv"));
}

// Writes down what happens to its panel; the list outlives the scene.
class PanelWatch : public eng::Component {
 public:
  std::vector<std::string>* seen = nullptr;
  void OnDisable() override { seen->push_back("hidden"); }
  void OnAppQuit() override { seen->push_back("quit while shown"); }
};

TEST(SettingsPanelController, TheDeveloperPanelsAreHiddenBeforeTheAppQuits) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  DevtoolsObjects tools = BuildDevtoolsObjects(scene);
  eng::SceneObject& panel = scene.CreateObject("DeveloperTimePanel");
  std::vector<std::string> seen;
  panel.AddComponent<PanelWatch>().seen = &seen;
  // The null entry stands for an unassigned panel, which the controller has to skip.
  tools.settings.developerPanels = {&panel, nullptr};
  w.Frames(1);
  ASSERT_EQ(ISettingsPanelController::Current(), &tools.settings);
  tools.settings.OnResetGameButtonClicked();  // no save controller in this scene: no reset, still a quit
  w.Frames(1);
  EXPECT_TRUE(w.Device().App().IsQuitRequested());
  // Had the panel still been active at quit, OnAppQuit would have added a second entry.
  EXPECT_EQ(seen, std::vector<std::string>{"hidden"});
}

}  // namespace
