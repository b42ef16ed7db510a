/*
 * Sum and IndexOf clamp negative weights alike, so a draw in [0, sum) lands on exactly one entry.
 */
#include "engine/random/WeightedChoice.h"

namespace eng {

std::int64_t WeightedChoice::Sum(std::span<const int> weights) {
  std::int64_t sum = 0;
  for (int w : weights)
    if (w > 0) sum += w;
  return sum;
}

int WeightedChoice::IndexOf(std::span<const int> weights, std::int64_t draw) {
  if (draw < 0) return -1;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    std::int64_t w = weights[i] > 0 ? weights[i] : 0;
    // Weights 2, 0, 3 with draw 2: the first entry leaves 0, the second fails 0 < 0, and index 2
    // is returned.
    if (draw < w) return static_cast<int>(i);
    draw -= w;
  }
  return -1;
}

}  // namespace eng
