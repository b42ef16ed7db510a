/*
 * Selects the content tables for the player's A/B group and serves them to the game. OnCreate
 * reads the group, sets Data and pairs mission rows with texts, so Containers and DefaultData have
 * to be filled before it runs, for example by UseShippedContainers. OnStart then passes the pages
 * to the scene's hooks, and Reset repeats that step after a download. The lookups go through
 * Content(), which is null while Data is unset; without content they return null or an empty page.
 */
#include "core/data/DataManager.h"

#include "core/save/GameData.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneFunctions.h"

namespace {

template <class T>
std::shared_ptr<T> FirstWithId(const Page<T>& page, std::string_view id) {
  // Scans from the top, so the first of several rows with the same id wins, and null rows are
  // passed over. The result shares the table's row and is no copy: a change made through it shows
  // up in every later lookup.
  for (const auto& row : page) {
    if (row && row->Id == id) return row;
  }
  return nullptr;
}

void WrapPage(std::vector<WrapperMission>& out, const Page<ContainerMissionData>& rows,
              const std::vector<std::shared_ptr<TextSO>>& texts) {
  if (rows.size() != texts.size()) {
    eng::Log::Warning("Mismatch between mission data count (" + std::to_string(rows.size()) +
                      ") and mission text count (" + std::to_string(texts.size()) +
                      "). Check spreadsheet data.");
  }
  // Pairs by position up to the shorter list: 5 rows and 3 texts give the warning and 3 wrappers.
  // A null row is skipped together with its text, so the rows after it keep their own texts.
  const std::size_t n = std::min(rows.size(), texts.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!rows[i]) continue;
    out.push_back(WrapperMission{rows[i], texts[i]});
  }
}

}  // namespace

int DataManager::ReadAbGroup() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  if (!config) {
    eng::Log::Warning("DataManager: no remote config yet; the default content is used");
    return 0;
  }
  return config->DefaultControlGroup;
}

int DataManager::CurrentLandLevel() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return 1;
  return static_cast<int>(game->Map->CurrentLandLevel);
}

void DataManager::OnCreate() {
  Singleton<DataManager>::OnCreate();
  // A duplicate stops here, with Data not selected and no missions wrapped; OnStart makes the same
  // test before it touches the save.
  if (IsDuplicate()) return;
  abGroup_ = ReadAbGroup();
  // Only logs; abGroup_ keeps the odd value. A group of 3, say, fails the range test in
  // GetSelectedContainer, which returns DefaultData, and matches neither variant in
  // MissionABDataSource, which returns Default.
  if (abGroup_ < 0 || abGroup_ > 2) {
    eng::Log::Error("DataManager: A/B group " + std::to_string(abGroup_) +
                        " is outside 0..2; the default content and texts are used",
                    this);
  }
  Data = GetSelectedContainer();
  if (!Data)
    eng::Log::Error("DataManager: no content container for A/B group " + std::to_string(abGroup_), this);
  WrapMissions();
}

void DataManager::OnStart() {
  if (IsDuplicate()) return;  // a duplicate on its way out
  // The land hook runs before OnDataLoaded, so the saved land list is dealt with before the
  // per-land upgrade curves are handed over.
  if (handleLandData) handleLandData();
  if (const auto& game = GlobalVariables::GameData.Get(); game && game->progressData) {
    game->progressData->totalSessionCount = eng::SaturatingAdd(game->progressData->totalSessionCount, 1);
  }
  OnDataLoaded();
}

void DataManager::OnDestroy() {
  Singleton<DataManager>::OnDestroy();
}

eng::AssetRef<SpreadsheetContainer> DataManager::GetSelectedContainer() const {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index. Group 2
  // with only two containers, or with a null entry, also ends at DefaultData.
  if (abGroup_ >= 0 && abGroup_ <= 2 && static_cast<std::size_t>(abGroup_) < Containers.size() &&
      Containers[static_cast<std::size_t>(abGroup_)]) {
    return Containers[static_cast<std::size_t>(abGroup_)];
  }
  return DefaultData;
}

MissionABData& DataManager::MissionABDataSource() {
  if (abGroup_ == 2) return Variant2;
  if (abGroup_ == 1) return Variant1;
  return Default;
}

void DataManager::WrapMissions() {
  // Clearing first lets this run again without doubling the list. The pages are appended in a
  // fixed order: initial, then regular, then event missions.
  Missions.clear();
  const SpreadshetContent* content = Content();
  if (!content) return;
  const MissionABData& texts = MissionABDataSource();
  WrapPage(Missions, content->InitialMissionData, texts.InitialMissions);
  WrapPage(Missions, content->MissionData, texts.TycoonMissions);
  WrapPage(Missions, content->EventMissionData, texts.ActionMissions);
}

void DataManager::OnDataLoaded() {
  const SpreadshetContent* content = Content();
  if (!content) return;
  if (updateLandEconomy) updateLandEconomy(content->mapLandData);
  UpdateBoardEconomy();
}

void DataManager::UpdateBoardEconomy() {
  const SpreadshetContent* content = Content();
  if (!content) return;
  // Hooks the scene has not set are skipped. This part can also be called alone, to feed loot and
  // board again without touching the lands.
  if (updateLootEconomy) updateLootEconomy(content->lootEconomy);
  if (diceEconomy) diceEconomy(content->diceBoard);
}

void DataManager::Reset() {
  SheetDataImporter* importer = Importer.Get();
  if (!importer) {
    eng::Log::Error("DataManager: no importer to reload the content", this);
    return;
  }
  eng::Ref<DataManager> self(this);
  // The import may end after this object is gone, so the callback holds a Ref and tests it. The
  // event is raised last, when the hooks have already received the pages.
  importer->OnStartImport(Data, [self] {
    if (!self) return;
    self->OnDataLoaded();
    OnEconomyLoaded->Raise();
  });
}

namespace {

// The boot's shipped containers, kept in the engine's assets until the game's
// DataManager takes them.
constexpr const char* kShippedOffer = "ShippedContainersOfThisStart";

class ShippedOffer : public eng::Asset {
 public:
  ShippedOffer() : eng::Asset(kShippedOffer) {}
  std::filesystem::path tablesDir;
  std::vector<eng::AssetRef<SpreadsheetContainer>> containers;
};

// The containers on offer for tablesDir, taken off the offer; empty when there
// is none or the boot may have downloaded into them.
std::vector<eng::AssetRef<SpreadsheetContainer>> TakeShippedOffer(const std::filesystem::path& tablesDir) {
  if (!eng::Engine::HasCurrent()) return {};
  eng::Resources& resources = eng::Engine::Current().Resources();
  const eng::AssetRef<ShippedOffer> offer = resources.Load<ShippedOffer>(kShippedOffer);
  if (!offer) return {};
  // Taken off before the checks below, so an offer is used at most once, even when it is then
  // turned down.
  resources.Unregister(kShippedOffer);
  const auto settings = GameSettingsSO::Setting();
  if (settings && settings->RefreshDataEveryOpening) return {};
  // Paths are compared as written, not resolved: "tables" and "./tables" count as different and
  // the tables are read again. The count of 3 stands for groups 0, 1 and 2.
  if (offer->tablesDir != tablesDir || offer->containers.size() != 3) return {};
  for (const auto& c : offer->containers)
    if (!c) return {};
  return offer->containers;
}

}  // namespace

void DataManager::OfferShippedContainers(const std::filesystem::path& tablesDir,
                                         std::vector<eng::AssetRef<SpreadsheetContainer>> containers) {
  auto offer = std::make_shared<ShippedOffer>();
  offer->tablesDir = tablesDir;
  offer->containers = std::move(containers);
  eng::Engine::Current().Resources().Register(kShippedOffer, offer);
}

void DataManager::UseShippedContainers(const std::filesystem::path& tablesDir) {
  Containers = TakeShippedOffer(tablesDir);
  // An empty result means no usable offer, so the tables are read from disk. Either way Containers
  // ends up with three entries, index equal to group, which front() below relies on.
  if (Containers.empty())
    for (int group = 0; group <= 2; ++group)
      Containers.push_back(SpreadsheetContainer::LoadShipped(tablesDir, group));
  DefaultData = Containers.front();
}

const SpreadshetContent* DataManager::Content() const {
  return Data ? &Data->Content() : nullptr;
}

std::shared_ptr<ContainerIntData> DataManager::GetIntData(std::string_view id) const {
  const auto* c = Content();
  return c ? FirstWithId(c->IntValue, id) : nullptr;
}

std::shared_ptr<ContainerFloatData> DataManager::GetFloatData(std::string_view id) const {
  const auto* c = Content();
  return c ? FirstWithId(c->FloatValue, id) : nullptr;
}

std::shared_ptr<ContainerStringData> DataManager::GetStringData(std::string_view id) const {
  const auto* c = Content();
  return c ? FirstWithId(c->StringValue, id) : nullptr;
}

std::shared_ptr<ContainerUpgradeData> DataManager::GetUpgradeData(BuildingUpgradeType type,
                                                                  std::string_view id) const {
  const auto* c = Content();
  if (!c) return nullptr;
  switch (type) {
    case BuildingUpgradeType::Earning:
      return FirstWithId(c->EarningUp, id);
    case BuildingUpgradeType::Speed:
      return FirstWithId(c->SpeedUp, id);
    case BuildingUpgradeType::Hire:
      return FirstWithId(c->HireWorker, id);
    case BuildingUpgradeType::Capacity:
      return FirstWithId(c->Capacity, id);
    default:
      return nullptr;
  }
}

std::shared_ptr<ContainerExpandData> DataManager::GetExpandData(std::string_view id) const {
  const auto* c = Content();
  return c ? FirstWithId(c->Expand, id) : nullptr;
}

std::shared_ptr<ContainerBuildingData> DataManager::GetBuildingData(std::string_view id) const {
  const auto* c = Content();
  return c ? FirstWithId(c->Buildings, id) : nullptr;
}

std::shared_ptr<ContainerLandData> DataManager::GetLandData(int id) const {
  const auto* c = Content();
  if (!c) return nullptr;
  for (const auto& row : c->LandData) {
    if (row && row->Id == id) return row;
  }
  return nullptr;
}

const Page<ContainerLandData>& DataManager::GetAllLandData() const {
  // Gives the returned reference something lasting to point at when there is no content.
  static const Page<ContainerLandData> none;
  const auto* c = Content();
  return c ? c->LandData : none;
}

const WrapperMission* DataManager::GetMissionData(const ContainerMissionData& row) const {
  for (const auto& wrapper : Missions) {
    // The pointer leads into Missions, so it is valid only until WrapMissions rebuilds that list.
    if (wrapper.MissionData && wrapper.MissionData->EventId == row.EventId) return &wrapper;
  }
  return nullptr;
}

float DataManager::Multiplier(float& cache, const std::string& prefix) {
  // A cache of -1 means not looked up yet. On land level 3 the income key is "IncomePerSecML_3"; a
  // missing row or a value of 0 or less is stored as 1, which leaves a product unchanged. Once
  // stored, the value is returned without reading the land level again until the field is set back
  // to -1.
  if (cache != -1.0f) return cache > 0.0f ? cache : 1.0f;
  if (const auto row = GetFloatData(prefix + std::to_string(CurrentLandLevel()))) {
    cache = row->Value;
    if (row->Value > 0.0f) return row->Value;
  }
  cache = 1.0f;
  return 1.0f;
}

float DataManager::GetIncomePerSecML() {
  return Multiplier(_incomeMl, "IncomePerSecML_");
}
float DataManager::GetPopPerSecML() {
  return Multiplier(_popMl, "popPerSecML_");
}
