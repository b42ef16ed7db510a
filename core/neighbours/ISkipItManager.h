#pragma once
// The coupon count as the head-up display reads it.
#include "core/neighbours/RegisteredNeighbour.h"

class ISkipItManager : public RegisteredNeighbour<ISkipItManager> {
 public:
  virtual ~ISkipItManager() = default;
  virtual int SkipItCount() const = 0;
};
