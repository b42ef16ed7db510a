/*
 * Turns the outputs of one core generator into ranges, points and rotations. They share core_, so
 * changing how many draws a method takes shifts the later results for the same seed.
 */
#include "engine/random/EngineRandom.h"

#include <cmath>

namespace eng {

int EngineRandom::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow: -2000000000 to 2000000000 spans 4000000000, which
  // still fits 32 unsigned bits.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + core_.NextBelow(span));
}

float EngineRandom::Value() {
  return UnitFromBits(core_.NextUInt());
}

float EngineRandom::Range(float min, float max) {
  return Scale(min, max, Value());
}

Vec2 EngineRandom::InsideUnitCircle() {
  // Points in the square's corners are redrawn to keep the density even. About 79 percent pass, so
  // the number of draws varies.
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vec3 EngineRandom::InsideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vec3 EngineRandom::OnUnitSphere() {
  for (;;) {
    Vec3 p = InsideUnitSphere();
    float sq = p.x * p.x + p.y * p.y + p.z * p.z;
    // A point almost at the centre has too little length to normalise reliably, so it is redrawn.
    if (sq > 1e-6f) {
      float inv = 1.0f / std::sqrt(sq);
      return Vec3{p.x * inv, p.y * inv, p.z * inv};
    }
  }
}

Quat EngineRandom::RotationUniform() {
  // Uniform unit quaternion from three uniform numbers (Shoemake).
  float u1 = Value(), u2 = Value(), u3 = Value();
  constexpr float kTwoPi = 6.28318530717958647692f;
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quat{a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3),
              b * std::cos(kTwoPi * u3)};
}

}  // namespace eng
