/*
 * Turns four words into a rectangle of floats, stopping at the first bad word with its reason.
 */
#include "app/SafeArea.h"

#include <cmath>

#include "app/Numbers.h"

namespace app {

std::optional<std::array<float, 4>> ReadSafeArea(const std::vector<std::string>& words, std::string& error) {
  if (words.size() != 4) {
    error = "expected X Y W H (pixels)";
    return std::nullopt;
  }
  std::array<float, 4> area{};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::optional<double> v = ReadFiniteReal(words[i], error);
    if (!v) return std::nullopt;
    area[i] = static_cast<float>(*v);
    // 1e39 is a finite double but beyond the largest float, about 3.4e38, so the narrowed value is
    // tested again.
    if (!std::isfinite(area[i])) {
      error = "\"" + words[i] + "\" is not a finite number of pixels";
      return std::nullopt;
    }
  }
  // Tested after narrowing, so a width like 1e-50, which becomes 0 as a float, is refused too.
  if (area[2] <= 0 || area[3] <= 0) {
    error = "the safe area's width and height must be above zero (got " + words[2] + " x " + words[3] + ")";
    return std::nullopt;
  }
  return area;
}

}  // namespace app
