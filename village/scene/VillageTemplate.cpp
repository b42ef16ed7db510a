/*
 * Turns the JSON layout into building records and two lists of object names. Load fetches the text
 * and Parse does the rest: it reads each entry through ReadBuilding, keeps the first holder of
 * every object name and id, and then checks the order lists against the names it accepted. The
 * buildings must come first, since a name whose entry was skipped counts as unknown in those
 * lists. Faults are logged with the source's name and cost only the entry or name concerned,
 * unless the root or the building list itself is unusable.
 */
#include "village/scene/VillageTemplate.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "village/buildings/BuildingTypeNames.h"

namespace {

using json = nlohmann::json;

// A missing field and one that is no string both give an empty text, so callers have a single case
// to test.
std::string Text(const json& entry, const char* field) {
  const auto it = entry.find(field);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The building of one entry; an empty text when it is read, else why it is not.
std::string ReadBuilding(const json& entry, BuildingTemplate& b) {
  // The checks stop at the first fault, so b may be half filled when a reason comes back and must
  // then be dropped.
  if (!entry.is_object()) return "is no object";
  b.object = Text(entry, "object");
  b.id = Text(entry, "id");
  b.nameKey = Text(entry, "name");
  b.waypoint = Text(entry, "waypoint");
  // An object "House_1" without a waypoint gets "House_1_Waypoint". The exit waypoint has no such
  // default and stays empty.
  if (b.waypoint.empty()) b.waypoint = Text(entry, "object") + "_Waypoint";
  b.exitWaypoint = Text(entry, "exitWaypoint");
  if (b.object.empty()) return "has no \"object\" name";
  if (b.id.empty()) return "has no \"id\"";
  const auto type = ParseBuildingType(Text(entry, "type"));
  if (!type) return fmt::format("has the unknown kind \"{}\"", Text(entry, "type"));
  b.type = *type;
  // The contains test must come first: indexing a const JSON object with an absent key is
  // undefined.
  if (!entry.contains("position") || !eng::Json::ReadVec3(entry["position"], b.position))
    return "has no position [x, y, z]";
  // A missing size keeps the struct's 40, 30, 40; a size that is given needs all three parts above
  // zero.
  if (entry.contains("size") &&
      (!eng::Json::ReadVec3(entry["size"], b.size) || b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0))
    return "has a size that is not three positive numbers";
  if (entry.contains("statistics")) {
    if (!entry["statistics"].is_array()) return "has \"statistics\" that are no list";
    for (const json& s : entry["statistics"]) {
      // An entry that is no string becomes an empty name, matches none of the four and is refused,
      // with its raw JSON in the message.
      const std::string name = s.is_string() ? s.get<std::string>() : std::string();
      if (name == "Capacity")
        b.capacity = true;
      else if (name == "Earning")
        b.earning = true;
      else if (name == "Speed")
        b.speed = true;
      else if (name == "Expand")
        b.expand = true;
      else
        return fmt::format("names the unknown statistic {}", s.dump());
    }
  }
  if (entry.contains("layers")) {
    if (!entry["layers"].is_array()) return "has \"layers\" that are no list";
    for (const json& l : entry["layers"]) {
      LayerData layer;
      layer.Name = l.is_object() ? Text(l, "name") : std::string();
      if (layer.Name.empty()) return "has a layer without a name";
      if (l.contains("prestigeLevel")) {
        // Only JSON integers pass: 1 is accepted, 1.0 and "1" are not.
        if (!l["prestigeLevel"].is_number_integer())
          return fmt::format("layer {} has no whole prestige level", layer.Name);
        layer.PrestigeLevel = l["prestigeLevel"].get<int>();
      }
      if (l.contains("needsBuilding")) {
        const auto needed = l["needsBuilding"].is_string()
                                ? ParseBuildingType(l["needsBuilding"].get<std::string>())
                                : std::nullopt;
        if (!needed) return fmt::format("layer {} needs an unknown kind of building", layer.Name);
        // The flag and the kind are set together, so a layer without "needsBuilding" keeps
        // LayerData's own defaults for both.
        layer.HasBuildingCondition = true;
        layer.BuildingType = *needed;
      }
      b.layers.push_back(layer);
    }
  }
  // Each field name is paired with the member it fills, so both counts share one check. An absent
  // field keeps 0; -1 and 2.0 reject the building.
  for (auto [field, count] : {std::pair<const char*, int*>{"pile", &b.pile}, {"looks", &b.looks}}) {
    if (!entry.contains(field)) continue;
    if (!entry[field].is_number_integer() || entry[field].get<int>() < 0)
      return fmt::format("has a \"{}\" that is no whole number from 0", field);
    *count = entry[field].get<int>();
  }
  b.warningKey = Text(entry, "warning");
  b.removeRubbleKey = Text(entry, "removeRubble");
  b.blockerSignKey = Text(entry, "blockerSign");
  if (entry.contains("hire")) {
    if (!entry["hire"].is_array()) return "has \"hire\" that is no list";
    for (const json& h : entry["hire"]) {
      if (!h.is_string() || h.get<std::string>().empty()) return "hires a mover without a name";
      b.hire.push_back(h.get<std::string>());
    }
  }
  return {};
}

// The names of a list of building object names that name a building, each once.
std::vector<std::string> ReadOrder(const json& root, const char* field, const std::set<std::string>& objects,
                                   const std::function<void(const std::string&)>& error) {
  // With buildings A and B, the list ["B", "X", "B"] yields just B and two reports: X is unknown
  // and the second B is a repeat. The order of the remaining names is kept.
  std::vector<std::string> out;
  if (!root.contains(field)) return out;
  if (!root[field].is_array()) {
    error(fmt::format("\"{}\" is no list", field));
    return out;
  }
  for (const json& name : root[field]) {
    const std::string object = name.is_string() ? name.get<std::string>() : name.dump();
    if (!objects.count(object) || std::find(out.begin(), out.end(), object) != out.end()) {
      error(fmt::format("\"{}\" names {}, which is no building or listed twice; it is left out", field,
                        name.dump()));
      continue;
    }
    out.push_back(object);
  }
  return out;
}

}  // namespace

VillageTemplate VillageTemplate::Parse(std::string_view text, std::string_view source) {
  VillageTemplate out;
  const auto error = [&](const std::string& what) { eng::Log::Error(fmt::format("{}: {}", source, what)); };
  // The false argument turns exceptions off; broken text gives a discarded value, which the next
  // test catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error("is no JSON object; the village has no buildings");
    return out;
  }
  if (root.contains("origin") && !eng::Json::ReadVec3(root["origin"], out.origin))
    error("the origin is no [x, y, z]; 0 is used");
  if (!root.contains("buildings") || !root["buildings"].is_array()) {
    error("no \"buildings\" list; the village has no buildings");
    return out;
  }
  std::set<std::string> objects, ids;
  int row = 0;
  for (const json& entry : root["buildings"]) {
    // Counted from 1 and before any skip, so the number in a message is the entry's place in the
    // file's list.
    ++row;
    BuildingTemplate b;
    if (const std::string why = ReadBuilding(entry, b); !why.empty()) {
      error(fmt::format("building {} {} and is skipped", row, why));
      continue;
    }
    // Both names are tested before either is stored, so a skipped entry reserves nothing. After A
    // with id 1, an entry B with id 1 is refused, but a later B with id 2 is still accepted.
    if (objects.count(b.object) || ids.count(b.id)) {
      error(fmt::format("building {} repeats the object name \"{}\" or the id \"{}\" and is skipped", row,
                        b.object, b.id));
      continue;
    }
    objects.insert(b.object);
    ids.insert(b.id);
    // The move comes last because the two sets above copy their names from b.
    out.buildings.push_back(std::move(b));
  }
  out.arrowOrder = ReadOrder(root, "arrowOrder", objects, error);
  // Buildings A, B, C with the arrow order ["C"] give C, A, B and two reports. Without an
  // "arrowOrder" key the arrows silently follow the order of the buildings.
  for (const BuildingTemplate& b : out.buildings)
    if (std::find(out.arrowOrder.begin(), out.arrowOrder.end(), b.object) == out.arrowOrder.end()) {
      if (root.contains("arrowOrder"))
        error(fmt::format("\"arrowOrder\" lacks \"{}\"; it is added at the end", b.object));
      out.arrowOrder.push_back(b.object);
    }
  // Unlike the arrow order this list is not completed; without the key it stays empty.
  out.collectionOrder = ReadOrder(root, "collectionOrder", objects, error);
  return out;
}

VillageTemplate VillageTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: cannot be read; the village has no buildings", file.string()));
    return {};
  }
  return Parse(*text, file.string());
}

std::filesystem::path VillageTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "VillageBuildings.json";
}
