#pragma once
// The dice board's out-of-dice panels as the view bar hides them.
#include "core/neighbours/RegisteredNeighbour.h"

class IOutOfDiceUIController : public RegisteredNeighbour<IOutOfDiceUIController> {
 public:
  virtual ~IOutOfDiceUIController() = default;
  // Hides the dice offer panel and the free-dice and out-of-dice tutorial panels.
  virtual void HideAll() = 0;
};
