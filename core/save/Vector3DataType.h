#pragma once

#include "engine/serial/FieldTypes.h"
// A saved three-component vector (a plain class in the save).

class Vector3DataType {
 public:
  float X = 0;
  float Y = 0;
  float Z = 0;

  Vector3DataType() = default;
  Vector3DataType(float x, float y, float z) : X(x), Y(y), Z(z) {}
};

// The field table, described at the bottom of Vector3DataType.cpp.
template <>
struct eng::ClassMapOf<Vector3DataType> {
  static void Describe(eng::ClassMap<Vector3DataType>& m);
};
