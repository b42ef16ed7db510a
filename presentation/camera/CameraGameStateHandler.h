#pragma once
// Objects hidden while the village is shown: on every game-state change each
// of them is deactivated for TYCOON and activated for any other state.
#include <vector>

#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CameraGameStateHandler : public GameStateDependency {
 public:
  std::vector<eng::Ref<eng::SceneObject>> cameraObjects;

  void OnStateChangeCallback(GameStates state) override;
};
