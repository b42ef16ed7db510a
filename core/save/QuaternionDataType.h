#pragma once

#include "engine/serial/FieldTypes.h"
// A saved rotation (a plain class in the save).

class QuaternionDataType {
 public:
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

  QuaternionDataType() = default;
  QuaternionDataType(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
};

// The field table, described at the bottom of QuaternionDataType.cpp.
template <>
struct eng::ClassMapOf<QuaternionDataType> {
  static void Describe(eng::ClassMap<QuaternionDataType>& m);
};
