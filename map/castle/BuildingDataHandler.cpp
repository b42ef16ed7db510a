/*
 * Picks the icon, template and title of a castle building. Icon and template lookups first find
 * the tier for the level, then the land type's record in it; titles ignore the level. Failed
 * lookups give null assets or empty text.
 */
#include "map/castle/BuildingDataHandler.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace MainCastle {

const std::vector<BuildingPositionHandler>* BuildingDataHandler::GetBuildingDataForLevel(int level) const {
  if (upgradeData.empty()) {
    eng::Log::Error("The building has no level tiers; its icon is skipped.");
    return nullptr;
  }
  // Needs ascending bounds, since the first match wins. With bounds 5, 10, 20 and three tiers,
  // level 4 takes tier 0, level 5 tier 1 and level 20 the last.
  for (std::size_t i = 0; i < upgradeLevels.size(); ++i) {
    if (level >= upgradeLevels[i]) continue;
    if (i < upgradeData.size()) return &upgradeData[i].building;
    eng::Log::Error(fmt::format("The building's tier bound {} has no tier data; its icon is skipped.", i));
    return nullptr;
  }
  return &upgradeData.back().building;
}

BuildingPositionHandler BuildingDataHandler::GetBuildingPositionHandeler(LandType landType, int level) const {
  BuildingPositionHandler found;
  if (const auto* tier = GetBuildingDataForLevel(level))
    for (const BuildingPositionHandler& entry : *tier)
      if (entry.landType == landType) found = entry;
  return found;
}

eng::AssetRef<eng::ObjectTemplate> BuildingDataHandler::GetPrefabForLevel(LandType landType,
                                                                          int level) const {
  return GetBuildingPositionHandeler(landType, level).prefab;
}

eng::AssetRef<eng::Sprite> BuildingDataHandler::GetSpriteForLevel(LandType landType, int level) const {
  return GetBuildingPositionHandeler(landType, level).icon;
}

std::string BuildingDataHandler::GetUpgradeTitle(LandType landType) const {
  // A matching entry without a title ends the search with empty text.
  for (const TitleWithType& entry : titleWithType)
    if (entry.landType == landType) return entry.title ? entry.title->Text : std::string();
  return {};
}

}  // namespace MainCastle
