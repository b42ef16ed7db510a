/*
 * Answers lookups over the building lists and picks buildings for missions, rubble carts, event
 * bubbles and the panel's arrows. Most lookups run through Buildings(), which drops empty
 * references and keeps the list order, so "first" means first in arrow order. The rubble draw uses
 * its own priority list, and hiring uses the per-kind records. Capabilities such as spawning or
 * being a house are found by casting, so a building that lacks one is passed over.
 */
#include "village/buildings/BuildingFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/save/GameData.h"
#include "core/save/MissionData.h"
#include "court/bubbles/BuildingEventHandler.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/ISpawnable.h"
#include "village/buildings/UpgradeableBuilding.h"

namespace {

// The mission targets that name a building, with the text sought in its Id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTargetTexts = {{
    {"Carriage", "Carriage"},
    {"House_1", "House_1"},
    {"House_2", "House_2"},
    {"House_3", "House_3"},
    {"House_4", "House_4"},
    {"House_5", "House_5"},
    {"House_6", "House_6"},
    {"House_7", "House_7"},
    {"Farm", "Farm"},
    {"Cookhouse", "Cookhouse"},
    {"Watermill", "Watermill"},
    {"Stoneyard", "Stoneyard"},
    {"StoneCutting", "StoneCutting"},
    {"TradePost", "TradePost"},
    {"FoodPost", "FoodPost"},
    {"TownHall", "TownHall"},
    {"Barracks", "Barracks"},
}};

}  // namespace

void BuildingFinder::OnCreate() {
  Singleton<BuildingFinder>::OnCreate();
  // The base class call must come first, since it settles whether this is a duplicate; a duplicate
  // must not take over the interface registration.
  if (IsDuplicate()) return;
  IBuildingFinder::Register(*this, *this);
}

void BuildingFinder::OnDestroy() {
  IBuildingFinder::Unregister(this);
  Singleton<BuildingFinder>::OnDestroy();
}

const BuildingFinder::BuildingDataHelper& BuildingFinder::GetRecord(BuildingType type) const {
  // One shared empty record lets the function return a reference even without a match; callers
  // then meet a null Building and an empty template list.
  static const BuildingDataHelper kNone{};
  for (const BuildingDataHelper& record : BuildingWorkerList)
    if (record.Type == type) return record;
  return kNone;
}

IVillageBuilding* BuildingFinder::GetBuildingByType(BuildingType type) {
  return GetRecord(type).Building.Get();
}

std::vector<UpgradeableBuilding*> BuildingFinder::Buildings() const {
  std::vector<UpgradeableBuilding*> out;
  for (const auto& b : BuildingList)
    if (UpgradeableBuilding* building = b.Get()) out.push_back(building);
  return out;
}

std::vector<IHouse*> BuildingFinder::Houses() {
  // Empty references and entries that are no IHouse are left out, so a position here equals the
  // one in HouseList only when nothing before it was dropped.
  std::vector<IHouse*> houses;
  for (const auto& b : HouseList)
    if (auto* house = dynamic_cast<IHouse*>(b.Get())) houses.push_back(house);
  return houses;
}

UpgradeableBuilding* BuildingFinder::GetBuildingFromTargetType(std::string_view targetType) const {
  const auto text = std::find_if(kTargetTexts.begin(), kTargetTexts.end(),
                                 [&](const auto& entry) { return entry.first == targetType; });
  // The target must match a table entry exactly; only the entry's text is then searched for inside
  // the Ids.
  if (text == kTargetTexts.end()) return nullptr;
  for (UpgradeableBuilding* b : Buildings())
    if (b->Id.find(text->second) != std::string::npos) return b;
  return nullptr;
}

bool BuildingFinder::IsTargetBuildingUnlocked(std::string_view targetType) const {
  const UpgradeableBuilding* b = GetBuildingFromTargetType(targetType);
  return b && b->IsUnlocked();
}

UpgradeableBuilding* BuildingFinder::GetSelectedCollection() const {
  return ChooseCollection(eng::Random::Range(0.0f, 1.0f));
}

UpgradeableBuilding* BuildingFinder::ChooseCollection(float r) const {
  std::vector<UpgradeableBuilding*> candidates;
  for (const auto& ref : CollectionBuildingList) {
    UpgradeableBuilding* b = ref.Get();
    // Casting a null pointer gives null, so an emptied reference is skipped by the same test as a
    // building that cannot spawn.
    const auto* spawner = dynamic_cast<const ISpawnable*>(b);
    if (spawner && spawner->IsCollectable()) candidates.push_back(b);
  }
  if (candidates.empty()) return nullptr;
  // A collectable house with a 1 in its Id is taken whatever r is, so the weights matter only when
  // there is none.
  for (UpgradeableBuilding* b : candidates)
    if (b->Type() == BuildingType::House && b->Id.find('1') != std::string::npos) return b;
  const GameData* game = BaseBuilding::Game();
  const bool late = game && game->Mission && game->Mission->CompleteMissionCount > kLateMissionCount;
  const double* weights = late ? kLateWeights : kEarlyWeights;
  const std::size_t count = late ? std::size(kLateWeights) : std::size(kEarlyWeights);
  double sum = 0;
  // Walks the running sum of the weights. Early on, with three candidates and r = 0.7, the sum 0.6
  // is not enough but 0.9 is, so the second is chosen. With only two candidates, r = 0.95 passes
  // both sums and falls through to the last one, which thus gets the remaining share.
  for (std::size_t i = 0; i < candidates.size() && i < count; ++i) {
    sum += weights[i];
    if (r < sum) return candidates[i];
  }
  return candidates.back();
}

BuildingEventHandler* BuildingFinder::GetRandomEventHandler() const {
  std::vector<BuildingEventHandler*> handlers;
  for (UpgradeableBuilding* building : Buildings())
    if (auto* handler = building->GetComponentInChildren<BuildingEventHandler>(false))
      handlers.push_back(handler);
  if (handlers.empty()) return nullptr;
  // The result is used as an index, so this relies on the integer Range leaving out its upper
  // bound.
  return handlers[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(handlers.size())))];
}

void BuildingFinder::SwitchBuildings(UpgradeableBuilding& current, bool left) const {
  const std::vector<UpgradeableBuilding*> list = Buildings();
  const auto at = std::find(list.begin(), list.end(), &current);
  if (list.size() < 2 || at == list.end()) return;
  const int n = static_cast<int>(list.size());
  const int start = static_cast<int>(at - list.begin());
  for (int step = 1; step < n; ++step) {
    // The extra + n is needed because % keeps the sign in C++. With 5 buildings, start 1 and three
    // steps left, (1 - 3) % 5 is -2, which becomes 3. Steps stop at n - 1, so the current building
    // is never offered again.
    UpgradeableBuilding* next = list[static_cast<std::size_t>(((start + (left ? -step : step)) % n + n) % n)];
    if (!next->IsUnlocked()) continue;
    if (BuildingManager* manager = BuildingManager::RegisteredInstance())
      manager->OpenBuildingTab(*next, false);
    return;
  }
}

eng::SceneObject* BuildingFinder::CreateHireObject(BuildingType type, int index) {
  const BuildingDataHelper& record = GetRecord(type);
  UpgradeableBuilding* building = record.Building.Get();
  const auto* spawner = dynamic_cast<const ISpawnable*>(building);
  if (!building || !spawner) return nullptr;
  if (record.HireWorker.empty()) {
    eng::Log::Error(fmt::format("the {} has no mover to hire; none is created", BuildingTypeName(type)));
    return nullptr;
  }
  const int last = static_cast<int>(record.HireWorker.size()) - 1;
  // An index outside the list takes the nearest end: with three templates, 5 uses the last and -1
  // the first.
  const eng::ObjectTemplate* tpl =
      record.HireWorker[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
  if (!tpl || !tpl->IsValid()) return nullptr;
  eng::SceneObject& mover = eng::Instantiate(*tpl, building->GetTransform().Parent());
  mover.GetTransform().SetPosition(spawner->GetSpawnPosition());
  // Later hires leave the stored first mover as it is.
  if (!initialWorker_) initialWorker_ = &mover.GetTransform();
  return &mover;
}
