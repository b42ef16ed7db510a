#pragma once
// The shop as the head-up display and the offline earnings call it.
#include "core/neighbours/RegisteredNeighbour.h"

class IIAPManager : public RegisteredNeighbour<IIAPManager> {
 public:
  virtual ~IIAPManager() = default;
  // Shows the gem counter panel when isActive or the village is unlocked, hides it otherwise.
  virtual void ActivateGemPanel(bool isActive) = 0;
  // When the store is available: opens the shop panel, scrolled to that height on the next frame.
  virtual void ShowIAPPanel(float /*scrollHeight*/) {}
  // The scroll height of the shop's gem section (1900 once the dice board is active, else 1000).
  virtual float GetGemHeight() const { return 1000; }
  // Opens the shop panel when the store is available and either the village
  // is active or the advertisement removal is not owned.
  virtual void ForceActivatePanel() {}
};
