#include "village/buildings/BuildingFinder.h"

#include "court/bubbles/BuildingEventHandler.h"
#include "engine/random/Random.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingFinder::OnCreate() {
  Singleton<BuildingFinder>::OnCreate();
  if (IsDuplicate()) return;
  IBuildingFinder::Register(*this, *this);
}

void BuildingFinder::OnDestroy() {
  IBuildingFinder::Unregister(this);
  Singleton<BuildingFinder>::OnDestroy();
}

std::vector<UpgradeableBuilding*> BuildingFinder::Buildings() const {
  return GetComponentsInChildren<UpgradeableBuilding>(true);
}

IVillageBuilding* BuildingFinder::GetBuildingByType(BuildingType type) {
  for (UpgradeableBuilding* building : Buildings())
    if (building->Type() == type) return building;
  return nullptr;
}

std::vector<IHouse*> BuildingFinder::Houses() {
  std::vector<IHouse*> houses;
  for (UpgradeableBuilding* building : Buildings())
    if (auto* house = dynamic_cast<IHouse*>(building)) houses.push_back(house);
  return houses;
}

BuildingEventHandler* BuildingFinder::GetRandomEventHandler() const {
  std::vector<BuildingEventHandler*> handlers;
  for (UpgradeableBuilding* building : Buildings())
    if (auto* handler = building->GetComponentInChildren<BuildingEventHandler>(true))
      handlers.push_back(handler);
  if (handlers.empty()) return nullptr;
  return handlers[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(handlers.size())))];
}
