#pragma once
// The opening and closing animation of a tab panel; its close is announced to
// the screen effects that close their hints with it.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class UITabOpenerEffect {
 public:
  // Raised when a tab's close button is clicked.
  static inline eng::ProcessStatic<eng::Event<>> OnTabCloseClicked{};
};
