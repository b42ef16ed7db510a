#pragma once
// The one generator core of the engine: PCG32 (64-bit LCG state, XSH-RR
// output). Every random draw of the game comes from one of these, so a seed
// gives the same sequence with every compiler and library.
#include <cstdint>

namespace eng {

class Pcg32 {
 public:
  struct State {
    std::uint64_t state = 0;
    std::uint64_t inc = 1;
    bool operator==(const State&) const = default;
  };

  Pcg32() { Seed(0, 0); }
  explicit Pcg32(std::uint64_t seed, std::uint64_t stream = 0) { Seed(seed, stream); }

  void Seed(std::uint64_t seed, std::uint64_t stream = 0) {
    s_.state = 0;
    s_.inc = (stream << 1u) | 1u;
    NextUInt();
    s_.state += seed;
    NextUInt();
  }

  std::uint32_t NextUInt() {
    std::uint64_t old = s_.state;
    s_.state = old * 6364136223846793005ULL + s_.inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Uniform in [0, bound) without bias; 0 for bound 0.
  std::uint32_t NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
      std::uint32_t r = NextUInt();
      if (r >= threshold) return r % bound;
    }
  }

  // Uniform in [0, bound) for spans up to 2^64 - 1; 0 for bound 0.
  std::uint64_t NextBelow64(std::uint64_t bound) {
    if (bound == 0) return 0;
    if (bound <= 0xFFFFFFFFull) return NextBelow(static_cast<std::uint32_t>(bound));
    std::uint64_t threshold = (0ull - bound) % bound;
    for (;;) {
      std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) << 32) | NextUInt();
      if (r >= threshold) return r % bound;
    }
  }

  const State& GetState() const { return s_; }
  void SetState(const State& s) { s_ = s; }

 private:
  State s_;
};

}  // namespace eng
