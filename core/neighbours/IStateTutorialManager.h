#pragma once
// The view-unlock tutorials (map, administration, village) as the view bar asks them.
#include "core/neighbours/RegisteredNeighbour.h"

class IStateTutorialManager : public RegisteredNeighbour<IStateTutorialManager> {
 public:
  virtual ~IStateTutorialManager() = default;
  // One of the view-unlock tutorials is showing.
  virtual bool IsTutorialActive() const = 0;
  // Starts the tutorial that shows the newly unlocked map, or the village.
  virtual void ActivateMapUnlockTutorial() {}
  virtual void ActivateTycoonUnlockTutorial() {}
};
