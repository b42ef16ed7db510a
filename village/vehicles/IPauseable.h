#pragma once
// A village mover the random pauses may stop for a while.
class IPauseable {
 public:
  virtual ~IPauseable() = default;
  // Whether the mover may be paused now.
  virtual bool CanIPause() = 0;
};
