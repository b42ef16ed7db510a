#pragma once
// The world map's tiles and colours for the land manager: the kingdom colour
// table (an object "LandColorController"), the map template made from the
// designer's files in the map folder (MapTemplate.json, LandBorders.json,
// CityVisuals.json, KingdomColors.json), the force-king panel shown when the
// king dies in the map view, and the land manager's binding to the game
// state (the map is shown exactly in the map view).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/lands/LandColorController.h"
#include "map/lands/LandManager.h"

struct LandMapObjects {
  LandColorController& colors;
  eng::SceneObject& forceKingPanel;
};

LandMapObjects BuildLandMap(eng::Scene& scene, LandManager& lands, const std::filesystem::path& mapDir);
