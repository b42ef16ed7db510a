#pragma once
// A light: colour, intensity and shadow settings. Data only.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 1;
};

}  // namespace eng
