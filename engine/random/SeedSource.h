#pragma once
// Derives every seed of a run from the engine seed, so generators made along
// the way ("a generator made for that call") stay reproducible.
#include <cstdint>

namespace eng {

class SeedSource {
 public:
  explicit SeedSource(std::uint64_t seed = 1) : seed_(seed), counter_(seed) {}

  std::uint64_t Seed() const { return seed_; }
  // Next derived seed (SplitMix64 over the engine seed).
  std::uint64_t Next() {
    std::uint64_t z = (counter_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Starts the derivation again from a seed.
  void Reset(std::uint64_t seed) {
    seed_ = seed;
    counter_ = seed;
  }

 private:
  std::uint64_t seed_;
  std::uint64_t counter_;
};

}  // namespace eng
