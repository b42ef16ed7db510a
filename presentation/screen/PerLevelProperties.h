#pragma once
// What a level sets up for itself: with the free camera, the follow camera's
// zoom range from the level's properties and a zoom of 0.35 when the level is
// enabled; and its ground, shown in every view but the village.
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/CameraFollow.h"
#include "presentation/screen/PerLevelPropertiesScriptable.h"

class PerLevelProperties : public GameStateDependency {
 public:
  static constexpr float kLevelZoom = 0.35f;

  eng::Ref<eng::SceneObject> _ground;
  eng::AssetRef<PerLevelPropertiesScriptable> Properties;
  eng::Ref<CameraFollow> _cameraFollow;  // found when enabled

  void OnEnable() override;
  void OnStateChangeCallback(GameStates state) override;
};
