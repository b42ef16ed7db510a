/*
 * Works out a tiered growth curve without stepping through levels: each tier's factor is raised to
 * the number of levels it covers, and the cap is applied once at the end.
 */
#include "map/economy/EconomyMLRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CompatFormat.h"
#include "engine/log/Log.h"

double EconomyMLRanges::GetValue(double level, std::int32_t skipLevels) const {
  const double curveLevel = level - skipLevels;
  if (curveLevel <= 0) return 0;
  constexpr double kOpen = std::numeric_limits<double>::max();
  double value = baseValue;
  double reached = 1;
  for (std::size_t i = 0; i < multipliers.size(); ++i) {
    // The tier's first level is worked out in single precision, as the thresholds are kept.
    const double start = i < levelThresholds.size() ? static_cast<double>(levelThresholds[i] + 1.0f) : kOpen;
    const double end = i + 1 < levelThresholds.size() ? static_cast<double>(levelThresholds[i + 1]) : kOpen;
    // With thresholds 1, 5, 10, 15 and curve level 7, the first tier covers levels 2 to 5 and
    // multiplies by its factor to the 4th; the second covers 6 and 7 and multiplies by its factor
    // squared.
    const double from = std::max(reached + 1, start);
    const double to = std::min(curveLevel, end);
    if (to >= from) {
      value *= std::pow(static_cast<double>(multipliers[i]), to - from + 1);
      reached = to;
    }
    if (reached >= curveLevel) break;
  }
  return std::min(value, maxValue);
}

void EconomyMLRanges::LogValueProgression(std::int32_t maxLevel, std::int32_t skipLevels) const {
  for (std::int32_t level = 1; level <= maxLevel; ++level) {
    // The loop already counts curve levels, so nothing is skipped here.
    eng::Log::Info(eng::CompatFormat::Format("Level {0}: Value = {1}", std::int64_t{skipLevels} + level,
                                             GetValue(level, 0)));
  }
}
