#pragma once
// The designer data of the castle page's building widgets, read from
// CastleBuildings.json in the map folder: per widget ("TownHall",
// "Barracks", "Mine", "Fortress", "Farm") whether it offers the free first
// upgrade, its icon sprite (one per tier: "<sprite>_<tier>"), its place and
// its info area's place, and its level tiers (exclusive upper bound, icon
// scale). A bad entry is reported and skipped; a widget without data has no
// tiers.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

struct CastleBuildingLayout {
  struct Tier {
    int below = 0;
    float scale = 1;
  };
  bool initialFree = false;
  std::string sprite;
  eng::Vec2 position{};
  eng::Vec2 info{};
  std::vector<Tier> tiers;
};

struct CastleBuildingsLayout {
  std::map<std::string, CastleBuildingLayout> widgets;

  static CastleBuildingsLayout Parse(std::string_view text, std::string_view source);
  static CastleBuildingsLayout Load(const std::filesystem::path& file);
};
