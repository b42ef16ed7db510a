#pragma once
// A saved two-component vector (a plain class in the save).

class Vector2DataType {
 public:
  float X = 0;
  float Y = 0;

  Vector2DataType() = default;
  Vector2DataType(float x, float y) : X(x), Y(y) {}
};
