#pragma once
// A mission holder's place on the mission tab (32-bit in the save).
#include <cstdint>

enum class MissionState : std::int32_t { Locked = 0, Shown = 1, Completed = 2 };
