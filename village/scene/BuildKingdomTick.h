#pragma once
// Connects the kingdom's income and population managers to the court built
// before them: the card for a kingdom without people
// ("PopulationManager.PopulationAction") and a human income and population
// source on every family member the tree makes from then on.
//
//   VillageObjects village = BuildVillageObjects(scene);
//   ConnectKingdomTick(village, court);
#include "court/scene/BuildCourtObjects.h"
#include "village/scene/BuildVillageObjects.h"

void ConnectKingdomTick(VillageObjects& village, CourtObjects& court);
