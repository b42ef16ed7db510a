#pragma once
// The publisher SDK's user parameters as the head-up display feeds them.
#include "core/neighbours/RegisteredNeighbour.h"

class ILumenParametersUpdater : public RegisteredNeighbour<ILumenParametersUpdater> {
 public:
  virtual ~ILumenParametersUpdater() = default;
  // Sets the water user parameter to the amount.
  virtual void UpdateWater(int amount) = 0;
};
