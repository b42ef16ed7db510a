#pragma once
// Puts the rewarded advertisement behind the building panels' hire buttons
// of the layer rows and the stone cutting's car tab into the game scene,
// each with its placement and capped at one claim, and "HireCartCaps",
// which tells the layer rows whether a button is capped.
#include "engine/scene/Scene.h"
#include "village/scene/BuildBuildingPanels.h"

void BuildHireCartRewardedButtons(eng::Scene& scene, const BuildingPanelObjects& panels);
