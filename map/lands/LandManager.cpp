#include "map/lands/LandManager.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "engine/log/Log.h"

namespace {

constexpr float kLandSpacing = 30;

}  // namespace

void LandManager::OnCreate() {
  Singleton<LandManager>::OnCreate();
  if (IsDuplicate()) return;
  ILandManager::Register(*this, *this);
  SaveLoadController::OnGameDataLoaded->Add<&LandManager::OnGameDataLoaded>(this);
  _subscribed = true;
}

void LandManager::OnDestroy() {
  if (_subscribed) SaveLoadController::OnGameDataLoaded->Remove<&LandManager::OnGameDataLoaded>(this);
  _subscribed = false;
  Singleton<LandManager>::OnDestroy();
}

void LandManager::OnGameDataLoaded() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  _capitalId = config && config->DefaultControlGroup == 2 ? kCapitalIdGroup2 : kCapitalId;
}

void LandManager::OnStart() {
  if (IsDuplicate()) return;
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return;
  CreateKings(*game->Map);
  if (!game->Map->LandList) return;
  for (const save::Ptr<LandData>& record : *game->Map->LandList) {
    if (!record) continue;
    eng::SceneObject& o =
        Owner().OwnerScene().CreateObject("Land " + std::to_string(record->LandID), &GetTransform());
    o.GetTransform().SetLocalPosition({kLandSpacing * static_cast<float>(record->LandID), 0, 0});
    auto& land = o.AddComponent<Land>();
    land.landID = record->LandID;
    eng::SceneObject& marker = Owner().OwnerScene().CreateObject("Warning", &o.GetTransform());
    marker.SetActive(false);
    land.warningObject = &marker;
    landList.emplace_back(land);
  }
  LinkNeighbours();
  CheckAllLandWarnings();
}

void LandManager::CreateKings(MapData& map) {
  map.SetKingData(
      [] {
        const NameGenerator* names = NameGenerator::RegisteredInstance();
        return names ? names->GetRandomMaleName() : std::string(NameGenerator::kUnnamed);
      },
      [] {
        IconGenerator* icons = IconGenerator::RegisteredInstance();
        const IconGenerator::IconRef icon = icons ? icons->GetRandomSprite(true) : nullptr;
        // Without portraits the first set stands in (never an enemy king's -1).
        return icon ? std::max(icons->GetIndexByIcon(icon, true), 0) : 0;
      });
}

void LandManager::LinkNeighbours() {
  for (const eng::Ref<Land>& ref : landList) {
    Land* land = ref.Get();
    if (!land) continue;
    land->neighbourLandList.clear();
    const auto row = borders.neighbours.find(land->landID);
    if (row == borders.neighbours.end()) continue;
    for (const int id : row->second) {
      if (Land* neighbour = Find(id))
        land->neighbourLandList.emplace_back(static_cast<ILand*>(neighbour));
      else
        eng::Log::Warning("LandManager: land " + std::to_string(land->landID) + " borders land " +
                              std::to_string(id) + ", which the map does not have; the border is skipped.",
                          this);
    }
  }
}

Land* LandManager::Find(int id) const {
  for (const eng::Ref<Land>& ref : landList)
    if (Land* land = ref.Get(); land && land->landID == id) return land;
  return nullptr;
}

void LandManager::CheckAllLandWarnings() {
  for (ILand* land : GetLandList(KingdomFamily::DERADUR)) land->SetWarning();
}

ILand* LandManager::GetMainLand() const {
  return Find(1);
}

std::vector<ILand*> LandManager::GetLandList(KingdomFamily family) const {
  std::vector<ILand*> out;
  for (const eng::Ref<Land>& ref : landList)
    if (Land* land = ref.Get(); land && land->KingdomFamily() == family) out.push_back(land);
  return out;
}

ILand* LandManager::GetLastOwnedLand() const {
  ILand* last = nullptr;
  for (ILand* land : GetLandList(KingdomFamily::DERADUR))
    if (!last || land->LandID() > last->LandID()) last = land;
  return last;
}

ILand* LandManager::GetLandFromLandData(const LandData* landData) const {
  if (!landData) return nullptr;
  for (const eng::Ref<Land>& ref : landList)
    if (Land* land = ref.Get(); land && land->GetLandData().get() == landData) return land;
  return nullptr;
}

std::vector<ILand*> LandManager::LandList() const {
  std::vector<ILand*> out;
  for (const eng::Ref<Land>& ref : landList)
    if (Land* land = ref.Get()) out.push_back(land);
  return out;
}
