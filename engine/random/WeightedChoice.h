#pragma once
// Weighted choice as the game does it: draw an integer below the weight sum,
// then walk the entries in order, subtracting each weight until the draw falls
// inside one. Negative weights count as zero.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class WeightedChoice {
 public:
  // Sum of the (non-negative parts of the) weights.
  static std::int64_t Sum(std::span<const int> weights);
  // Index of the entry the draw falls in; -1 when draw is negative or not below the sum.
  static int IndexOf(std::span<const int> weights, std::int64_t draw);
  // Draws with drawBelow(sum) (which must give [0, sum)) and walks. -1 (no
  // draw made) when the sum is zero or the list is empty.
  template <class DrawBelow>
  static int Pick(std::span<const int> weights, DrawBelow&& drawBelow) {
    std::int64_t sum = Sum(weights);
    if (sum <= 0) return -1;
    return IndexOf(weights, static_cast<std::int64_t>(drawBelow(sum)));
  }
  static int Pick(const std::vector<int>& weights, auto&& drawBelow) {
    return Pick(std::span<const int>(weights), drawBelow);
  }
};

}  // namespace eng
