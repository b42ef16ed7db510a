#pragma once
// Puts the world map into a game scene: the object "LandManager", under
// which a tile is made for every saved land when the scene starts, joined
// to its neighbours by the borders file (empty: <contentDir>/map/LandBorders.json),
// and the lands' castle curves, which the content tables fill at start.
#include <filesystem>

#include "core/data/DataManager.h"
#include "engine/scene/Scene.h"
#include "map/economy/LandsEconomyContainer.h"
#include "map/lands/LandManager.h"

struct MapObjects {
  LandManager& lands;
  LandsEconomyContainer& economies;
};

MapObjects BuildMapObjects(eng::Scene& scene, DataManager& data,
                           const std::filesystem::path& bordersFile = {});
