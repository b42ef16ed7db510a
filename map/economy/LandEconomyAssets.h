#pragma once
// The castle-curve assets of the map's lands, read from the designer's
// content/map/LandEconomies.json:
//   {"lands": [{"land": 1, "levelThresholds": [1, 5, 10, 15]}, ...]}
// one entry per land; every curve of the land starts with that list of four
// tier boundaries (the map-upgrade page overwrites them at start). The assets
// come in land-id order, entry k for land k + 1. An entry that cannot be read
// (no land id, a land listed twice) is reported and skipped, a threshold list
// that is not four numbers is reported and the land's curves start at four
// zeros, and a land missing from the list is reported and left without an
// asset. A missing or broken file is reported and gives no assets.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/res/Asset.h"
#include "map/economy/LandEconomySO.h"

class LandEconomyAssets {
 public:
  static std::vector<eng::AssetRef<LandEconomySO>> Load(const std::filesystem::path& file);
  static std::vector<eng::AssetRef<LandEconomySO>> Parse(std::string_view text, std::string_view source);
};
