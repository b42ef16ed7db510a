#pragma once
// The dice board's controller as the dice dot asks it.
#include "core/neighbours/RegisteredNeighbour.h"

class IDiceController : public RegisteredNeighbour<IDiceController> {
 public:
  virtual ~IDiceController() = default;
  // The current dice count.
  virtual int CurrentDiceCount() const = 0;
};
