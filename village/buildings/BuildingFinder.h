#pragma once
// The village's registry of buildings, filled by the village builder: one
// record per building kind with its hire templates (one per layer),
// the buildings in the order of the panel's arrows, the houses first house
// first (missions name them House_1 to House_7 by position) and the
// buildings that hold rubble for the rubble carts in priority order.
#include <string_view>
#include <vector>

#include "core/neighbours/IBuildingFinder.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"

class UpgradeableBuilding;
class BuildingEventHandler;

class BuildingFinder : public Singleton<BuildingFinder>, public IBuildingFinder {
 public:
  // The weights of the rubble carts' draw, before and from the 22nd completed mission.
  static constexpr double kEarlyWeights[] = {0.6, 0.3, 0.1};
  static constexpr double kLateWeights[] = {0.75, 0.25};
  static constexpr int kLateMissionCount = 21;

  struct BuildingDataHelper {
    BuildingType Type = BuildingType::Carriage;
    eng::Ref<UpgradeableBuilding> Building;
    std::vector<eng::AssetRef<eng::ObjectTemplate>> HireWorker;
  };

  std::vector<BuildingDataHelper> BuildingWorkerList;
  std::vector<eng::Ref<UpgradeableBuilding>> BuildingList;
  std::vector<eng::Ref<UpgradeableBuilding>> HouseList;
  std::vector<eng::Ref<UpgradeableBuilding>> CollectionBuildingList;

  // Registers as the village's building finder.
  void OnCreate() override;
  void OnDestroy() override;

  // The first record of that kind; an empty record when there is none.
  const BuildingDataHelper& GetRecord(BuildingType type) const;
  IVillageBuilding* GetBuildingByType(BuildingType type) override;
  std::vector<IHouse*> Houses() override;
  // The first mover CreateHireObject made since the scene started.
  eng::Transform* InitialWorker() const override { return initialWorker_.Get(); }
  // The buildings in arrow order.
  std::vector<UpgradeableBuilding*> Buildings() const;

  // The first building whose Id contains the text of a mission target
  // (TargetType name: "Carriage", "House_1" ... "House_7", "Farm", "Cookhouse",
  // "Watermill", "Stoneyard", "StoneCutting", "TradePost", "FoodPost",
  // "TownHall", "Barracks"); null for every other target.
  UpgradeableBuilding* GetBuildingFromTargetType(std::string_view targetType) const;
  bool IsTargetBuildingUnlocked(std::string_view targetType) const;
  // Where a rubble cart should fetch rubble: a collectable first house, else a
  // weighted draw among the collectable buildings; null when none is.
  UpgradeableBuilding* GetSelectedCollection() const;
  // The draw itself, for a number r from 0 to 1.
  UpgradeableBuilding* ChooseCollection(float r) const;
  // One of the buildings' first active event bubbles, with equal chance; null when none has one.
  BuildingEventHandler* GetRandomEventHandler() const;
  // Opens the panel of the previous (left) or next Unlocked building; nothing
  // with fewer than 2 buildings, for a building not in the list or when no
  // other is Unlocked.
  void SwitchBuildings(UpgradeableBuilding& current, bool left) const;
  // One more mover for the building of that kind from its template `index`
  // (limited to the list), under the building's parent at its spawn position;
  // null for a kind without a spawner building, and null with an error when
  // the kind has no templates.
  eng::SceneObject* CreateHireObject(BuildingType type, int index);

 private:
  eng::Ref<eng::Transform> initialWorker_;
};
