#pragma once
// The time of a rewarded landlord on one land. For now the tile only starts
// it; the countdown and its end come with the landlords.
#include "engine/scene/Component.h"

class RVLandlordTimer : public eng::Component {
 public:
  virtual void StartTimer() {}
};
