#pragma once
// Puts the wood and metal chains' scene parts into the village from their
// file: the forest with its trees and stumps, the mines, the sawmill's doors,
// queue and gear with its sparks, the blacksmith's mines and miner points,
// the royal house's delivery points, and the wood-cutter and miner templates
// that the town hall and the blacksmith hire (by the hire names of the
// village template). Road points that the graph lacks are reported.
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/scene/WoodMetalChainTemplate.h"

void BuildWoodMetalChain(eng::Scene& scene, eng::Transform& village,
                         const std::vector<UpgradeableBuilding*>& buildings, BuildingFinder& finder,
                         const RoadGraph& roads, const WoodMetalChainTemplate& layout);
// One wood cutter, one miner of that layout.
eng::SceneObject& BuildWoodCutter(eng::Scene& scene, eng::Transform* parent,
                                  const WoodMetalChainTemplate& layout);
eng::SceneObject& BuildMiner(eng::Scene& scene, eng::Transform* parent, const WoodMetalChainTemplate& layout);
