#pragma once
// One tiered growth curve of a castle building: the value at level 1, a cap,
// and per tier a growth factor applied once for every level inside the tier.
// Tier i covers the levels above threshold i up to and including threshold
// i + 1 (the last tier is open-ended); levels from 2 up to the first threshold
// repeat the base value.
#include <cstdint>
#include <vector>

struct EconomyMLRanges {
  double baseValue = 0;
  double maxValue = 0;
  std::vector<float> multipliers;
  std::vector<float> levelThresholds;

  // The curve at level - skipLevels (0 at curve level 0 or below), never above maxValue.
  double GetValue(double level, std::int32_t skipLevels) const;
  // One development log line per curve level 1..maxLevel, numbered as the
  // building counts its levels: "Level <skipLevels + level>: Value = <value at curve level>".
  void LogValueProgression(std::int32_t maxLevel, std::int32_t skipLevels) const;
};
