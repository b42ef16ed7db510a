#pragma once
// The kingdoms' colours of the map as the decision cards ask them.
#include "core/neighbours/RegisteredNeighbour.h"
#include "core/save/KingdomFamily.h"
#include "engine/math/Color.h"

class ILandColorController : public RegisteredNeighbour<ILandColorController> {
 public:
  virtual ~ILandColorController() = default;
  // The kingdom's background colour.
  virtual eng::Color GetBackgroundColor(KingdomFamily family) const = 0;
};
