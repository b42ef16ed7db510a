#pragma once
// The food chain's scene parts as the designers lay them out, read from
// content/village/FoodChain.json (positions in world units):
//   {"townHall": {"workerWaypoint": "TownHall_WorkerWaypoint",
//                 "woodCutterExit": "...", "woodCutterEntrance": "..."},
//    "farm": {"workerPoint": "Farm_WorkerPoint", "cropSlots": [[x, y, z], ...],
//             "chickens": [{"at": [x, y, z], "range": [x, z]}, ...]},
//    "windmill": {"at": [x, y, z], "waypoint": "Windmill_Waypoint"},
//    "queues": {"windmill": {"head": [x, y, z], "direction": [x, y, z], "points": 10, "spacing": 2},
//               "cookhouse": {...}, "foodPost": {...}},
//    "cookhouse": {"enter": "...", "exit": "..."}, "foodPost": {"enter": "...", "exit": "..."},
//    "worker": {"stopDistance": 1.2, "collider": [x, y, z], "bar": {"speed": s, "minimum": a, "maximum": b},
//               "props": ["WateringCan", ...]},
//    "workers": [{"name": "Farmer", "kind": "Farmer", "layer": 0}, ...]}
// A value that cannot be read is reported and its default kept; a worker of
// an unknown kind is reported and skipped; a missing or broken file is
// reported and every default kept.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

struct QueueLayout {
  eng::Vec3 head;
  eng::Vec3 direction{1, 0, 0};
  int points = 10;
  float spacing = 2;
};

struct ChickenLayout {
  eng::Vec3 at;
  float rangeX = 10, rangeZ = 10;
};

struct FarmWorkerLayout {
  std::string name;
  std::string kind;
  int layer = 0;
};

struct FoodChainTemplate {
  std::string townHallWorkerWaypoint = "TownHall_WorkerWaypoint";
  std::string woodCutterExit = "TownHall_WoodCutterExitWaypoint";
  std::string woodCutterEntrance = "TownHall_WoodCutterEntranceWaypoint";
  std::string farmWorkerPoint = "Farm_WorkerPoint";
  std::vector<eng::Vec3> cropSlots;
  std::vector<ChickenLayout> chickens;
  eng::Vec3 windmillAt;
  std::string windmillWaypoint = "Windmill_Waypoint";
  QueueLayout windmillQueue, cookhouseQueue, foodPostQueue;
  std::string cookhouseEnter = "Cookhouse_EnterWayPoint", cookhouseExit = "Cookhouse_ExitWayPoint";
  std::string foodPostEnter = "FoodPost_EnterWayPoint", foodPostExit = "FoodPost_ExitWayPoint";
  float workerStopDistance = 1.2f;
  eng::Vec3 workerCollider{1, 2, 1};
  double barSpeed = 1, barMinimum = 1, barMaximum = 3;
  std::vector<FarmWorkerLayout> workers;

  static FoodChainTemplate Load(const std::filesystem::path& file);
  static FoodChainTemplate Parse(std::string_view text, std::string_view source);
  static std::filesystem::path ShippedFile();
};
