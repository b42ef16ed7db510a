#pragma once
// Game code's door to the engine's generator: Random::Range(0, 3) forwards to
// the running engine's EngineRandom.
#include <cstdint>

#include "engine/core/Service.h"
#include "engine/random/EngineRandom.h"
#include "engine/random/SeedSource.h"
#include "engine/random/StdRandom.h"

namespace eng {

class Random {
 public:
  using State = EngineRandom::State;

  static int Range(int min, int max) { return Gen().Range(min, max); }
  static float Range(float min, float max) { return Gen().Range(min, max); }
  static float Value() { return Gen().Value(); }
  static Vec2 InsideUnitCircle() { return Gen().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return Gen().InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return Gen().OnUnitSphere(); }
  static Quat RotationUniform() { return Gen().RotationUniform(); }
  static void InitState(std::uint64_t seed) { Gen().InitState(seed); }
  static State GetState() { return Gen().GetState(); }
  static void SetState(const State& s) { Gen().SetState(s); }
  // A standard-library kind of generator seeded from the engine's seed source.
  static StdRandom NewStdRandom() { return StdRandom(Service<SeedSource>::Get().Next()); }

 private:
  static EngineRandom& Gen() { return Service<EngineRandom>::Get(); }
};

}  // namespace eng
