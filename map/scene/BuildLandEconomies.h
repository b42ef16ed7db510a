#pragma once
// Puts the lands' castle curves into a game scene: the object
// "LandsEconomyContainer" holding one curve asset per land (read from
// <contentDir>/map/LandEconomies.json unless a file is given), which the
// content tables fill from the map-upgrade page and the loot page when they
// start (the DataManager's land and loot economy hooks).
#include <filesystem>

#include "core/data/DataManager.h"
#include "engine/scene/Scene.h"
#include "map/economy/LandsEconomyContainer.h"

LandsEconomyContainer& BuildLandEconomies(eng::Scene& scene, DataManager& data,
                                          const std::filesystem::path& economiesFile = {});
