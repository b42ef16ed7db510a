#pragma once
// Kind of a map land (32-bit in the save).
#include <cstdint>

enum class LandType : std::int32_t { Village = 0, Castle = 1, Post = 2, City = 3 };
