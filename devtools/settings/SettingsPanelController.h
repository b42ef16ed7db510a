#pragma once
// The developer settings panel's full reset of the game, also reached from
// the level-fail panel's retry button.
#include <vector>

#include "core/neighbours/ISettingsPanelController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SettingsPanelController : public eng::Component, public ISettingsPanelController {
 public:
  // The developer panels hidden before the reset.
  std::vector<eng::Ref<eng::SceneObject>> developerPanels;

  void OnCreate() override;
  void OnDestroy() override;

  // Hides the developer panels, resets the process-wide state, resets all
  // progress when a save controller exists, and quits the app.
  void OnResetGameButtonClicked() override;
};
