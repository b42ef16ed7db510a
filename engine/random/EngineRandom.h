#pragma once
// The engine's process-wide generator (reached through the Random facade):
// integer ranges exclude the upper bound, float ranges include both ends.
#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/random/Pcg32.h"

namespace eng {

class EngineRandom {
 public:
  using State = Pcg32::State;

  explicit EngineRandom(std::uint64_t seed = 1) { InitState(seed); }

  // [min, max); min when max <= min.
  int Range(int min, int max);
  // [min, max], both ends included (a 24-bit draw scaled by 1 / (2^24 - 1)).
  float Range(float min, float max);
  // [0, 1], both ends included.
  float Value();
  // A uniform point inside (or on) the unit circle / sphere.
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  // A uniform point on the unit sphere (length 1).
  Vec3 OnUnitSphere();
  // A uniformly distributed rotation.
  Quat RotationUniform();

  // The float draw: the top 24 bits of a core output scaled by 1 / (2^24 - 1),
  // so 0 and 1 are both reachable; Scale maps it onto [min, max] (v = 1 gives max exactly).
  static float UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.0f / 16777215.0f);
  }
  static float Scale(float min, float max, float v) { return v >= 1.0f ? max : min + (max - min) * v; }

  void InitState(std::uint64_t seed) { core_.Seed(seed, 0x2545F4914F6CDD1DULL); }
  State GetState() const { return core_.GetState(); }
  void SetState(const State& s) { core_.SetState(s); }

 private:
  Pcg32 core_;
};

}  // namespace eng
