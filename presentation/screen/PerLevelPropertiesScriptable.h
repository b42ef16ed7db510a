#pragma once
// A level's camera zoom limits (designer asset): the distance range the free
// camera's zoom maps onto while the level is loaded.
#include "engine/res/Asset.h"

class PerLevelPropertiesScriptable : public eng::Asset {
 public:
  using eng::Asset::Asset;

  float CameraZoomMinValue = 0;
  float CameraZoomMaxValue = 0;
};
