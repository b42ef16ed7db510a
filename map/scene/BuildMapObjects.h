#pragma once
// Puts the world map into a game scene: the object "LandManager", which
// makes the map from its template when the scene starts, and the tiles'
// colours and panels (BuildLandMap), read from the map folder (empty:
// <contentDir>/map).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/lands/LandManager.h"
#include "map/scene/BuildLandMap.h"

struct MapObjects {
  LandManager& lands;
  LandMapObjects map;
};

MapObjects BuildMapObjects(eng::Scene& scene, const std::filesystem::path& mapDir = {});
