#include "village/ambient/AmbientRandom.h"

#include "engine/Engine.h"
#include "engine/random/SeedSource.h"

namespace {

// A 24-bit draw scaled so that both ends can come out.
constexpr int kSteps = 1 << 24;

}  // namespace

eng::StdRandom& AmbientRandom::Gen() {
  if (!gen_) gen_.emplace((eng::Engine::HasCurrent() ? eng::Engine::Current().Seeds().Seed() : 1) ^ salt_);
  return *gen_;
}

int AmbientRandom::Range(int min, int max) {
  return max <= min ? min : Gen().Next(min, max);
}

float AmbientRandom::Range(float min, float max) {
  const float unit = static_cast<float>(Gen().Next(0, kSteps)) / static_cast<float>(kSteps - 1);
  return min + unit * (max - min);
}
