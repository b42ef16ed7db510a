#pragma once
// The village tutorial as the layers before the tutorials see it.
#include "core/neighbours/NeighbourInstance.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class ITycoonTutorialManager : public NeighbourInstance<ITycoonTutorialManager> {
 public:
  virtual ~ITycoonTutorialManager() = default;

  // Raised when a village tutorial step's guidance is shown, and when it is hidden.
  static inline eng::ProcessStatic<eng::Event<>> OnTutorialShown{};
  static inline eng::ProcessStatic<eng::Event<>> OnTutorialHidden{};
};
