#pragma once
// The kinds of pooled effect objects: floating texts and short particle bursts.
#include <cstdint>

namespace Wrenfall::PoolingPlugin {

enum class PoolingItemTypes : std::uint8_t {
  INCOME_TEXT = 0,
  MONEY_SPEND = 1,
  GEM_SPEND = 2,
  TYCOON_INCOME_TEXT = 3,
  MONEY_COLLECT = 4,
  POPULATION_COLLECT = 5,
  DICE = 6,
  MONEY_SPEND_HIGH = 7,
};

inline constexpr int kPoolingItemTypeCount = 8;

}  // namespace Wrenfall::PoolingPlugin
