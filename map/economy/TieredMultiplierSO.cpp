/*
 * Computes a tiered growth curve by walking the tiers in order and multiplying the base value by
 * each tier's factor once per level step the tier covers. GetValue does the work and keeps nothing
 * between calls.
 */
#include "map/economy/TieredMultiplierSO.h"

#include <algorithm>
#include <cmath>
#include <limits>

double TieredMultiplierSO::GetValue(double level, std::int32_t skipLevels) const {
  const double curveLevel = level - skipLevels;
  if (curveLevel <= 0) return 0;
  double value = baseValue;
  double reached = 1;
  for (std::size_t i = 0; i < multipliers.size(); ++i) {
    const double end = i < levelThresholds.size() ? static_cast<double>(levelThresholds[i])
                                                  : std::numeric_limits<double>::max();
    // The step that leaves the threshold level still belongs to the tier, hence the + 1. With base
    // 10, factors 2 and 3 and threshold 3, curve level 5 takes three steps at 2 and one at 3: 10 *
    // 8 * 3 = 240.
    const double steps = std::min(curveLevel - reached, end - reached + 1);
    if (steps > 0) {
      value *= std::pow(static_cast<double>(multipliers[i]), steps);
      reached += steps;
    }
    if (curveLevel <= reached) break;
  }
  return value;
}

void TieredMultiplierSO::LogValueProgression(std::int32_t maxLevel, std::int32_t skipLevels) const {
  for (std::int32_t level = 1; level <= maxLevel; ++level) static_cast<void>(GetValue(level, skipLevels));
}
