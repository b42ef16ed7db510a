#pragma once
// A saved two-component vector (a plain class in the save).
#include "engine/math/Vec2.h"

class Vector2DataType {
 public:
  float X = 0;
  float Y = 0;

  Vector2DataType() = default;
  Vector2DataType(float x, float y) : X(x), Y(y) {}

  eng::Vec2 GetVector2() const { return eng::Vec2(X, Y); }
};
