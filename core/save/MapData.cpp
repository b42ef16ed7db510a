#include "core/save/MapData.h"

#include "core/save/SaveClassMaps.h"

MapData::MapData()
    : KingdomKingDictionary(save::NewDict<KingdomFamily, save::Ptr<CharacterData>>()),
      KingdomRelationDictionary(save::NewDict<KingdomFamily, std::int32_t>()),
      KingdomDiplomaticCallDictionary(save::NewDict<KingdomFamily, std::int32_t>()),
      LandOwnerArray(std::make_shared<eng::NetArray<save::Ptr<NodeData>>>(kLandOwnerPoolSize)),
      CurrentLandLevel(LandLevel::Level1),
      MapAttackDelay(1) {
  for (int i = 0; i < kKingdomFamilyCount; ++i) {
    const auto family = static_cast<KingdomFamily>(i);
    if (family != KingdomFamily::DERADUR && family != KingdomFamily::FREE_LAND)
      KingdomRelationDictionary->emplace_back(family, 50);
    if (family != KingdomFamily::FREE_LAND) KingdomDiplomaticCallDictionary->emplace_back(family, 0);
  }
}

void MapData::SetCurrentLandLevel(LandLevel level) {
  CurrentLandLevel = level;
  OnLandLevelChanged->Raise(level);
}

save::Ptr<LandData> MapData::GetInitialLandData() const {
  if (!LandList || LandList->empty()) return nullptr;
  return LandList->front();
}

save::Ptr<LandData> MapData::GetSelectedLandData(std::int32_t landID) const {
  if (!LandList) return nullptr;
  for (const auto& land : *LandList)
    if (land && land->LandID == landID) return land;
  return nullptr;
}

const eng::ClassInfo& MapData::RecordClass() const {
  return eng::ClassMap<MapData>::Info();
}
