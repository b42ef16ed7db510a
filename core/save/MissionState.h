#pragma once
// A mission holder's place on the mission tab (32-bit in the save).
#include <cstdint>

#include "engine/serial/FieldTypes.h"

enum class MissionState : std::int32_t { Locked = 0, Shown = 1, Completed = 2 };

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<MissionState> {
  static constexpr const char* kName = "MissionState";
};
