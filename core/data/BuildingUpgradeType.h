#pragma once
// The upgrade kinds of a village building; the content tables pick the
// upgrade page by it.
#include <cstdint>

enum class BuildingUpgradeType : std::int32_t { Earning = 0, Speed = 1, Hire = 2, Capacity = 3, Expand = 4 };
