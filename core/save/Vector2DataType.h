#pragma once
// A saved two-component vector (a plain class in the save).
#include "engine/math/Vec2.h"
#include "engine/serial/FieldTypes.h"

class Vector2DataType {
 public:
  float X = 0;
  float Y = 0;

  Vector2DataType() = default;
  Vector2DataType(float x, float y) : X(x), Y(y) {}

  eng::Vec2 GetVector2() const { return eng::Vec2(X, Y); }
};

// The field table, described at the bottom of Vector2DataType.cpp.
template <>
struct eng::ClassMapOf<Vector2DataType> {
  static void Describe(eng::ClassMap<Vector2DataType>& m);
};
