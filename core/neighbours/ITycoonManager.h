#pragma once
// The village as the decision engine shows it on the map.
#include "core/neighbours/RegisteredNeighbour.h"

class ITycoonManager : public RegisteredNeighbour<ITycoonManager> {
 public:
  virtual ~ITycoonManager() = default;
  // Shows or hides the village's object on the map.
  virtual void SetMapActive(bool isActive) = 0;
};
