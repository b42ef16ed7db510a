#pragma once
// The minister tutorial as the earlier parts of the game hear it: the static
// events raised when it starts and when it ends.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IMinisterTutorialManager {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnMinisterTutorialStart{};
  static inline eng::ProcessStatic<eng::Event<>> OnMinisterTutorialEnd{};

 protected:
  ~IMinisterTutorialManager() = default;
};
