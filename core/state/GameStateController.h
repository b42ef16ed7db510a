#pragma once
// Records game-state changes and notifies: first the general event with the
// new state, then the one event of that state. Scene-bound listeners of an
// event run before listeners added at run time, which run in the order they
// subscribed. Notifications are synchronous and nested: a listener that
// changes the state starts a new pass before the first pass is done.
#include <memory>

#include "core/state/GameStateDataScriptable.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"

class GameStateController : public eng::Component {
 public:
  // The controller set by the latest creation step (null once it is destroyed).
  static GameStateController* Instance();

  // The machine's current and previous state; the scene may share one asset.
  eng::AssetRef<GameStateDataScriptable> GameStateData = std::make_shared<GameStateDataScriptable>();

  eng::SceneEvent<GameStates> OnGameStateChange;
  eng::SceneEvent<> OnGameStateChangeMainMenu;
  eng::SceneEvent<> OnGameStateChangePlaying;  // TREE_VIEW
  eng::SceneEvent<> OnGameStateChangeLevelComplete;
  eng::SceneEvent<> OnGameStateChangeLevelFail;
  eng::SceneEvent<> OnGameStateChangeFinalMomentum;
  eng::SceneEvent<> OnGameStateChangePause;
  eng::SceneEvent<> OnGameStateChangeSettings;
  eng::SceneEvent<> OnGameStateChangeTutorial;
  eng::SceneEvent<> OnGameStateChangeSceneIntro;
  eng::SceneEvent<> OnGameStateChangeSceneEnding;
  eng::SceneEvent<> OnGameStateChangeShoping;
  eng::SceneEvent<> OnGameStateChangeUIShowing;
  eng::SceneEvent<> OnGameStateChangeMapView;
  eng::SceneEvent<> OnGameStateChangeAdministrativeView;
  eng::SceneEvent<> OnGameStateChangeTycoon;
  eng::SceneEvent<> OnGameStateChangeRollDice;

  // The per-state event of a state; null for a value outside the sixteen.
  eng::SceneEvent<>* EventOf(GameStates state);

  // Previous = current, current = state (in the asset), then the general
  // event and the state's event. Called by the state objects only. Without a
  // controller the change is logged and dropped.
  static void InvokeOnGameStateChange(GameStates state);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline eng::ProcessStatic<eng::Ref<GameStateController>> instance_{};
};
