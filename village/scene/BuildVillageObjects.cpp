#include "village/scene/BuildVillageObjects.h"

#include "village/scene/BuildRoadGraph.h"
#include "village/scene/BuildTradePost.h"

VillageObjects BuildVillageObjects(eng::Scene& scene) {
  eng::SceneObject& village = scene.CreateObject("Village");
  auto& finder = village.AddComponent<BuildingFinder>();
  auto& cookhouse = scene.CreateObject("Cookhouse", &village.GetTransform()).AddComponent<Cookhouse>();
  auto& watermill = scene.CreateObject("Watermill", &village.GetTransform()).AddComponent<Watermill>();
  auto& stoneCutting =
      scene.CreateObject("StoneCutting", &village.GetTransform()).AddComponent<UpgradeableBuilding>();
  stoneCutting.buildingType = BuildingType::StoneCutting;
  cookhouse.fullKey = "Cookhouse1";
  watermill.fullKey = "Watermill1";
  stoneCutting.fullKey = "StoneCutting1";
  const RoadGraph roads = BuildRoadGraph(scene);
  BuildTradePost(scene, village.GetTransform(), roads);
  auto& income = scene.CreateObject("IncomeManager").AddComponent<IncomeManager>();
  auto& population = scene.CreateObject("PopulationManager").AddComponent<PopulationManager>();
  return VillageObjects{finder, cookhouse, watermill, stoneCutting, income, population};
}
