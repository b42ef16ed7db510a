#pragma once
// The rewarded removal of the stone yard's rubble, as the yard's button opens it.
#include "core/neighbours/RegisteredNeighbour.h"

class IRemoveRubbleManager : public RegisteredNeighbour<IRemoveRubbleManager> {
 public:
  virtual ~IRemoveRubbleManager() = default;
  // Opens the pop-up that offers to clear part of the yard's stone.
  virtual void ActivatePopUp() = 0;
};
