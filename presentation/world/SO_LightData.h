#pragma once
// One look of the scene's main light (designer asset): colour, world
// rotation, intensity and shadow strength.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"

class SO_LightData : public eng::Asset {
 public:
  using eng::Asset::Asset;

  eng::Color lightColor = eng::Color::White();
  eng::Vec3 rotation;  // world Euler angles, degrees
  float lightIntensity = 1;
  float shadowStrength = 1;  // 0 to 1
};
