#pragma once
// Puts the village into a game scene: the object "Village" at the template's
// origin with its building finder, the building switchboard
// "BuildingManager", the view switch of the buildings' markers and tap
// colliders (live in the village view only) and the template's buildings
// as its children (content/village/VillageBuildings.json; see
// BuildVillageBuilding for what each carries); and "IncomeManager" and
// "PopulationManager", the kingdom's per-second figures.
#include <vector>

#include "engine/scene/Scene.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/IncomeManager.h"
#include "village/income/PopulationManager.h"
#include "village/scene/VillageTemplate.h"

struct VillageObjects {
  BuildingFinder& finder;
  BuildingManager& buildingManager;
  std::vector<UpgradeableBuilding*> buildings;  // in template order
  IncomeManager& income;
  PopulationManager& population;

  // The building of that object name; null when the village has none.
  UpgradeableBuilding* Building(const std::string& objectName) const;
};

// The shipped template.
VillageObjects BuildVillageObjects(eng::Scene& scene);
VillageObjects BuildVillageObjects(eng::Scene& scene, const VillageTemplate& layout);
