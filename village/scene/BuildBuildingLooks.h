#pragma once
// Dresses the village's buildings with their visible progress, as
// content/village/BuildingLooks.json tunes it (BuildingLooksTemplate): each
// building's looks get their slide, shrink and particle effects
// ("<object>UpgradeParticle<i>"); its Unlocked state object drops into place
// the first time on this device, with its landing effects
// ("<object>LandingParticle<i>"); and a building with a capacity gets the
// world label "<object>CapacityLabel" over its roof (live in the village view
// only, with the other markers).
#include "engine/scene/Scene.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/scene/BuildingLooksTemplate.h"

void BuildBuildingLooks(eng::Scene& scene, VillageObjects& village);
void BuildBuildingLooks(eng::Scene& scene, VillageObjects& village, const BuildingLooksTemplate& looks);
