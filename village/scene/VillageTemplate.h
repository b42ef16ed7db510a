#pragma once
// The village's buildings as the designer lays them out, read from
// content/village/VillageBuildings.json:
//   {"origin": [x, y, z],
//    "buildings": [{"object": "Cookhouse", "type": "Cookhouse", "id": "Cookhouse",
//                   "name": "UI_BUILDING_COOKHOUSE", "position": [x, y, z], "size": [w, h, d],
//                   "statistics": ["Capacity", "Speed"],
//                   "layers": [{"name": "_Car", "prestigeLevel": 1, "needsBuilding": "Sawmill"}],
//                   "hire": ["Car"], "waypoint": "Cookhouse_EnterWayPoint",
//                   "exitWaypoint": "Cookhouse_ExitWayPoint"}, ...],
//    "arrowOrder": ["Carriage", ...], "collectionOrder": ["House_1", ...]}
// "object" names the building's scene object (the event bubbles' card lists
// follow it), "type" its kind, "id" its rows and saved keys, "name" the
// language key of its shown name, "hire" the movers it hires (one template
// per layer), "waypoint" its node in the road graph (by default
// "<object>_Waypoint") and "exitWaypoint" the optional exit point; positions are relative to the origin.
// The optional stock and warning parts: "pile" the number of pieces of the
// building's stock pile (the cookhouse's food, the stone cutting's cut
// stone, the stone yard's fixed heap), "looks" the number of its looks
// (every look after the first is a model stage), "warning" the language key
// of its full warning (the cookhouse, the stone yard; the yard's also comes
// with its full effect), "removeRubble" the caption key of the stone yard's
// remove-rubble button and "blockerSign" the key of a house's water sign.
// "arrowOrder" lists the buildings (by object name) in the order of the panel's arrows, every building once;
// "collectionOrder" the buildings that hold rubble for the rubble carts, in priority order; a name of no
// building is reported and left out, and a building missing from the arrow order is added at its end. A
// building that cannot be read (no object name or id, an unknown kind or
// statistic, a name or id used twice, a bad position, size or layer) is
// reported and skipped; a missing or broken file is reported and the village
// has no buildings.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/neighbours/BuildingType.h"
#include "engine/math/Vec3.h"
#include "village/buildings/LayerData.h"

struct BuildingTemplate {
  std::string object;
  BuildingType type = BuildingType::House;
  std::string id;
  std::string nameKey;
  eng::Vec3 position;
  eng::Vec3 size{40, 30, 40};
  bool capacity = false, earning = false, speed = false, expand = false;
  std::vector<LayerData> layers;
  std::vector<std::string> hire;
  // The building's node in the road graph ("<object>_Waypoint" unless the
  // template names another) and, optionally, the exit point its vehicles
  // must clear before the next one is released.
  std::string waypoint;
  std::string exitWaypoint;
  int pile = 0;
  int looks = 0;
  std::string warningKey, removeRubbleKey, blockerSignKey;
};

struct VillageTemplate {
  eng::Vec3 origin;
  std::vector<BuildingTemplate> buildings;
  std::vector<std::string> arrowOrder;
  std::vector<std::string> collectionOrder;

  static VillageTemplate Load(const std::filesystem::path& file);
  static VillageTemplate Parse(std::string_view text, std::string_view source);
  // The shipped template of the running engine's content folder.
  static std::filesystem::path ShippedFile();
};
