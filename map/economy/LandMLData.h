#pragma once
// The curves of one castle building of one land: how many levels its value
// curve skips, the highest level the building reaches, and what each level
// gives and costs.
#include <cstdint>

#include "core/data/MapLandData.h"
#include "map/economy/EconomyMLRanges.h"

struct LandMLData {
  std::int32_t baseLevel = 0;
  std::int32_t maxLevel = 0;
  EconomyMLRanges Value;
  EconomyMLRanges Price;

  // Copies a map-upgrade row: the levels, the value curve from baseValue,
  // maxValue, the value multipliers and starts, the price curve from
  // basePrice, maxPrice, the price multipliers and starts. The multipliers
  // become new four-entry lists; the starts overwrite the first four
  // threshold entries, and a threshold list of fewer than four entries is
  // reported and filled up to four.
  void UpdateEconomyData(const MapLandData& row);
};
