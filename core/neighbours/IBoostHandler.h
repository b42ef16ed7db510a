#pragma once
// A timed boost of the kingdom's income or population (the shop and the
// rewarded videos run it): its multiplier is 2 while it runs and 1 otherwise.
// The managers that pay per second hold one each; without one nothing is
// boosted.
class IBoostHandler {
 public:
  virtual ~IBoostHandler() = default;
  virtual float GetMultiplier() const = 0;
};
