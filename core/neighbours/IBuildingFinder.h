#pragma once
// The village's buildings and workers as the layers before the village see them.
#include "core/neighbours/NeighbourInstance.h"

namespace eng {
class Transform;
}

class IBuildingFinder : public NeighbourInstance<IBuildingFinder> {
 public:
  virtual ~IBuildingFinder() = default;
  // The first worker the village spawned; null until a worker exists.
  virtual eng::Transform* InitialWorker() const = 0;
};
