/*
 * Turns the road graph's JSON into two groups of named points, dropping and reporting whatever
 * cannot be used. Load reads the file and hands the text to Parse, which reads both groups through
 * one Reader and then removes roads without a target. The Reader's set of accepted names links the
 * two passes: it refuses duplicates in the first and checks roads in the second.
 */
#include "village/roads/RoadGraphData.h"

#include <fmt/format.h>

#include <set>

#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"

namespace {

using json = nlohmann::json;

// One Reader serves one parse. Its source is only a view, so the text behind it must outlive the
// Reader.
struct Reader {
  std::string_view source;
  std::set<std::string, std::less<>> names;

  void Error(const std::string& what) const { eng::Log::Error(fmt::format("{}: {}", source, what)); }

  // Checks run in the order name, duplicate, position, roads, and the first failure drops the
  // whole point. A point without "to" is valid and has no outgoing roads.
  std::optional<RoadGraphData::Point> ReadPoint(const json& entry, std::string_view group, int row) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      Error(fmt::format("{} waypoint {} has no name and is skipped", group, row));
      return std::nullopt;
    }
    RoadGraphData::Point point;
    point.name = entry["name"].get<std::string>();
    // The set spans both groups, so a name in "stoneCutting" that "roads" already used is refused
    // too.
    if (names.count(point.name)) {
      Error(fmt::format("waypoint '{}' is listed twice; {} waypoint {} is skipped", point.name, group, row));
      return std::nullopt;
    }
    const json* at = entry.contains("at") ? &entry["at"] : nullptr;
    if (!at || !eng::Json::ReadVec3(*at, point.at)) {
      Error(fmt::format("waypoint '{}' has no position of three numbers and is skipped", point.name));
      return std::nullopt;
    }
    if (entry.contains("to")) {
      const json& to = entry["to"];
      bool ok = to.is_array();
      // One entry that is not a string rejects the list, and with it the point.
      for (std::size_t i = 0; ok && i < to.size(); ++i) ok = to[i].is_string();
      if (!ok) {
        Error(fmt::format("waypoint '{}' has a \"to\" that is no list of waypoint names and is skipped",
                          point.name));
        return std::nullopt;
      }
      for (const json& name : to) point.to.push_back(name.get<std::string>());
    }
    // The name is recorded only after every check has passed, so a broken entry does not block a
    // later good one of the same name, and roads to a skipped point are dropped.
    names.insert(point.name);
    return point;
  }

  void ReadGroup(const json& root, const char* key, RoadGraphData::Group& group) {
    if (!root.contains(key) || !root[key].is_object()) {
      Error(fmt::format("no \"{}\" group; it has no waypoints", key));
      return;
    }
    const json& g = root[key];
    // A missing or empty parent leaves the group's default parent name in place.
    if (g.contains("parent") && g["parent"].is_string() && !g["parent"].get<std::string>().empty())
      group.parent = g["parent"].get<std::string>();
    if (!g.contains("waypoints") || !g["waypoints"].is_array()) {
      Error(fmt::format("the \"{}\" group has no \"waypoints\" list", key));
      return;
    }
    int row = 0;
    // Rows count from 1 and skipped entries count too, so the number in a message matches the
    // place in the list.
    for (const json& entry : g["waypoints"])
      if (auto point = ReadPoint(entry, key, ++row)) group.waypoints.push_back(std::move(*point));
  }

  // Drops the roads that lead to no waypoint of the file.
  void DropUnknownRoads(RoadGraphData::Group& group) const {
    for (RoadGraphData::Point& point : group.waypoints) {
      std::vector<std::string> kept;
      for (std::string& target : point.to) {
        if (names.count(target)) {
          // Only kept names are moved out; a refused one is still whole for the message below.
          kept.push_back(std::move(target));
        } else {
          Error(fmt::format("waypoint '{}' leads to '{}', which is no waypoint; that road is skipped",
                            point.name, target));
        }
      }
      point.to = std::move(kept);
    }
  }
};

}  // namespace

RoadGraphData RoadGraphData::Parse(std::string_view text, std::string_view source) {
  RoadGraphData out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  Reader reader{source, {}};
  if (!root->is_object()) {
    reader.Error("not a road graph; the village has no roads");
    return out;
  }
  reader.ReadGroup(*root, "roads", out.roads);
  reader.ReadGroup(*root, "stoneCutting", out.stoneCutting);
  // Both groups must be read before either is pruned, because a road may lead into the other
  // group.
  reader.DropUnknownRoads(out.roads);
  reader.DropUnknownRoads(out.stoneCutting);
  return out;
}

RoadGraphData RoadGraphData::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the road graph is missing; the village has no roads", file.string()));
    return {};
  }
  // The temporary file name lives until Parse returns, which is long enough for the Reader's view
  // of it.
  return Parse(*text, file.filename().string());
}
