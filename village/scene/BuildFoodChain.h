#pragma once
// Puts the food chain's scene parts into the village from the food chain
// file (empty: the shipped content/village/FoodChain.json): the town hall's
// worker and wood-cutter points, the farm's worker point, crop slots with
// their crops and chickens, the windmill with its sails and queue, the
// cookhouse's and food post's doors and queues, the food post's sign, brick
// display and ruins, and the farm worker templates that the town hall hires
// (one per layer, by the hire names of the village template). Road points
// that the graph lacks are reported.
#include <filesystem>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/scene/FoodChainTemplate.h"

class Windmill;

struct FoodChainObjects {
  Windmill* windmill = nullptr;
};

FoodChainObjects BuildFoodChain(eng::Scene& scene, eng::Transform& village,
                                const std::vector<UpgradeableBuilding*>& buildings, BuildingFinder& finder,
                                const RoadGraph& roads, const FoodChainTemplate& layout);
// One farm worker of that layout.
eng::SceneObject& BuildFarmWorker(eng::Scene& scene, eng::Transform* parent, const FoodChainTemplate& chain,
                                  const FarmWorkerLayout& worker);
// A worker queue of that kind and layout under the village, its points laid out.
template <class Queue>
Queue& BuildQueue(eng::Scene& scene, eng::Transform& village, const char* name, const QueueLayout& layout) {
  eng::SceneObject& o = scene.CreateObject(name, &village);
  o.GetTransform().SetPosition(layout.head);
  auto& queue = o.AddComponent<Queue>();
  queue.objectCount = layout.points;
  queue.objectSpacing = layout.spacing;
  queue.direction = layout.direction;
  queue.GenerateQueue();
  return queue;
}
