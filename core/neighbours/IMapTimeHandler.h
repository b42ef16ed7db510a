#pragma once
// The map's pause button as the decision engine asks it.
#include "core/neighbours/RegisteredNeighbour.h"

class IMapTimeHandler : public RegisteredNeighbour<IMapTimeHandler> {
 public:
  virtual ~IMapTimeHandler() = default;
  // The player holds the map paused (cleared on entering the map view).
  virtual bool ManualTimeStop() const = 0;
};
