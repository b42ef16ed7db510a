#include "app/Durations.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace app {

std::optional<double> ParseDuration(std::string_view text, std::string& error) {
  const std::string s(text);
  char* end = nullptr;
  const double v = s.empty() ? 0.0 : std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size()) {
    error = fmt::format("\"{}\" is not a number of seconds", s);
    return std::nullopt;
  }
  if (!std::isfinite(v)) {
    error = fmt::format("\"{}\" is not a finite number of seconds", s);
    return std::nullopt;
  }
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
  return static_cast<long>(std::ceil(seconds * framesPerSecond - 1e-9));
}

}  // namespace app
