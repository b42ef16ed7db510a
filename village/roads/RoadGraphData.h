#pragma once
// The village's road graph as the designers lay it out in
// content/village/RoadGraph.json:
//   {"roads": {"parent": "VillageRoads", "waypoints": [
//      {"name": "MarketSquare", "at": [2000, 0, 0], "to": ["TownHall_Waypoint", ...]}, ...]},
//    "stoneCutting": {"parent": "StoneCuttingRoads", "waypoints": [...]}}
// "roads" holds the waypoints the movers may pick at random, "stoneCutting"
// the stone-cutting yard's own; "to" lists a waypoint's outgoing roads by name
// (in either group), a two-way road being listed on both of its ends.
// A waypoint that cannot be read (no name, a name used twice, no position of
// three numbers, a "to" that is no list of names) is reported and skipped, and
// so is a road to a waypoint that is not in the file; a missing or broken
// file is reported and the village has no roads.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

struct RoadGraphData {
  struct Point {
    std::string name;
    eng::Vec3 at;
    std::vector<std::string> to;
  };
  struct Group {
    std::string parent;
    std::vector<Point> waypoints;
  };
  Group roads{"VillageRoads", {}};
  Group stoneCutting{"StoneCuttingRoads", {}};

  static RoadGraphData Load(const std::filesystem::path& file);
  static RoadGraphData Parse(std::string_view text, std::string_view source);
};
