#pragma once
// The resource tutorial as the decision pop-up starts it.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IResourceTutorialManager : public RegisteredNeighbour<IResourceTutorialManager> {
 public:
  // Raised when the resource tutorial ends.
  static inline eng::ProcessStatic<eng::Event<>> OnResourceTutorialEnd{};

  virtual ~IResourceTutorialManager() = default;
  // Stops game time and shows the resource tutorial over the head-up display.
  virtual void RaiseTutorial() = 0;
};
