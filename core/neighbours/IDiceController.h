#pragma once
// The dice board's controller as the dice dot and the view bar ask it.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IDiceController : public RegisteredNeighbour<IDiceController> {
 public:
  // Raised when a dice roll starts and when it ends.
  static inline eng::ProcessStatic<eng::Event<>> OnDiceRollStarted{};
  static inline eng::ProcessStatic<eng::Event<>> OnDiceRollEnded{};

  virtual ~IDiceController() = default;
  // The current dice count.
  virtual int CurrentDiceCount() const = 0;
};
