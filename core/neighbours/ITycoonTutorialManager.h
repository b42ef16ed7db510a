#pragma once
// The village tutorial as the canvases ask it.
#include "core/neighbours/RegisteredNeighbour.h"

class ITycoonTutorialManager : public RegisteredNeighbour<ITycoonTutorialManager> {
 public:
  virtual ~ITycoonTutorialManager() = default;
  // The village tutorial is skipped (missions then run from the start).
  virtual bool BypassTutorial() const = 0;
};
