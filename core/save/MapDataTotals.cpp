// MapData: counts and sums over the lands of a kingdom.
#include <algorithm>

#include "core/save/MapData.h"
#include "core/util/Utility.h"

namespace {

// The sum of one castle level over the kingdom's lands (of that type only, when given).
std::int32_t LevelSum(const MapData& map, KingdomFamily family, const LandType* type,
                      std::int32_t LandData::*level) {
  // Added up in 64 bits so that many large 32-bit levels cannot overflow before the clamp at the
  // end.
  std::int64_t sum = 0;
  map.ForEachLand(family, [&](const LandData& land) {
    // A null type lets each visited land through. The level pointer picks which field is added, so
    // one loop serves all four level kinds.
    if (!type || land.LandType == *type) sum += land.*level;
  });
  // Saturates instead of wrapping: a sum of 3,000,000,000 comes back as 2,147,483,647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Adds the four level sums, so a land with levels 2, 1, 0 and 3 contributes 6.
std::int32_t UpgradeSum(const MapData& map, KingdomFamily family, const LandType* type) {
  // The cast on the first term makes the whole chain of additions 64-bit; without it, four sums
  // near the 32-bit limit would overflow before the clamp.
  const std::int64_t sum = std::int64_t{LevelSum(map, family, type, &LandData::IncomeBoostLevel)} +
                           LevelSum(map, family, type, &LandData::PopulationBoostLevel) +
                           LevelSum(map, family, type, &LandData::AttackLevel) +
                           LevelSum(map, family, type, &LandData::DefenceLevel);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

std::int32_t MapData::GetKingdomTotalLandCount(KingdomFamily family) const {
  std::int32_t count = 0;
  ForEachLand(family, [&count](const LandData&) { ++count; });
  return count;
}

// Summed as a double, with no rounding or clamp, unlike the level totals.
double MapData::GetTotalPopulation(KingdomFamily family) const {
  double total = 0;
  ForEachLand(family, [&total](LandData& land) { total += land.GetPopulation(); });
  return total;
}

// False for a kingdom with no lands as well as for one with several.
bool MapData::IsSingleLand(KingdomFamily family) const {
  return GetKingdomTotalLandCount(family) == 1;
}

// Returns the group index that the DERADUR land count falls into, not the count itself.
int MapData::GetTotalLandInt() const {
  return Utility::GetLandGroupIndex(GetKingdomTotalLandCount(KingdomFamily::DERADUR));
}

// Counting starts at 1, so the result is one more than the number of flagged lands: three captured
// lands give 4, and a null list gives 1. It walks the whole list whatever kingdom holds the land,
// and skips null entries.
std::int32_t MapData::GetUniqueLandCapture() const {
  std::int32_t count = 1;
  if (LandList)
    for (const save::Ptr<LandData>& land : *LandList)
      if (land && land->IsCapturedOnce) ++count;
  return count;
}

// Farms are levels, not lands: a single land at income level 3 counts as three.
std::int32_t MapData::GetTotalFarmCount(KingdomFamily family) const {
  return LevelSum(*this, family, nullptr, &LandData::IncomeBoostLevel);
}

// Passing the address of the by-value parameter is fine because LevelSum uses it only during the
// call.
std::int32_t MapData::GetTotalFarmCount(KingdomFamily family, LandType type) const {
  return LevelSum(*this, family, &type, &LandData::IncomeBoostLevel);
}

std::int32_t MapData::GetTotalVillageCount(KingdomFamily family) const {
  return LevelSum(*this, family, nullptr, &LandData::PopulationBoostLevel);
}

std::int32_t MapData::GetTotalVillageCount(KingdomFamily family, LandType type) const {
  return LevelSum(*this, family, &type, &LandData::PopulationBoostLevel);
}

std::int32_t MapData::GetTotalBarracksCount(KingdomFamily family) const {
  return LevelSum(*this, family, nullptr, &LandData::AttackLevel);
}

std::int32_t MapData::GetTotalBarracksCount(KingdomFamily family, LandType type) const {
  return LevelSum(*this, family, &type, &LandData::AttackLevel);
}

std::int32_t MapData::GetTotalCityWallCount(KingdomFamily family) const {
  return LevelSum(*this, family, nullptr, &LandData::DefenceLevel);
}

std::int32_t MapData::GetTotalCityWallCount(KingdomFamily family, LandType type) const {
  return LevelSum(*this, family, &type, &LandData::DefenceLevel);
}

// Equals farms, villages, barracks and city walls together, as long as no sum reaches the 32-bit
// limits.
std::int32_t MapData::GetTotalLandUpgradeCount(KingdomFamily family) const {
  return UpgradeSum(*this, family, nullptr);
}

std::int32_t MapData::GetTotalLandUpgradeCount(KingdomFamily family, LandType type) const {
  return UpgradeSum(*this, family, &type);
}
