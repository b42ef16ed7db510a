#pragma once
// The pictures of a city land by castle upgrades: each tier shows its picture
// from its required upgrade count on; a later tier of the list wins.
// Read from the designer's content/map/CityVisuals.json:
//   {"tiers": [{"requiredUpgrades": 4, "sprite": "City_Tier0"}, ...]}
// A tier that cannot be read is reported and skipped.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/data/IntSO.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"

struct VisualTier {
  std::shared_ptr<IntSO> RequiredUpgrades;
  eng::AssetRef<eng::Sprite> Sprite;
};

class CityVisualConfig : public eng::Asset {
 public:
  std::vector<VisualTier> upgradeTiers;

  // The picture of the last tier (searched from the end of the list) whose
  // required count is at most the upgrade count; null when no tier qualifies.
  eng::AssetRef<eng::Sprite> GetSpriteForUpgradeCount(int upgradeCount) const;
  // That tier's position in the list; 0 when none qualifies.
  int GetTierIndex(int upgradeCount) const;

  static std::shared_ptr<CityVisualConfig> Load(const std::filesystem::path& file);
  static std::shared_ptr<CityVisualConfig> Parse(std::string_view text, std::string_view source);

 private:
  int FindTier(int upgradeCount) const;
};
