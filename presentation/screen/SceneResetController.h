#pragma once
// Base of the view objects that react to a level reload: from its start step
// until it is destroyed, OnSceneReset runs whenever the level manager resets
// the scene (after the state has changed to TREE_VIEW). The base reaction
// only logs a warning: a derived component supplies the real one.
#include "core/neighbours/ILevelManager.h"
#include "core/state/GameStateDependency.h"
#include "engine/core/Event.h"

class SceneResetController : public GameStateDependency {
 public:
  void OnStart() override;
  void OnDestroy() override;

  virtual void OnSceneReset();

 private:
  ILevelManager* levels_ = nullptr;
  eng::Subscription reset_;
};
