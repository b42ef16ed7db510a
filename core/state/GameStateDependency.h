#pragma once
// Base of every view object that follows the game state: its start step
// subscribes one callback per event of the state controller (the general one
// first, then the per-state ones in the controller's order) and its destroy
// step removes them. A subclass with its own start or destroy step calls the
// base one first. An object created after the scene start misses the earlier
// notifications and reads the current state itself.
#include "core/state/GameStateController.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameStateDependency : public eng::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

  virtual void OnStateChangeCallback(GameStates) {}
  virtual void OnStateChangeMainMenuCallback() {}
  virtual void OnStateChangeTreeViewCallback() {}
  virtual void OnStateChangeLevelCompleteCallback() {}
  virtual void OnStateChangeLevelFailCallback() {}
  virtual void OnStateChangeFinalMomentumCallback() {}
  virtual void OnStateChangePauseCallback() {}
  virtual void OnStateChangeSettingsCallback() {}
  virtual void OnStateChangeTutorial() {}
  virtual void OnStateChangeSceneIntro() {}
  virtual void OnStateChangeSceneEnding() {}
  virtual void OnStateChangeShoping() {}
  virtual void OnStateChangeUIShowing() {}
  virtual void OnStateChangeMapView() {}
  virtual void OnStateChangeAdministrativeView() {}
  virtual void OnStateChangeTycoon() {}
  virtual void OnStateChangeRollDice() {}

 private:
  eng::Ref<GameStateController> subscribed_;
};
