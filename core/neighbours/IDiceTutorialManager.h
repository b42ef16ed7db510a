#pragma once
// The dice board tutorial as the canvases call it on every state change and
// the dice dot asks whether it runs.
#include "core/neighbours/RegisteredNeighbour.h"

class IDiceTutorialManager : public RegisteredNeighbour<IDiceTutorialManager> {
 public:
  virtual ~IDiceTutorialManager() = default;
  // Refreshes the population text of the locked dice button.
  virtual void UpdateDiceButtonVisuals() = 0;
  // The dice tutorial runs.
  virtual bool IsActive() const = 0;
};
