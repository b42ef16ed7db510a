#pragma once
// The wood and metal chains' scene parts as the designers lay them out,
// read from content/village/WoodMetalChain.json (positions in world units,
// the gear's local to the sawmill):
//   {"forest": {"entrance": "...", "exit": "...",
//               "trees": [{"at": [x, y, z], "grown": true, "decorative": false}, ...]},
//    "mines": [{"at": [x, y, z], "waypoint": "Mine_1_WayPoint"}, ...],
//    "sawmill": {"entrance": "...", "exit": "...", "gear": [x, y, z],
//                "queue": {"head": [x, y, z], "direction": [x, y, z], "points": 10, "spacing": 2}},
//    "blacksmith": {"minerExit": "...", "minerProcessing": "..."},
//    "royalhouse": {"woodCutter": "...", "miner": "..."},
//    "woodCutter": {"name": "WoodCutter", "stopDistance": 1.2, "collider": [x, y, z], "chopEvery": 0.5},
//    "miner": {"name": "Miner", "stopDistance": 1.2, "collider": [x, y, z]}}
// A value that cannot be read is reported and its default kept; a tree or a
// mine that cannot be read is reported and skipped; a missing or broken file
// is reported and every default kept.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "village/scene/FoodChainTemplate.h"

struct TreeLayout {
  eng::Vec3 at;
  bool grown = true;
  bool decorative = false;
};

struct MineLayout {
  eng::Vec3 at;
  std::string waypoint;
};

struct ChainMoverLayout {
  std::string name;
  float stopDistance = 1.2f;
  eng::Vec3 collider{1, 2, 1};
};

struct WoodMetalChainTemplate {
  std::string forestEntrance = "Forest_EntranceWayPoint", forestExit = "Forest_ExitWayPoint";
  std::vector<TreeLayout> trees;
  std::vector<MineLayout> mines;
  std::string sawmillEntrance = "Sawmill_EntranceWayPoint", sawmillExit = "Sawmill_ExitWayPoint";
  eng::Vec3 gearAt{0, 0.75f, 0};
  QueueLayout sawmillQueue;
  std::string minerExit = "Blacksmith_MinerExitWayPoint";
  std::string minerProcessing = "Blacksmith_MinerProcessingWayPoint";
  std::string royalWoodCutter = "Royalhouse_WoodCutterWayPoint", royalMiner = "Royalhouse_MinerWayPoint";
  ChainMoverLayout woodCutter{"WoodCutter"};
  // Seconds between two blows of the chop animation.
  float chopEvery = 0.5f;
  ChainMoverLayout miner{"Miner"};

  static WoodMetalChainTemplate Load(const std::filesystem::path& file);
  static WoodMetalChainTemplate Parse(std::string_view text, std::string_view source);
  static std::filesystem::path ShippedFile();
};
