#pragma once
// The map stages' unlock handlers as the notification dots hear them.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IStageUnlockHandler {
 public:
  // Raised when a map stage's tutorial arrow is shown or hidden.
  static inline eng::ProcessStatic<eng::Event<>> OnArrowActiveChange{};

 protected:
  ~IStageUnlockHandler() = default;
};
