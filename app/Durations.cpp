/*
 * Checks typed seconds and rounds them up to whole frames; a caller parses first and converts only
 * an accepted value.
 */
#include "app/Durations.h"

#include "app/Numbers.h"

#include <cmath>

#include <fmt/format.h>

namespace app {

std::optional<double> ParseDuration(std::string_view text, std::string& error) {
  const std::string s(text);
  double v = 0;
  const RealRead read = ReadReal(text, v);
  if (read == RealRead::NotANumber) {
    error = fmt::format("\"{}\" is not a number of seconds", s);
    return std::nullopt;
  }
  if (read == RealRead::NotFinite) {
    error = fmt::format("\"{}\" is not a finite number of seconds", s);
    return std::nullopt;
  }
  // NaN was refused above; both comparisons here are false for it and would let it through.
  if (v < 0) {
    error = fmt::format("{} seconds is negative", s);
    return std::nullopt;
  }
  if (v > kMaxDurationSeconds) {
    error = fmt::format("{} seconds is more than the longest duration, {:.0f} seconds (ten years)", s,
                        kMaxDurationSeconds);
    return std::nullopt;
  }
  return v;
}

long DurationFrames(double seconds, int framesPerSecond) {
  // Without the 1e-9, a product a hair over 66 would become 67 frames; 6.6 still gives 7.
  return static_cast<long>(std::ceil(seconds * framesPerSecond - 1e-9));
}

}  // namespace app
