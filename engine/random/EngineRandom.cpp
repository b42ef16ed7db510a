#include "engine/random/EngineRandom.h"

namespace eng {
namespace {
constexpr float kInv24 = 1.0f / 16777215.0f;  // 1 / (2^24 - 1)
}

int EngineRandom::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + core_.NextBelow(span));
}

float EngineRandom::Value() {
  return static_cast<float>(core_.NextUInt() >> 8) * kInv24;
}

float EngineRandom::Range(float min, float max) {
  float v = Value();
  if (v >= 1.0f) return max;
  return min + (max - min) * v;
}

}  // namespace eng
