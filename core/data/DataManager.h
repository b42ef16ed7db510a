#pragma once
// The content tables of the player's A/B group: picks the container of the
// group, pairs the mission rows with their texts, hands the land, loot and
// board economies to their owners and answers lookups (rows by id, typed
// values by key, the land-level multipliers).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/data/BuildingUpgradeType.h"
#include "core/data/MissionABData.h"
#include "core/data/SheetDataImporter.h"
#include "core/data/SpreadsheetContainer.h"
#include "core/data/WrapperMission.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class DataManager : public Singleton<DataManager> {
 public:
  // Single-instance access (Singleton<DataManager>::GetInstance).
  static DataManager* Instance() { return GetInstance(); }

  std::vector<eng::AssetRef<SpreadsheetContainer>> Containers;  // by A/B group
  eng::AssetRef<SpreadsheetContainer> DefaultData;
  eng::AssetRef<SpreadsheetContainer> Data;
  eng::Ref<SheetDataImporter> Importer;
  MissionABData Default;
  MissionABData Variant1;
  MissionABData Variant2;
  std::vector<WrapperMission> Missions;

  // Raised when the content has been loaded again (declared for listeners).
  static inline eng::ProcessStatic<eng::Event<>> OnEconomyLoaded{};

  // Owners of the economies fed at start and after a re-import, set by the
  // scene: the saved land list (built from "LandData" in a new game), the
  // per-land upgrade curves ("MapUpgrade"), the loot economy ("RaidAndSteal")
  // and the board economy ("DiceBoard").
  SceneHook<void()> handleLandData{"DataManager.handleLandData"};
  SceneHook<void(const Page<MapLandData>&)> updateLandEconomy{"DataManager.updateLandEconomy"};
  SceneHook<void(const Page<ContainerStringData>&)> updateLootEconomy{"DataManager.updateLootEconomy"};
  SceneHook<void(const Page<ContainerDiceRollData>&)> diceEconomy{"DataManager.diceEconomy"};

  float _popMl = -1.0f;
  float _incomeMl = -1.0f;

  std::shared_ptr<ContainerIntData> GetIntData(std::string_view id) const;
  std::shared_ptr<ContainerFloatData> GetFloatData(std::string_view id) const;
  std::shared_ptr<ContainerStringData> GetStringData(std::string_view id) const;
  std::shared_ptr<ContainerUpgradeData> GetUpgradeData(BuildingUpgradeType type, std::string_view id) const;
  std::shared_ptr<ContainerExpandData> GetExpandData(std::string_view id) const;
  std::shared_ptr<ContainerBuildingData> GetBuildingData(std::string_view id) const;
  std::shared_ptr<ContainerLandData> GetLandData(int id) const;
  const Page<ContainerLandData>& GetAllLandData() const;
  // The first wrapper whose row has the same EventId, else null.
  const WrapperMission* GetMissionData(const ContainerMissionData& row) const;

  float GetIncomePerSecML();
  float GetPopPerSecML();

  MissionABData& MissionABDataSource();

  // Sets Containers to the shipped containers of A/B groups 0, 1 and 2 read
  // from "<tablesDir>/<group>/", and DefaultData to that of group 0.
  void UseShippedContainers(const std::filesystem::path& tablesDir);
  // The shipped containers the boot read at this start (A/B groups 0, 1 and
  // 2 from tablesDir): the game's DataManager takes them instead of reading
  // the tables again, unless the settings let the boot download into them.
  static void OfferShippedContainers(const std::filesystem::path& tablesDir,
                                     std::vector<eng::AssetRef<SpreadsheetContainer>> containers);

  // Downloads the chosen container again; when done, feeds the economies again
  // and raises OnEconomyLoaded.
  void Reset();
  void WrapMissions();
  eng::AssetRef<SpreadsheetContainer> GetSelectedContainer() const;
  void OnDataLoaded();
  void UpdateBoardEconomy();

  // The A/B group in use: RemoteConfig.DefaultControlGroup, read at creation.
  int AbGroup() const { return abGroup_; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // RemoteConfig.DefaultControlGroup; 0 (logged) when there is no remote config.
  static int ReadAbGroup();
  // MapData.CurrentLandLevel of the published save (1 when there is none).
  static int CurrentLandLevel();
  float Multiplier(float& cache, const std::string& prefix);
  const SpreadshetContent* Content() const;

  int abGroup_ = 0;
};
