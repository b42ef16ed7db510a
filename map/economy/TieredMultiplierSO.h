#pragma once
// A designer's alternative tiered curve: a base value and per tier a growth
// factor, each tier ending at its threshold (the tiers past the threshold
// list are open-ended). Unlike the castle curves it has no cap. No rule of
// the game reads it.
#include <cstdint>
#include <vector>

#include "engine/res/Asset.h"

class TieredMultiplierSO : public eng::Asset {
 public:
  using eng::Asset::Asset;

  double baseValue = 0;
  std::vector<float> multipliers;
  std::vector<float> levelThresholds;

  // The curve at level - skipLevels (0 at curve level 0 or below): from level
  // 1, tier i grows the value by its factor for each level up to its threshold.
  double GetValue(double level, std::int32_t skipLevels) const;
  // Works out levels 1..maxLevel; the values are not kept.
  void LogValueProgression(std::int32_t maxLevel, std::int32_t skipLevels) const;
};
