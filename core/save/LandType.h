#pragma once
// Kind of a map land (32-bit in the save).
#include <cstdint>

#include "engine/serial/FieldTypes.h"

enum class LandType : std::int32_t { Village = 0, Castle = 1, Post = 2, City = 3 };

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<LandType> {
  static constexpr const char* kName = "LandType";
};
