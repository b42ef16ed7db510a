#pragma once
// Shows or hides the view bar's panel (the dice board hides it during a
// raid, steal or shield action).
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class StateSelectionActivationHandler : public GameStateDependency {
 public:
  eng::Ref<eng::SceneObject> _stateSelectionPanel;

  void OnStateChangeCallback(GameStates) override {}
  void SetActive(bool isActive) {
    if (_stateSelectionPanel) _stateSelectionPanel->SetActive(isActive);
  }
};
