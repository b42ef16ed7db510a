#pragma once
// The population text that rises from a player land's castle with each of
// the map's per-second resource events: "+<people per second> Population"
// over the castle picture (the tile itself when it has none). It sits on the
// land tile and takes the floating text from the shared text pool.
#include "engine/scene/Component.h"

class Land;

class CastleTextHandler : public eng::Component {
 public:
  // Takes its tile.
  void OnCreate() override;
  // Shown on the map: the handler's object is active and the component enabled.
  bool IsVisible() const;
  // Floats the land's population per second above its castle (nothing without a tile).
  void GeneratePopulationTextObject() const;

 private:
  Land* _land = nullptr;
};
