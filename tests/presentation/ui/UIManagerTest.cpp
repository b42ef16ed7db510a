/*
 * Checks how the UIManager answers game state changes and static events: which canvases are
 * active, what the level label says, which haptics and progression events go out, and where the
 * settings buttons sit. A test builds the presentation scene in a fresh TestWorld, registers stubs
 * for the neighbours it wants to observe, then moves the state with To or raises an event and
 * reads the scene objects. The stubs register themselves on construction and unregister on
 * destruction, so their scope decides when the UIManager can find them. Saved flags such as
 * "MissionIsActive" are set before the event that makes the UIManager read them.
 */
#include "presentation/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/neighbours/IEventManager.h"
#include "core/neighbours/ILevelManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ISettingsPanelController.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;

using Built = PresentationRig;

Built Build(eng::testing::TestWorld& w) {
  return PresentationRig::Build(w);
}

GameData& Game() {
  return *GlobalVariables::GameData.Get();
}

// The managed canvases that are shown.
std::vector<std::string> Shown(Built& b) {
  std::vector<std::string> out;
  // Empty references are skipped. The decision card and mission canvases are not in this list, so
  // the tests check those two separately.
  for (const auto& canvas : b.ui()._managedCanvases)
    if (canvas && canvas->ActiveSelf()) out.push_back(canvas->Name());
  return out;
}

// Being registered for exactly its own lifetime, the stub must be declared after the world and the
// scene it serves. It is then destroyed first and leaves no dangling pointer in the registry.
struct Tutorial : ITycoonTutorialManager {
  bool bypass = false;
  Tutorial() { Register(this); }
  ~Tutorial() override { Unregister(this); }
  bool BypassTutorial() const override { return bypass; }
};

struct Events : IEventManager {
  // Kept in sending order, so that a test can check both the number of events and their contents.
  std::vector<std::pair<ProgressionTypes, int>> sent;
  Events() { Register(this); }
  ~Events() override { Unregister(this); }
  void SendProgressionEvent(ProgressionTypes type, int level) override { sent.emplace_back(type, level); }
};

struct Levels : ILevelManager {
  // number is what the stub reports to its callers; next and retried only count the calls
  // received.
  int number = 1, next = 0, retried = 0;
  Levels() { Register(this); }
  ~Levels() override { Unregister(this); }
  int LevelNumber() const override { return number; }
  void NextLevel() override { ++next; }
  void RetryLevel() override { ++retried; }
};

struct Settings : ISettingsPanelController {
  int resets = 0;
  Settings() { Register(this); }
  ~Settings() override { Unregister(this); }
  void OnResetGameButtonClicked() override { ++resets; }
};

TEST(UIManager, EachStateShowsItsCanvasAndSetsTheDecisionCardCanvas) {
  enum class Action { Shown, Hidden, Unchanged };
  struct Case {
    S state;
    // No value means that no managed canvas is shown in this state, as with PAUSE.
    std::optional<std::string> canvas;
    Action action;
  };
  const std::vector<Case> cases = {
      {S::MAIN_MENU, "MainMenuCanvas", Action::Unchanged},
      {S::LEVEL_COMPLETE, "StageCompleteCanvas", Action::Unchanged},
      {S::LEVEL_FAIL, "StageFailCanvas", Action::Unchanged},
      {S::MAP_VIEW, "MapViewCanvas", Action::Shown},
      {S::TREE_VIEW, "GamePlayCanvas", Action::Shown},
      {S::ADMINISTRATIVE_VIEW, "AdministrativeViewCanvas", Action::Hidden},
      {S::TYCOON, "TycoonCanvas", Action::Shown},
      {S::ROLL_DICE, "RollDiceCanvas", Action::Unchanged},
      {S::PAUSE, std::nullopt, Action::Unchanged},
      {S::SHOPING, std::nullopt, Action::Unchanged},
  };
  for (const Case& c : cases) {
    // Both starting values are needed for Unchanged: with only one, a state that wrongly forced
    // that same value would still pass.
    for (bool actionBefore : {true, false}) {
      SCOPED_TRACE(std::string(GameStateFactory::Name(c.state)) +
                   (actionBefore ? " after shown" : " after hidden"));
      eng::testing::TestWorld w;
      Built b = Build(w);
      // Leaving for SETTINGS first makes the next switch a real change. The decision card canvas
      // is set after it, so that entering SETTINGS cannot disturb the starting value.
      b.To(S::SETTINGS);
      b.view.canvases.action.SetActive(actionBefore);
      b.To(c.state);
      EXPECT_EQ(Shown(b), c.canvas ? std::vector<std::string>{*c.canvas} : std::vector<std::string>{});
      const bool action = c.action == Action::Shown    ? true
                          : c.action == Action::Hidden ? false
                                                       : actionBefore;
      EXPECT_EQ(b.view.canvases.action.ActiveSelf(), action);
      EXPECT_FALSE(b.view.canvases.mission.ActiveSelf());  // "MissionIsActive" is 0
    }
  }
}

// Runs the four combinations of flag and bypass through one sequence of states in the same scene,
// so that a canvas left over from the previous state would be noticed.
TEST(UIManager, MissionCanvasFollowsTheMissionFlagAndTheTutorialBypass) {
  const std::vector<S> withMissions = {S::MAP_VIEW, S::TREE_VIEW, S::TYCOON, S::ROLL_DICE};
  const std::vector<S> all = {S::MAP_VIEW, S::MAIN_MENU, S::TREE_VIEW, S::ADMINISTRATIVE_VIEW,
                              S::TYCOON,   S::ROLL_DICE, S::PAUSE,     S::LEVEL_FAIL};
  for (int flag : {0, 1}) {
    for (bool bypass : {false, true}) {
      SCOPED_TRACE("MissionIsActive " + std::to_string(flag) + (bypass ? ", bypassed" : ""));
      eng::testing::TestWorld w;
      Built b = Build(w);
      Tutorial tutorial;
      tutorial.bypass = bypass;
      Game().SetInt("MissionIsActive", flag);
      for (S state : all) {
        b.To(state);
        const bool listed = std::find(withMissions.begin(), withMissions.end(), state) != withMissions.end();
        // With flag 1 and no bypass the canvas shows in MAP_VIEW, goes in MAIN_MENU and is back in
        // TREE_VIEW. With flag 0 it stays hidden throughout, and with the bypass it shows even in
        // PAUSE and LEVEL_FAIL.
        EXPECT_EQ(b.view.canvases.mission.ActiveSelf(), bypass || (flag == 1 && listed))
            << GameStateFactory::Name(state);
      }
      // The bypass also stores 1 in the flag, while without it the stored value is left alone. The
      // default of -1 tells a missing entry from a stored 0.
      EXPECT_EQ(Game().GetInt("MissionIsActive", -1), bypass ? 1 : flag);
    }
  }
}

TEST(UIManager, TheReignLostPlaysFailureSendsTheFailEventAndShowsTheLevel) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Events events;
  // The two level numbers differ on purpose: 12 must travel with the fail event and 3 must appear
  // on the label, so mixing up the sources fails the test.
  Game().FakeLevelNumber = 12;
  b.view.levels.LoadLevelManually(3);
  b.To(S::TREE_VIEW);
  b.To(S::LEVEL_FAIL);
  // The whole list is compared in order, so an extra or repeated vibration fails here too.
  EXPECT_EQ(w.Haptics().Patterns(), (std::vector<std::string>{"light", "failure"}));
  ASSERT_EQ(events.sent.size(), 1u);
  EXPECT_EQ(events.sent[0].first, IEventManager::ProgressionTypes::FAIL);
  EXPECT_EQ(events.sent[0].second, 12);
  EXPECT_EQ(b.ui().LevelNumberText->Text(), "Level 3");  // the level manager's number

  // The panel as the player sees it: its title, level and retry button.
  const std::string screen = w.Snapshot().text;
  EXPECT_NE(screen.find("\"Your Reign Has Ended\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("\"Level 3\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("button \"Begin a New Dynasty\""), std::string::npos) << screen;
}

TEST(UIManager, LevelLabelReadsTheLevelManagerAndANewGameIsLevelOne) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  b.To(S::TREE_VIEW);
  EXPECT_EQ(b.ui().LevelNumberText->Text(), "Level 1");
  Levels levels;
  // The stub was registered after the scene was built, and the next state change makes the label
  // read it: 7 replaces the 1 of the new game.
  levels.number = 7;
  b.To(S::LEVEL_COMPLETE);
  EXPECT_EQ(b.ui().LevelNumberText->Text(), "Level 7");
  EXPECT_EQ(w.Haptics().Patterns(), (std::vector<std::string>{"light", "success"}));
}

TEST(UIManager, StagePanelButtonsRetryThroughTheSettingsPanelAndGoOnThroughTheLevelManager) {
  for (S end : {S::LEVEL_FAIL, S::LEVEL_COMPLETE}) {
    eng::testing::TestWorld w;
    Built b = Build(w);
    Settings settings;
    Levels levels;
    eng::testing::UiActions ui(w.Driver());
    b.To(end);
    eng::Button& button = end == S::LEVEL_FAIL ? b.view.canvases.retryButton : b.view.canvases.nextButton;
    // A press that does not reach the button ends the test here, since the counts below would mean
    // nothing.
    ASSERT_TRUE(ui.Press(button));
    // Both counters are checked for both screens, so a button that reached the wrong neighbour
    // would be caught.
    EXPECT_EQ(settings.resets, end == S::LEVEL_FAIL ? 1 : 0);
    EXPECT_EQ(levels.next, end == S::LEVEL_COMPLETE ? 1 : 0);
  }
  // Without the settings panel or the level manager the buttons do nothing.
  eng::testing::TestWorld w;
  Built b = Build(w);
  eng::testing::UiActions ui(w.Driver());
  b.To(S::LEVEL_FAIL);
  ASSERT_TRUE(ui.Press(b.view.canvases.retryButton));
  EXPECT_FALSE(w.Device().App().IsQuitRequested());
  // A missing neighbour is an accepted case, so nothing may be logged as an error.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(UIManager, SettingsButtonsSitTopLeftAndAreRePlaced) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  const std::vector<std::pair<eng::RectTransform*, eng::Vec2>> buttons = {
      {&b.view.hud.settingsButton, {85, -265}}, {&b.view.hud.cheatSettingsButton, {200, -265}}};
  // Moved away from their places first, so that only the event can account for the positions found
  // below.
  for (auto& [rect, at] : buttons) rect->SetAnchoredPosition({0, 0});
  IMissionManager::OnNewMissionAssigned->Raise();
  for (auto& [rect, at] : buttons) {
    EXPECT_EQ(rect->AnchoredPosition(), at);
    // Anchors of (0, 1) tie the button to the top left corner. The position {85, -265} therefore
    // means 85 to the right of that corner and 265 below it.
    EXPECT_EQ(rect->AnchorMin(), (eng::Vec2{0, 1}));
    EXPECT_EQ(rect->AnchorMax(), (eng::Vec2{0, 1}));
  }
}

TEST(UIManager, VillageTutorialGuidanceHidesTheBuildingButtonsAndMaybeTheMissions) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  UIManager& ui = b.ui();
  b.To(S::TYCOON);
  // The flag has to be stored before the event is raised, because the handler decides from it
  // whether the mission canvas shows.
  Game().SetInt("MissionIsActive", 1);
  ITycoonTutorialManager::OnMissionActivated->Raise();
  ASSERT_TRUE(ui.MissionCanvas->ActiveSelf());
  ITycoonTutorialManager::OnTutorialShown->Raise();
  EXPECT_FALSE(ui.TycoonBuildingButtons->ActiveSelf());
  EXPECT_FALSE(ui.TycoonSlider->ActiveSelf());
  EXPECT_TRUE(ui.MissionCanvas->ActiveSelf());  // missions are running: it stays
  ITycoonTutorialManager::OnTutorialHidden->Raise();
  EXPECT_TRUE(ui.TycoonBuildingButtons->ActiveSelf());
  EXPECT_TRUE(ui.TycoonSlider->ActiveSelf());
  ITycoonSubStepHolder::OnTycoonActivationEventStart->Raise();
  // The activation event hides the canvas although the mission flag is still 1.
  EXPECT_FALSE(ui.MissionCanvas->ActiveSelf());
  Game().SetInt("MissionIsActive", 0);
  ITycoonTutorialManager::OnMissionActivated->Raise();
  EXPECT_FALSE(ui.MissionCanvas->ActiveSelf());

  // Guidance shown while no mission runs hides a mission canvas left showing.
  Game().SetInt("MissionIsActive", 1);
  ITycoonTutorialManager::OnMissionActivated->Raise();
  ASSERT_TRUE(ui.MissionCanvas->ActiveSelf());
  Game().SetInt("MissionIsActive", 0);
  ITycoonTutorialManager::OnTutorialShown->Raise();
  EXPECT_FALSE(ui.MissionCanvas->ActiveSelf());

  // Brings the building buttons back, so that the disabled part below starts with them showing and
  // can tell that the next event was ignored.
  ITycoonTutorialManager::OnTutorialHidden->Raise();

  // Disabled, it follows none of them.
  ui.SetEnabled(false);
  ITycoonTutorialManager::OnTutorialShown->Raise();
  EXPECT_TRUE(ui.TycoonBuildingButtons->ActiveSelf());
  Game().SetInt("MissionIsActive", 1);
  ITycoonTutorialManager::OnMissionActivated->Raise();
  EXPECT_FALSE(ui.MissionCanvas->ActiveSelf());
  b.view.hud.settingsButton.SetAnchoredPosition({0, 0});
  IMissionManager::OnNewMissionAssigned->Raise();
  EXPECT_EQ(b.view.hud.settingsButton.AnchoredPosition(), (eng::Vec2{0, 0}));
  ui.SetEnabled(true);
  ITycoonTutorialManager::OnTutorialShown->Raise();
  EXPECT_FALSE(ui.TycoonBuildingButtons->ActiveSelf()) << "enabled again, it follows them again";
}

TEST(UIManager, AViewSwitchAskedForByAnEarlierListenerLeavesTheCanvasesOfTheNewView) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  b.To(S::TREE_VIEW);
  // Scene listeners run before the UIManager's own subscriptions.
  b.core.stateController.OnGameStateChange.AddPersistent([&](S s) {
    // The switch to TYCOON is asked for while the notification for MAP_VIEW is still being
    // delivered. The UIManager can thus hear of MAP_VIEW after the state has moved on, and must
    // not bring up the map canvas for it.
    if (s == S::MAP_VIEW) b.To(S::TYCOON);
  });
  b.To(S::MAP_VIEW);
  EXPECT_EQ(b.core.states.GetCurrentGameState(), S::TYCOON);
  EXPECT_EQ(Shown(b), (std::vector<std::string>{"TycoonCanvas"}));
}

TEST(UIManager, ReloadButtonRetriesTheLevel) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  b.ui().OnReloadButtonClicked();  // no level manager: nothing
  Levels levels;
  b.ui().OnReloadButtonClicked();
  EXPECT_EQ(levels.retried, 1);
}

}  // namespace

TEST(UIManager, TheStagePanelsGrowInWhenTheirStateShowsThem) {
  for (const S state : {S::LEVEL_FAIL, S::LEVEL_COMPLETE}) {
    eng::testing::TestWorld w;
    Built b = Build(w);
    b.To(state);
    eng::SceneObject& canvas =
        *(state == S::LEVEL_FAIL ? b.ui().StageFailCanvas : b.ui().StageCompleteCanvas);
    // The growth is applied to the canvas's first child and not to the canvas itself, so the order
    // of the children matters here.
    eng::Transform& panel = *canvas.GetTransform().GetChild(0);
    // Read straight after the state change, the scale is at its starting value of 0.8; 0.35 s
    // later it has reached 1, within a small tolerance.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.8f) << GameStateFactory::Name(state);
    w.Seconds(0.35);
    EXPECT_NEAR(panel.LocalScale().x, 1, 1e-3f) << GameStateFactory::Name(state);
  }
}
