/*
 * A change enters through the static InvokeOnGameStateChange, which looks up the controller
 * registered by OnCreate. It writes the new state into the asset before it raises anything, so
 * listeners that read the asset already see it. The general event comes first, then the one
 * EventOf picks.
 */
#include "core/state/GameStateController.h"

#include <string>

#include "engine/log/Log.h"

GameStateController* GameStateController::Instance() {
  GameStateController* p = instance_->Get();
  return p && p->IsAlive() ? p : nullptr;
}

void GameStateController::OnCreate() {
  // The latest controller takes over the slot; an earlier one is replaced but not destroyed.
  instance_ = eng::Ref<GameStateController>(this);
  if (!GameStateData) GameStateData = std::make_shared<GameStateDataScriptable>();
}

void GameStateController::OnDestroy() {
  // A controller that was replaced must not clear the registration of its successor.
  if (instance_->Get() == this) instance_->Reset();
}

// The switch has no default label, so a value without a case falls through to the null return.
eng::SceneEvent<>* GameStateController::EventOf(GameStates state) {
  switch (state) {
    case GameStates::MAIN_MENU:
      return &OnGameStateChangeMainMenu;
    case GameStates::PAUSE:
      return &OnGameStateChangePause;
    case GameStates::SETTINGS:
      return &OnGameStateChangeSettings;
    case GameStates::LEVEL_COMPLETE:
      return &OnGameStateChangeLevelComplete;
    case GameStates::LEVEL_FAIL:
      return &OnGameStateChangeLevelFail;
    case GameStates::FINAL_MOMENTUM:
      return &OnGameStateChangeFinalMomentum;
    case GameStates::TUTORIAL:
      return &OnGameStateChangeTutorial;
    case GameStates::SCENE_INTRO:
      return &OnGameStateChangeSceneIntro;
    case GameStates::SCENE_ENDING:
      return &OnGameStateChangeSceneEnding;
    case GameStates::UI_SHOWING:
      return &OnGameStateChangeUIShowing;
    case GameStates::SHOPING:
      return &OnGameStateChangeShoping;
    case GameStates::MAP_VIEW:
      return &OnGameStateChangeMapView;
    case GameStates::TREE_VIEW:
      return &OnGameStateChangePlaying;
    case GameStates::ADMINISTRATIVE_VIEW:
      return &OnGameStateChangeAdministrativeView;
    case GameStates::TYCOON:
      return &OnGameStateChangeTycoon;
    case GameStates::ROLL_DICE:
      return &OnGameStateChangeRollDice;
  }
  return nullptr;
}

void GameStateController::InvokeOnGameStateChange(GameStates state) {
  GameStateController* controller = Instance();
  if (!controller) {
    eng::Log::Warning(std::string("GameStateController: no controller in the scene; the change to ") +
                      GameStateFactory::Name(state) + " is dropped");
    return;
  }
  // Hold the asset and the controller for the length of the raise: a listener
  // may destroy the controller's object.
  auto data = controller->GameStateData;
  // The field is public and may have been emptied since creation, so it is filled again here.
  if (!data) data = controller->GameStateData = std::make_shared<GameStateDataScriptable>();
  // From MAIN_MENU a change to PAUSE gives previous MAIN_MENU and current PAUSE. A second PAUSE
  // makes both PAUSE and raises the events again, as equal states are not filtered out.
  data->PrevGameState = data->CurrentGameState;
  data->CurrentGameState = state;
  auto keep = controller->weak_from_this().lock();
  // If a listener changes the state here, that inner change raises both its events first. The
  // outer state's own event then follows while the asset already holds the inner state.
  controller->OnGameStateChange.Invoke(state);
  if (eng::SceneEvent<>* perState = controller->EventOf(state)) perState->Invoke();
}
