#pragma once
// Puts the world map into a game scene: the object "LandManager", under
// which a tile is made for every saved land when the scene starts, joined
// to its neighbours by the borders file (empty: <contentDir>/map/LandBorders.json).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/lands/LandManager.h"

struct MapObjects {
  LandManager& lands;
};

MapObjects BuildMapObjects(eng::Scene& scene, const std::filesystem::path& bordersFile = {});
