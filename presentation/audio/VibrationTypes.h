#pragma once
// The haptic patterns the game asks for (one byte).
#include <cstdint>

enum class VibrationTypes : std::uint8_t {
  DEFAULT = 0,
  FAILURE = 1,
  HEAVY = 2,
  LIGHT = 3,
  MEDIUM = 4,
  NOPE = 5,
  PEEK = 6,
  POP = 7,
  SUCCESS = 8,
  WARNING = 9,
};
