#pragma once
// The standard-library kind of generator, as an object: integer draws exclude
// the upper bound, NextDouble is in [0, 1).
#include <cstdint>

#include "engine/random/Pcg32.h"

namespace eng {

class StdRandom {
 public:
  explicit StdRandom(std::uint64_t seed) : core_(seed, 0x5DEECE66DULL) {}

  // [0, 2147483647).
  int Next();
  // [0, max); max < 0 logs an error and gives 0.
  int Next(int max);
  // [min, max); min when they are equal; min > max logs an error and gives min.
  int Next(int min, int max);
  // [0, 1) with 53 random bits.
  double NextDouble();

  Pcg32::State GetState() const { return core_.GetState(); }
  void SetState(const Pcg32::State& s) { core_.SetState(s); }

 private:
  Pcg32 core_;
};

}  // namespace eng
