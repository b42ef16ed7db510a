#pragma once
// The draws of the village's scenery (which path the birds fly, which roof
// catches fire, which mover meets which incident, how fast a figure moves)
// come from a generator of their own, seeded from the run's seed and a salt
// per user, so that scenery never shifts the draws of the game itself (cards,
// events, lands) and a run stays reproducible.
#include <cstdint>
#include <optional>

#include "engine/random/StdRandom.h"

class AmbientRandom {
 public:
  explicit AmbientRandom(std::uint64_t salt) : salt_(salt) {}

  // [min, max); min when max <= min.
  int Range(int min, int max);
  // [min, max], both ends included.
  float Range(float min, float max);
  // Starts the draws again from a seed of the caller's.
  void Seed(std::uint64_t seed) { gen_.emplace(seed); }

 private:
  eng::StdRandom& Gen();
  std::uint64_t salt_;
  std::optional<eng::StdRandom> gen_;
};
