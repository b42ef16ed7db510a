#pragma once
// Map stage of a land (an 8-bit enumeration in the save; there is no member 0).
#include <cstdint>

#include "engine/serial/FieldTypes.h"

enum class LandLevel : std::uint8_t {
  Level1 = 1,
  Level2 = 2,
  Level3 = 3,
  Level4 = 4,
  Level5 = 5,
  Level6 = 6
};

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<LandLevel> {
  static constexpr const char* kName = "LandLevel";
};
