#pragma once
// A row of waiting points at a building where the village's workers queue;
// only the head may start. Until the workers exist, only the close-up step
// that the building runs when its head has gone.
#include "engine/scene/Component.h"

class WorkerQueueGenerator : public eng::Component {
 public:
  // Moves every waiting worker one point up the row.
  virtual void SetNewPositionsWorkers() {}
};
