#pragma once
// The loot leaderboard in the map view: "LeaderboardManager" with the
// designer's growth rates (content/map/LootLeaderboard.json:
//   {"landsFakeGrowthRate": [0.25, 0.3, ...]}, one rate per land id from 1),
// its menu "LootLeaderboardPanel" on the map view's canvas and the button
// that opens it. A rate that is not a number is reported and left at 0,
// so the land grows at the default rate; a missing or broken file is
// reported and every land grows at the default rate.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "map/leaderboard/LeaderboardUIMenu.h"

std::vector<float> ParseLootGrowthRates(std::string_view text, std::string_view source);

// Null when the scene has no map view canvas.
LeaderboardUIMenu* BuildLootLeaderboard(eng::Scene& scene, const std::filesystem::path& ratesFile);
