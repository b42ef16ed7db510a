#pragma once
// The resource tutorial as the decision pop-up starts it.
#include "core/neighbours/RegisteredNeighbour.h"

class IResourceTutorialManager : public RegisteredNeighbour<IResourceTutorialManager> {
 public:
  virtual ~IResourceTutorialManager() = default;
  // Stops game time and shows the resource tutorial over the head-up display.
  virtual void RaiseTutorial() = 0;
};
