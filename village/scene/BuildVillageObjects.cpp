#include "village/scene/BuildVillageObjects.h"

#include "engine/physics/Collider.h"
#include "village/scene/BuildVillageBuilding.h"
#include "village/scene/VillageViewSwitch.h"

UpgradeableBuilding* VillageObjects::Building(const std::string& objectName) const {
  for (UpgradeableBuilding* b : buildings)
    if (b->Owner().Name() == objectName) return b;
  return nullptr;
}

VillageObjects BuildVillageObjects(eng::Scene& scene) {
  return BuildVillageObjects(scene, VillageTemplate::Load(VillageTemplate::ShippedFile()));
}

VillageObjects BuildVillageObjects(eng::Scene& scene, const VillageTemplate& layout) {
  eng::SceneObject& village = scene.CreateObject("Village");
  village.GetTransform().SetPosition(layout.origin);
  auto& finder = village.AddComponent<BuildingFinder>();
  auto& manager = scene.CreateObject("BuildingManager").AddComponent<BuildingManager>();

  std::vector<UpgradeableBuilding*> buildings;
  std::vector<eng::Canvas*> canvases;
  for (const BuildingTemplate& b : layout.buildings)
    buildings.push_back(&BuildVillageBuilding(scene, village, b, canvases));
  auto& view = village.AddComponent<VillageViewSwitch>();
  for (eng::Canvas* canvas : canvases) {
    canvas->SetEnabled(false);
    view.canvases.emplace_back(canvas);
  }
  for (UpgradeableBuilding* b : buildings)
    for (eng::Collider* collider : b->GetComponentsInChildren<eng::Collider>(true)) {
      collider->SetEnabled(false);
      view.colliders.emplace_back(collider);
    }

  auto& income = scene.CreateObject("IncomeManager").AddComponent<IncomeManager>();
  auto& population = scene.CreateObject("PopulationManager").AddComponent<PopulationManager>();
  return VillageObjects{finder, manager, std::move(buildings), income, population};
}
