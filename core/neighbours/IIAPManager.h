#pragma once
// The shop as the head-up display calls it.
#include "core/neighbours/RegisteredNeighbour.h"

class IIAPManager : public RegisteredNeighbour<IIAPManager> {
 public:
  virtual ~IIAPManager() = default;
  // Shows the gem counter panel when isActive or the village is unlocked, hides it otherwise.
  virtual void ActivateGemPanel(bool isActive) = 0;
};
