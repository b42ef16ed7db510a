#pragma once
// The level tiers of one castle building: for each tier (below its upper
// bound) the icon, icon template, scale and positions per land type, and the
// building's title per land type.
#include <string>
#include <vector>

#include "core/save/LandType.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "presentation/localization/TextSO.h"

namespace MainCastle {

struct BuildingPositionHandler {
  eng::AssetRef<eng::Sprite> icon;
  eng::AssetRef<eng::ObjectTemplate> prefab;
  float scale = 0;
  LandType landType = LandType::Village;
  eng::Vec3 parentPosition{};
  eng::Vec3 infoPosition{};
  int Width = 0;
  int Height = 0;
};

struct BuildingData {
  std::vector<BuildingPositionHandler> building;
};

struct TitleWithType {
  eng::AssetRef<TextSO> title;
  LandType landType = LandType::Village;
};

struct BuildingDataHandler {
  // Ascending exclusive upper bounds of the tiers, parallel to upgradeData.
  std::vector<int> upgradeLevels;
  std::vector<BuildingData> upgradeData;
  std::vector<TitleWithType> titleWithType;

  // The tier of the level: the first bound above it, else the last tier.
  // Null (reported) when there are no tiers or the bound has no tier data.
  const std::vector<BuildingPositionHandler>* GetBuildingDataForLevel(int level) const;
  // The last entry of the level's tier for the land type; an empty record when none.
  BuildingPositionHandler GetBuildingPositionHandeler(LandType landType, int level) const;
  eng::AssetRef<eng::ObjectTemplate> GetPrefabForLevel(LandType landType, int level) const;
  eng::AssetRef<eng::Sprite> GetSpriteForLevel(LandType landType, int level) const;
  // The first title of the land type, else "".
  std::string GetUpgradeTitle(LandType landType) const;
};

}  // namespace MainCastle
