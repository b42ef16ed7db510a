#include "map/lands/Land.h"

#include "core/neighbours/ILandManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/tween/Tw.h"

namespace {

MapData* Map() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Map.get() : nullptr;
}

}  // namespace

void Land::LoadData() {
  const save::Ptr<LandData> record = GetLandData();
  _kingdomFamily = record ? record->Family : KingdomFamily::FREE_LAND;
}

void Land::OnEnable() {
  LoadData();
}

void Land::OnStart() {
  LoadData();
}

save::Ptr<LandData> Land::GetLandData() const {
  const MapData* map = Map();
  return map ? map->GetSelectedLandData(landID) : nullptr;
}

std::vector<ILand*> Land::NeighbourLandList() const {
  std::vector<ILand*> out;
  for (const eng::Ref<ILand>& n : neighbourLandList)
    if (ILand* land = n.Get()) out.push_back(land);
  return out;
}

void Land::ApplyCanvasEffect() {
  if (eng::tw::IsTweening(GetTransform())) return;
  eng::tw::Scale(GetTransform(), 1.1f * GetTransform().LocalScale().x, 0.3f).SetLoops(2, eng::LoopType::Yoyo);
}

void Land::ChangeLandOwner(::KingdomFamily newKingdom, bool, bool) {
  if (!GetLandData()) return;
  _previousKingdomFamily = _kingdomFamily;
  _kingdomFamily = newKingdom;
  SetWarning();
  SaveData();
}

void Land::SaveData() {
  if (const save::Ptr<LandData> record = GetLandData()) record->ChangeLandOwner(*this);
}

void Land::SetWarning() {
  eng::SceneObject* marker = warningObject.Get();
  if (!marker) return;
  const save::Ptr<LandData> record = GetLandData();
  const ILandManager* lands = ILandManager::Current();
  const bool central = landID == 1 || (lands && landID == lands->CAPITAL_ID());
  marker->SetActive(record && _kingdomFamily == KingdomFamily::DERADUR && !central && !record->LandOwner);
}

bool Land::IsWarningShown() const {
  const eng::SceneObject* marker = warningObject.Get();
  return marker && marker->ActiveSelf();
}
