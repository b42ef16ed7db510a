#pragma once
// The completed-mission card of the mission tab, as the mission coin burst
// hands it back to its listeners when the first coin reaches the counter.
class IMissionCompleteState {
 public:
  virtual ~IMissionCompleteState() = default;
};
