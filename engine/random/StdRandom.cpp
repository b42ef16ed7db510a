/*
 * Shapes the output of one PCG32 core into bounded integers and doubles. The integer overloads
 * rely on NextBelow, which may reject draws, so a call can advance the state by more than one
 * step.
 */
#include "engine/random/StdRandom.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace eng {

int StdRandom::Next() {
  return static_cast<int>(core_.NextBelow(2147483647u));
}

int StdRandom::Next(int max) {
  if (max < 0) {
    Log::Error(fmt::format("StdRandom.Next: max ({}) must not be negative.", max));
    return 0;
  }
  return static_cast<int>(core_.NextBelow(static_cast<std::uint32_t>(max)));
}

int StdRandom::Next(int min, int max) {
  if (min > max) {
    Log::Error(fmt::format("StdRandom.Next: min ({}) is greater than max ({}); returning min.", min, max));
    return min;
  }
  if (min == max) return min;
  // Widened first because max - min can overflow int: from -2147483648 to 2147483647 the span is
  // 4294967295, which still fits 32 unsigned bits.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + core_.NextBelow(span));
}

double StdRandom::NextDouble() {
  std::uint64_t hi = core_.NextUInt();
  std::uint64_t lo = core_.NextUInt();
  // Dropping 11 of 64 bits leaves what a double holds exactly, so the largest result is 1 - 2^-53
  // and rounding cannot reach 1.
  std::uint64_t bits = ((hi << 32) | lo) >> 11;  // 53 bits
  return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

}  // namespace eng
