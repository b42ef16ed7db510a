#pragma once
// The rising people-per-second texts over a land tile's castle, as the map's
// stage controller reaches them: with each of the map's per-second resource
// events it floats the texts of every visible player land, before the
// kingdom's income and population tick.
#include "engine/scene/Component.h"

class ICastleTextHandler : public eng::Component {
 public:
  // The tile's picture is seen by a camera (true for a tile without one).
  virtual bool IsVissible() const = 0;
  virtual void GeneratePopulationTextObject() = 0;
};
