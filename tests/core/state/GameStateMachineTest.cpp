/*
 * Drives the game state machine from request to listener. The manager accepts, refuses or holds a
 * change; an accepted one goes through a state object to the controller, which raises the general
 * event and then the state's own event. A recorder component writes both down in order, and most
 * tests compare that list. The rules checked are that a finished level is final, that a change to
 * the current state does nothing, and that a change asked for during a notification waits until
 * every listener has heard the present one. Each test builds its own world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GameState.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateDependency.h"
#include "core/state/GameStateManager.h"
#include "core/state/GameStateQuery.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

using S = GameStates;

// Writes down every notification it receives, in order.
class Recorder : public GameStateDependency {
 public:
  // General notices are stored as "state NAME" and a state's own callback as a bare word, so one
  // list shows the order across both kinds.
  std::vector<std::string> seen;
  void OnStateChangeCallback(GameStates s) override {
    seen.push_back(std::string("state ") + GameStateFactory::Name(s));
  }
  void OnStateChangeMainMenuCallback() override { seen.push_back("MainMenu"); }
  void OnStateChangeTreeViewCallback() override { seen.push_back("TreeView"); }
  void OnStateChangeLevelCompleteCallback() override { seen.push_back("LevelComplete"); }
  void OnStateChangeLevelFailCallback() override { seen.push_back("LevelFail"); }
  void OnStateChangeFinalMomentumCallback() override { seen.push_back("FinalMomentum"); }
  void OnStateChangePauseCallback() override { seen.push_back("Pause"); }
  void OnStateChangeSettingsCallback() override { seen.push_back("Settings"); }
  void OnStateChangeTutorial() override { seen.push_back("Tutorial"); }
  void OnStateChangeSceneIntro() override { seen.push_back("SceneIntro"); }
  void OnStateChangeSceneEnding() override { seen.push_back("SceneEnding"); }
  void OnStateChangeShoping() override { seen.push_back("Shoping"); }
  void OnStateChangeUIShowing() override { seen.push_back("UIShowing"); }
  void OnStateChangeMapView() override { seen.push_back("MapView"); }
  void OnStateChangeAdministrativeView() override { seen.push_back("AdministrativeView"); }
  void OnStateChangeTycoon() override { seen.push_back("Tycoon"); }
  void OnStateChangeRollDice() override { seen.push_back("RollDice"); }
};

// Plain pointers to components that the scene owns. They are valid only while the test's world
// lives and the object has not been destroyed.
struct Machine {
  GameStateController* controller = nullptr;
  GameStateManager* manager = nullptr;
  Recorder* recorder = nullptr;
};

// Controller, manager and one listening view object; one frame runs the start steps.
Machine Build(eng::testing::TestWorld& w, bool savedFamily = false) {
  auto game = std::make_shared<GameData>();
  game->Family = std::make_shared<FamilyData>();
  if (savedFamily) game->Family->Nodes->push_back(std::make_shared<NodeData>());
  // Must be published before the first frame: the manager's start step looks at the family to
  // decide whether to leave the main menu.
  GlobalVariables::GameData = game;
  auto& scene = w.NewScene();
  Machine m;
  auto& states = scene.CreateObject("GameState");
  m.controller = &states.AddComponent<GameStateController>();
  m.manager = &states.AddComponent<GameStateManager>();
  // Added after the manager, so it subscribes only after the manager's start step and does not
  // hear the first main menu notice.
  m.recorder = &scene.CreateObject("View").AddComponent<Recorder>();
  w.Frames(1);
  return m;
}

TEST(GameStateManager, PreviousStateRemembersOnlyTheLeftMapTreeAndVillageViews) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  struct Step {
    S to;
    S previous;
  };
  // PreviousState changes only when the map, tree or village view is left. Going from the cabinet
  // to the map therefore keeps TREE_VIEW from the step before, and going from the dice to the tree
  // keeps MAP_VIEW.
  const std::vector<Step> steps = {
      {S::MAP_VIEW, S::MAIN_MENU}, {S::TREE_VIEW, S::MAP_VIEW}, {S::ADMINISTRATIVE_VIEW, S::TREE_VIEW},
      {S::MAP_VIEW, S::TREE_VIEW}, {S::ROLL_DICE, S::MAP_VIEW}, {S::TREE_VIEW, S::MAP_VIEW},
      {S::TYCOON, S::TREE_VIEW},   {S::PAUSE, S::TYCOON},
  };
  for (const Step& step : steps) {
    m.manager->ChangeState(step.to);
    EXPECT_EQ(m.manager->GetCurrentGameState(), step.to) << GameStateFactory::Name(step.to);
    EXPECT_EQ(m.manager->PreviousState, step.previous) << GameStateFactory::Name(step.to);
  }
}

TEST(GameStateManager, MinisterCloseAfterMapToCabinetReturnsToTheMap) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  m.manager->ChangeState(S::MAP_VIEW);
  m.manager->ChangeState(S::ADMINISTRATIVE_VIEW);
  // Closing goes back to PreviousState, which was set to the map when the cabinet was opened from
  // it.
  m.manager->OnMinisterClose();
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::MAP_VIEW);
}

TEST(GameStateManager, LevelCompleteAndFailRefuseEveryChangeSilently) {
  for (S end : {S::LEVEL_COMPLETE, S::LEVEL_FAIL}) {
    // A new world for each end state, because the first one could not be left again.
    eng::testing::TestWorld w;
    Machine m = Build(w);
    m.manager->ChangeState(S::TREE_VIEW);
    m.manager->ChangeState(end);
    // Forgets the notices on the way here, so that anything recorded from now on comes from a
    // refused change.
    m.recorder->seen.clear();
    m.manager->ChangeState(S::TREE_VIEW);
    m.manager->ChangeState(S::MAP_VIEW);
    EXPECT_EQ(m.manager->GetCurrentGameState(), end);
    EXPECT_TRUE(m.recorder->seen.empty());
    // A refusal is normal play, so it leaves no warning either.
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), 0);
  }
}

TEST(GameStateManager, PauseFromTheVillageRaisesTheGeneralEventThenThePauseEvent) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  m.manager->ChangeState(S::TYCOON);
  m.recorder->seen.clear();
  m.manager->ChangeState(S::PAUSE);
  EXPECT_EQ(m.recorder->seen, (std::vector<std::string>{"state PAUSE", "Pause"}));
  // Unlike PreviousState, this one holds whichever state was left last, with no choice of views.
  EXPECT_EQ(m.manager->GetPreviousGameState(), S::TYCOON);
  EXPECT_TRUE(m.manager->CheckGameState(S::PAUSE));
  EXPECT_FALSE(m.manager->CheckGameState(S::TYCOON));
}

TEST(GameStateManager, ChangeToTheCurrentStateIsIgnored) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  m.manager->ChangeState(S::MAP_VIEW);
  m.recorder->seen.clear();
  m.manager->ChangeState(S::MAP_VIEW);
  EXPECT_TRUE(m.recorder->seen.empty());
  // The repeated request must not count as leaving the map: the previous state is still the main
  // menu, not MAP_VIEW.
  EXPECT_EQ(m.manager->GetPreviousGameState(), S::MAIN_MENU);
}

TEST(GameStateManager, CameraRigCachesTheLeftStateUnlessTheChangeIsRefused) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  std::vector<S> cached;
  // The hook receives the state being left, not the new one.
  m.manager->CacheCameraStateData = [&](S s) { cached.push_back(s); };
  m.manager->ChangeState(S::MAP_VIEW);
  m.manager->ChangeState(S::MAP_VIEW);
  m.manager->ChangeState(S::LEVEL_FAIL);
  m.manager->ChangeState(S::TREE_VIEW);
  // Four requests, two calls: leaving the main menu, then leaving the map for the lost level. The
  // repeated map view and the tree view after the loss are dropped before they reach the hook.
  EXPECT_EQ(cached, (std::vector<S>{S::MAIN_MENU, S::MAP_VIEW}));
}

TEST(GameStateManager, SavedFamilyEntersTheTreeViewOneFrameAfterTheMainMenu) {
  eng::testing::TestWorld w;
  Machine m = Build(w, /*savedFamily=*/true);
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::MAIN_MENU);
  EXPECT_EQ(m.recorder->seen, (std::vector<std::string>{}));  // subscribed after the manager's start
  // The start step enters the main menu, and the change to the tree view follows only in this next
  // frame.
  w.Frames(1);
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::TREE_VIEW);
  EXPECT_EQ(m.recorder->seen, (std::vector<std::string>{"state TREE_VIEW", "TreeView"}));
}

TEST(GameStateManager, NewGameStaysInTheMainMenuUntilTheGenderChoice) {
  eng::testing::TestWorld w;
  Machine m = Build(w, /*savedFamily=*/false);
  // Ten frames rather than one, to show that without a family no delayed change to the tree view
  // is on its way.
  w.Frames(10);
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::MAIN_MENU);
  m.manager->StartGameAfterGenderSelection();
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::TREE_VIEW);
}

TEST(GameStateDependency, EachStateReachesItsOwnCallbackAfterTheGeneralOne) {
  const std::vector<std::pair<S, std::string>> table = {
      {S::PAUSE, "Pause"},
      {S::SETTINGS, "Settings"},
      {S::LEVEL_COMPLETE, "LevelComplete"},
      {S::FINAL_MOMENTUM, "FinalMomentum"},
      {S::TUTORIAL, "Tutorial"},
      {S::SCENE_INTRO, "SceneIntro"},
      {S::SCENE_ENDING, "SceneEnding"},
      {S::UI_SHOWING, "UIShowing"},
      {S::SHOPING, "Shoping"},
      {S::MAP_VIEW, "MapView"},
      {S::TREE_VIEW, "TreeView"},
      {S::ADMINISTRATIVE_VIEW, "AdministrativeView"},
      {S::TYCOON, "Tycoon"},
      {S::ROLL_DICE, "RollDice"},
      {S::LEVEL_FAIL, "LevelFail"},
      {S::MAIN_MENU, "MainMenu"},
  };
  for (const auto& [state, callback] : table) {
    // One world for each row, since an end state reached in one row would refuse the changes of
    // the next.
    eng::testing::TestWorld w;
    Machine m = Build(w);
    // Moves away from the state under test first, so that it is not already the current one.
    // SETTINGS itself starts from PAUSE.
    m.manager->ChangeState(S::SETTINGS == state ? S::PAUSE : S::SETTINGS);
    m.recorder->seen.clear();
    // Straight through the state object, as the factory hands it out.
    GameStateFactory::GetGameState(state)->ChangeGameState();
    EXPECT_EQ(m.recorder->seen,
              (std::vector<std::string>{std::string("state ") + GameStateFactory::Name(state), callback}));
  }
}

TEST(GameStateDependency, SceneListenersRunFirstAndDestroyedObjectsUnsubscribe) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  std::vector<std::string> order;
  m.controller->OnGameStateChange.AddListener([&](S) { order.push_back("runtime"); });
  // Added second but called first: listeners set up with the scene run before those added at run
  // time, whatever the order of adding.
  m.controller->OnGameStateChange.AddPersistent([&](S) { order.push_back("scene"); });
  m.manager->ChangeState(S::MAP_VIEW);
  EXPECT_EQ(order, (std::vector<std::string>{"scene", "runtime"}));

  eng::Destroy(m.recorder->Owner());
  w.Frames(1);
  // The one left is the "runtime" listener. The scene listener is not in this count, and the
  // recorder has taken itself off both events.
  EXPECT_EQ(m.controller->OnGameStateChange.ListenerCount(), 1u);
  EXPECT_EQ(m.controller->OnGameStateChangePause.ListenerCount(), 0u);
  m.manager->ChangeState(S::PAUSE);
  // Shows that the recorder really unsubscribed, and was not merely stepped over as a dead
  // listener when the pause was announced.
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Warning, "skipped a listener"));
}

TEST(GameStateManager, ChangeAskedForDuringAPassIsToldToEveryListenerAfterThatPass) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  std::vector<std::string> order;
  S seenInside = S::MAIN_MENU;
  m.controller->OnGameStateChange.AddListener([&](S s) {
    order.push_back(std::string("first ") + GameStateFactory::Name(s));
    // Asks only on the map view; without this test the nested tree view notice would make a
    // request of its own.
    if (s == S::MAP_VIEW) {
      m.manager->ChangeState(S::TREE_VIEW);
      // The request is only held at this point, so the current state read straight after it is
      // still the map view.
      seenInside = m.manager->GetCurrentGameState();
    }
  });
  m.controller->OnGameStateChange.AddListener(
      [&](S s) { order.push_back(std::string("second ") + GameStateFactory::Name(s)); });
  m.manager->ChangeState(S::MAP_VIEW);
  // Both listeners hear the map view, then the tree view: their last word is the current state.
  EXPECT_EQ(order, (std::vector<std::string>{"first MAP_VIEW", "second MAP_VIEW", "first TREE_VIEW",
                                             "second TREE_VIEW"}));
  EXPECT_EQ(seenInside, S::MAP_VIEW);
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::TREE_VIEW);
  EXPECT_EQ(m.manager->PreviousState, S::MAP_VIEW);
  // Both previous values name the map because the held change starts from it, not from the main
  // menu where the outer request began.
  EXPECT_EQ(m.manager->GetPreviousGameState(), S::MAP_VIEW);
  // The map view's own event also belongs to the pass, so "MapView" comes before the first notice
  // of the tree view.
  EXPECT_EQ(m.recorder->seen,
            (std::vector<std::string>{"state MAP_VIEW", "MapView", "state TREE_VIEW", "TreeView"}));
  // The outer ChangeState returns only after the held changes have run, so nothing is pending
  // here.
  EXPECT_FALSE(m.manager->IsNotifying());
}

TEST(GameStateManager, HeldChangesRunInTheOrderAskedWithTheRulesOfTheirTurn) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  std::vector<S> heard;
  m.controller->OnGameStateChange.AddListener([&](S s) {
    heard.push_back(s);
    if (s == S::MAP_VIEW) {
      // All three are asked for in one notification and kept in order. The rules are applied when
      // a change gets its turn, not when it is asked for.
      m.manager->ChangeState(S::TYCOON);
      m.manager->ChangeState(S::LEVEL_FAIL);
      m.manager->ChangeState(S::TREE_VIEW);  // refused: the reign is lost by then
    }
  });
  m.manager->ChangeState(S::MAP_VIEW);
  // The map view is told first, then the village, then the loss. The tree view is not heard,
  // because its turn comes when the level has already failed.
  EXPECT_EQ(heard, (std::vector<S>{S::MAP_VIEW, S::TYCOON, S::LEVEL_FAIL}));
  EXPECT_EQ(m.manager->GetCurrentGameState(), S::LEVEL_FAIL);
  // The last accepted change left the village, so that is what is remembered; the refused one
  // alters nothing.
  EXPECT_EQ(m.manager->PreviousState, S::TYCOON);
}

TEST(GameStateManager, ChangeAskedForDuringTheSceneStartPassFollowsIt) {
  eng::testing::TestWorld w;
  auto game = std::make_shared<GameData>();
  game->Family = std::make_shared<FamilyData>();
  GlobalVariables::GameData = game;
  auto& scene = w.NewScene();
  auto& states = scene.CreateObject("GameState");
  auto& controller = states.AddComponent<GameStateController>();
  auto& manager = states.AddComponent<GameStateManager>();
  std::vector<S> heard;
  // Added before the first frame, so this listener hears the main menu notice of the start step.
  // That is why the scene is set up by hand: Build runs that frame before it returns.
  controller.OnGameStateChange.AddPersistent([&](S s) {
    heard.push_back(s);
    // Asked for while the manager is still inside its start step; it has to wait for the main menu
    // pass just like a change in later play.
    if (s == S::MAIN_MENU) manager.ChangeState(S::SETTINGS);
  });
  w.Frames(1);
  EXPECT_EQ(heard, (std::vector<S>{S::MAIN_MENU, S::SETTINGS}));
  EXPECT_EQ(manager.GetCurrentGameState(), S::SETTINGS);
}

TEST(GameStateFactory, EveryStateHasItsOwnClassAndOneByteValues) {
  static_assert(sizeof(GameStates) == 1);
  for (int i = 0; i < GameStateFactory::kStateCount; ++i) {
    const auto state = static_cast<S>(i);
    auto object = GameStateFactory::GetGameState(state);
    ASSERT_NE(object, nullptr) << i;
    EXPECT_EQ(object->MyState(), state);
    // Both objects are alive during the comparison, so different addresses do mean two objects.
    EXPECT_NE(object.get(), GameStateFactory::GetGameState(state).get());  // a fresh object per call
  }
  // 16 lies just past ROLL_DICE, which is 15. A number without a state gives null, so a caller
  // with an unchecked value has to test for it.
  EXPECT_EQ(GameStateFactory::GetGameState(static_cast<S>(16)), nullptr);
  // Pins the numbers: a state inserted earlier in the list would shift these two and be noticed
  // here.
  EXPECT_EQ(static_cast<int>(S::TREE_VIEW), 12);
  EXPECT_EQ(static_cast<int>(S::ROLL_DICE), 15);
  // The tree view is the state in which the game counts as being played, and its class shows that.
  EXPECT_NE(dynamic_cast<GameStatePlaying*>(GameStateFactory::GetGameState(S::TREE_VIEW).get()), nullptr);
}

TEST(GameStateController, ChangeWithoutAControllerIsLoggedAndDropped) {
  eng::testing::TestWorld w;
  w.NewScene();
  w.Frames(1);
  // With no controller in the scene there is nobody to tell, so the change ends in a warning
  // instead of a crash.
  GameStateFactory::GetGameState(S::MAP_VIEW)->ChangeGameState();
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "the change to MAP_VIEW is dropped"));
  // The facade can be asked without a manager in the scene, and the dropped change has left the
  // main menu in place.
  EXPECT_EQ(GameStateFacade().GetCurrentGameState(), S::MAIN_MENU);
}

TEST(GameStateDataScriptable, EditorHelpersSetTheStateWithAndWithoutNotifying) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  // A reference to the controller's own data, so what is set here is what the manager reports
  // below.
  GameStateDataScriptable& data = *m.controller->GameStateData;
  // Writes the current and previous state only; no event is raised, so the recorder stays empty.
  data.ChangeState(S::SHOPING);
  EXPECT_EQ(data.CurrentGameState, S::SHOPING);
  EXPECT_EQ(data.PrevGameState, S::MAIN_MENU);
  EXPECT_TRUE(m.recorder->seen.empty());
  data.TestGameState = S::TUTORIAL;
  // Takes the state from TestGameState and does notify. It starts from the SHOPING set above,
  // which then becomes the previous state.
  data.TestState();
  EXPECT_EQ(m.recorder->seen, (std::vector<std::string>{"state TUTORIAL", "Tutorial"}));
  EXPECT_EQ(m.manager->GetPreviousGameState(), S::SHOPING);
}

TEST(GameStateQuery, ViewFollowsTheStateMachine) {
  eng::testing::TestWorld w;
  Machine m = Build(w);
  // Only the map, village and tree have a view of their own here; the dice and the pause fall
  // under Other.
  const std::vector<std::pair<S, GameStateQuery::View>> table = {
      {S::MAP_VIEW, GameStateQuery::View::Map},   {S::TYCOON, GameStateQuery::View::Tycoon},
      {S::TREE_VIEW, GameStateQuery::View::Tree}, {S::ROLL_DICE, GameStateQuery::View::Other},
      {S::PAUSE, GameStateQuery::View::Other},
  };
  for (const auto& [state, view] : table) {
    // One machine can walk through the whole table, as no row is an end state that would refuse
    // the next.
    m.manager->ChangeState(state);
    EXPECT_EQ(GameStateQuery::CurrentView(), view) << GameStateFactory::Name(state);
  }
}

}  // namespace
