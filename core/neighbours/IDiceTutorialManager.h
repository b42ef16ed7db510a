#pragma once
// The dice board tutorial as the canvases call it on every state change.
#include "core/neighbours/RegisteredNeighbour.h"

class IDiceTutorialManager : public RegisteredNeighbour<IDiceTutorialManager> {
 public:
  virtual ~IDiceTutorialManager() = default;
  // Refreshes the population text of the locked dice button.
  virtual void UpdateDiceButtonVisuals() = 0;
};
