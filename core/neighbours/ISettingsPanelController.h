#pragma once
// The developer settings panel as the level-fail panel uses it: its full
// reset of the game.
#include "core/neighbours/RegisteredNeighbour.h"

class ISettingsPanelController : public RegisteredNeighbour<ISettingsPanelController> {
 public:
  virtual ~ISettingsPanelController() = default;
  // Hides the developer panels, resets the process-wide state and all
  // progress, and quits the app.
  virtual void OnResetGameButtonClicked() = 0;
};
