/*
 * Assembles the village step by step: the root with its finder, the buildings, the view switch,
 * the finder's lists, the road graph, and then the production and trade chains that build on
 * these. The order matters, since the chains take the filled finder and the finished graph as
 * input. The building made from layout.buildings[i] stays at index i of the building list, and
 * FillFinder and JoinRoads pair the two by that index. The returned struct refers to components
 * owned by the scene, so it must not be used after they are gone.
 */
#include "village/scene/BuildVillageObjects.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/scene/BuildFoodChain.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/scene/BuildStoneChain.h"
#include "village/scene/BuildTradeOrders.h"
#include "village/scene/BuildTradePost.h"
#include "village/scene/BuildVillageBuilding.h"
#include "village/scene/BuildWoodMetalChain.h"
#include "village/scene/VillageViewSwitch.h"

namespace {

// A hired mover until the movers exist: an object of the template's name.
eng::AssetRef<eng::ObjectTemplate> MoverTemplate(const std::string& name) {
  // The name is captured by copy, because the template is called long after the argument has gone.
  return std::make_shared<eng::ObjectTemplate>(
      name, [name](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        return scene.CreateObject(name, parent);
      });
}

// The finder's lists from the template: a record per kind (its first
// building, the hire templates), the arrow order, the houses in template
// order and the rubble buildings in priority order.
void FillFinder(BuildingFinder& finder, const VillageTemplate& layout,
                const std::vector<UpgradeableBuilding*>& buildings, const StoneChainLayout& chain) {
  const auto named = [&](const std::string& object) -> UpgradeableBuilding* {
    for (UpgradeableBuilding* b : buildings)
      if (b->Owner().Name() == object) return b;
    return nullptr;
  };
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    UpgradeableBuilding* b = buildings[i];
    if (b->Type() == BuildingType::House) finder.HouseList.emplace_back(b);
    // Only the first building of a kind gets a record, and only its hire list is read. With two
    // houses both enter HouseList, which is why that line comes before this check, but the second
    // adds no record.
    if (finder.GetRecord(b->Type()).Building) continue;
    BuildingFinder::BuildingDataHelper record;
    record.Type = b->Type();
    record.Building = b;
    for (const std::string& mover : layout.buildings[i].hire) {
      auto tpl = StoneChainMoverTemplate(chain, mover);
      record.HireWorker.push_back(tpl ? tpl : MoverTemplate(mover));
    }
    finder.BuildingWorkerList.push_back(std::move(record));
  }
  // Names that match no building are skipped without a message, here and in the next list, so both
  // can be shorter than the template's lists.
  for (const std::string& object : layout.arrowOrder)
    if (UpgradeableBuilding* b = named(object)) finder.BuildingList.emplace_back(b);
  for (const std::string& object : layout.collectionOrder)
    if (UpgradeableBuilding* b = named(object)) finder.CollectionBuildingList.emplace_back(b);
}

// Each building's node in the road graph and its exit point, by the names the
// template gives them; a name the graph lacks is a content error.
void JoinRoads(const VillageTemplate& layout, const std::vector<UpgradeableBuilding*>& buildings,
               const RoadGraph& roads) {
  // Logs an unknown name and returns null, so the build continues and the field that takes the
  // result ends up null.
  const auto find = [&](const BuildingTemplate& b, const std::string& name) -> Waypoint* {
    Waypoint* waypoint = roads.Find(name);
    if (!waypoint)
      eng::Log::Error(
          fmt::format("VillageBuildings.json: the building \"{}\" names the waypoint \"{}\", "
                      "which the road graph does not hold",
                      b.object, name));
    return waypoint;
  };
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    const BuildingTemplate& b = layout.buildings[i];
    // The waypoint is looked up for every spawner, the exit point only when the template names
    // one.
    if (auto* spawner = dynamic_cast<SpawnerBuilding*>(buildings[i]))
      spawner->_wayPoint = find(b, b.waypoint);
    if (!b.exitWaypoint.empty()) buildings[i]->_vehicleOutCheckWaypoint = find(b, b.exitWaypoint);
  }
}

}  // namespace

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
  // Pushing one building per template entry, without skipping, is what keeps the two lists aligned
  // by index.
  for (const BuildingTemplate& b : layout.buildings)
    buildings.push_back(&BuildVillageBuilding(scene, village, b, canvases));
  auto& view = village.AddComponent<VillageViewSwitch>();
  for (eng::Canvas* canvas : canvases) {
    // Starts switched off, like the colliders below; the view switch holds the pointers it needs
    // to turn them on.
    canvas->SetEnabled(false);
    view.canvases.emplace_back(canvas);
  }
  // Gathers the colliders present at this moment. Those that the chains add further down are not
  // under the switch's control.
  for (UpgradeableBuilding* b : buildings)
    for (eng::Collider* collider : b->GetComponentsInChildren<eng::Collider>(true)) {
      collider->SetEnabled(false);
      view.colliders.emplace_back(collider);
    }

  // Loaded once and used twice: for the hire templates in FillFinder and for the stone chain
  // itself.
  const StoneChainLayout chain = StoneChainLayout::Load(StoneChainLayout::ShippedFile());
  FillFinder(finder, layout, buildings, chain);
  const RoadGraph roads = BuildRoadGraph(scene);
  JoinRoads(layout, buildings, roads);
  BuildFoodChain(scene, village.GetTransform(), buildings, finder, roads,
                 FoodChainTemplate::Load(FoodChainTemplate::ShippedFile()));
  TradePost* tradePost = nullptr;
  // The first trade post in template order is used; without one, null is passed on.
  for (UpgradeableBuilding* b : buildings)
    if (auto* post = dynamic_cast<TradePost*>(b); post && !tradePost) tradePost = post;
  BuildTradePost(scene, roads, tradePost);
  BuildTradeOrders(scene, finder);
  BuildStoneChain(scene, village, buildings, roads, chain);
  BuildWoodMetalChain(scene, village.GetTransform(), buildings, finder, roads,
                      WoodMetalChainTemplate::Load(WoodMetalChainTemplate::ShippedFile()));

  auto& income = scene.CreateObject("IncomeManager").AddComponent<IncomeManager>();
  auto& population = scene.CreateObject("PopulationManager").AddComponent<PopulationManager>();
  return VillageObjects{finder, manager, std::move(buildings), income, population};
}
