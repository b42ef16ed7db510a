/*
 * Copies one map-upgrade row into a building's level limits and its value and price curves, so
 * that each ends up with four multipliers and at least four thresholds.
 */
#include "map/economy/LandMLData.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace {

void SetThresholds(std::vector<float>& thresholds, const std::array<int, 4>& starts, const MapLandData& row,
                   const char* curve) {
  // The loop below writes four entries by index, so a shorter list must grow first or it would
  // write past the end.
  if (thresholds.size() < starts.size()) {
    eng::Log::Error("Land " + std::to_string(row.Id) + " " + row.upgradeType + ": the " + curve +
                    " curve holds " + std::to_string(thresholds.size()) +
                    " level thresholds instead of four; it is filled up to four");
    thresholds.resize(starts.size());
  }
  // Entries after the fourth stay as they are, and a fifth would still close the last tier in
  // EconomyMLRanges::GetValue.
  for (std::size_t i = 0; i < starts.size(); ++i) thresholds[i] = static_cast<float>(starts[i]);
}

}  // namespace

void LandMLData::UpdateEconomyData(const MapLandData& row) {
  baseLevel = row.baseLevel;
  maxLevel = row.maxLvl;
  Value.baseValue = row.baseValue;
  Value.maxValue = row.maxValue;
  Value.multipliers = {row.valuemulti1, row.valuemulti2, row.valuemulti3, row.valuemulti4};
  SetThresholds(Value.levelThresholds, {row.valuestart1, row.valuestart2, row.valuestart3, row.valuestart4},
                row, "value");
  Price.baseValue = row.basePrice;
  Price.maxValue = row.maxPrice;
  Price.multipliers = {row.pricemulti1, row.pricemulti2, row.pricemulti3, row.pricemulti4};
  SetThresholds(Price.levelThresholds, {row.pricestart1, row.pricestart2, row.pricestart3, row.pricestart4},
                row, "price");
}
