#pragma once
// Puts the village into a game scene: the object "Village" with its building
// finder and the buildings the rest of the game reads, "Cookhouse",
// "Watermill" and "StoneCutting" (saved under the full keys "Cookhouse1",
// "Watermill1" and "StoneCutting1"), locked with every figure at 0 until the
// village is built up; and "IncomeManager" and "PopulationManager", the
// kingdom's per-second figures.
#include "engine/scene/Scene.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/Cookhouse.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/buildings/Watermill.h"
#include "village/income/IncomeManager.h"
#include "village/income/PopulationManager.h"

struct VillageObjects {
  BuildingFinder& finder;
  Cookhouse& cookhouse;
  Watermill& watermill;
  UpgradeableBuilding& stoneCutting;
  IncomeManager& income;
  PopulationManager& population;
};

VillageObjects BuildVillageObjects(eng::Scene& scene);
