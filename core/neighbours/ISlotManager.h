#pragma once
// The slot machine's spin count as the head-up display reads it.
#include "core/neighbours/RegisteredNeighbour.h"

class ISlotManager : public RegisteredNeighbour<ISlotManager> {
 public:
  virtual ~ISlotManager() = default;
  virtual int SpinCount() const = 0;
};
