#pragma once
// One sub-step of the village tutorial as the layers before the tutorials see
// it: the scene events raised when it starts and when it completes.
// Listeners are added and removed at run time.
#include "engine/core/SceneEvent.h"

class ITutorialSubstep {
 public:
  virtual ~ITutorialSubstep() = default;
  virtual eng::SceneEvent<>& OnStartFunctions() = 0;
  virtual eng::SceneEvent<>& OnCompleteFunctions() = 0;
};
