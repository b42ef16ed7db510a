#pragma once
// Kind of a map land (32-bit in the save).
#include <cstdint>

#include "engine/serial/FieldTypes.h"

enum class LandType : std::int32_t { Village = 0, Castle = 1, Post = 2, City = 3 };

// The type's name as the content and the analytics write it ("Village", ...); "" for another value.
inline const char* LandTypeName(LandType type) {
  switch (type) {
    case LandType::Village:
      return "Village";
    case LandType::Castle:
      return "Castle";
    case LandType::Post:
      return "Post";
    case LandType::City:
      return "City";
  }
  return "";
}

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<LandType> {
  static constexpr const char* kName = "LandType";
};
