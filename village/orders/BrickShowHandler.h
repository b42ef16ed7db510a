#pragma once
// The brick display on a trade building: the deliveries of the current order
// as a count. Until the trade panels come, it only counts what arrives.
#include "engine/scene/Component.h"

class BrickShowHandler : public eng::Component {
 public:
  // The items delivered so far.
  int DeliveredAmount = 0;

  // A delivery of `increase` items arrived (a negative value removes).
  void ActivateBricks(int increase) { DeliveredAmount += increase; }
};
