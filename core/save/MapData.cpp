#include "core/save/MapData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

std::optional<LandType> ParseLandType(std::string_view name) {
  if (name == "Village") return LandType::Village;
  if (name == "Castle") return LandType::Castle;
  if (name == "Post") return LandType::Post;
  if (name == "City") return LandType::City;
  return std::nullopt;
}

// The record of one content row; none (reported) when the row names no known kingdom, type or level.
save::Ptr<LandData> FromContent(const ContainerLandData& row) {
  const auto family = ParseKingdomFamily(row.Family);
  const auto type = ParseLandType(row.LandType);
  const bool levelKnown = row.LandLevel >= 1 && row.LandLevel <= 6;
  if (!family || !type || !levelKnown) {
    eng::Log::Error("MapData: the land row " + std::to_string(row.Id) + " names " +
                    (!family ? "no known kingdom \"" + row.Family + "\""
                     : !type ? "no known land type \"" + row.LandType + "\""
                             : "no map stage 1..6 (" + std::to_string(row.LandLevel) + ")") +
                    "; the land is left out");
    return nullptr;
  }
  return std::make_shared<LandData>(row.Id, *family, row.MoneyDouble(), row.PopulationDouble(), row.Happiness,
                                    static_cast<LandLevel>(row.LandLevel), row.Price, row.BaseIncome,
                                    row.BasePopulation, row.RewardedNeeded, row.AttackLevel, row.DefenceLevel,
                                    row.IncomeBoostLevel, row.PopulationBoostLevel, *type);
}

}  // namespace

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

std::vector<save::Ptr<LandData>> MapData::GetLandList(KingdomFamily family) const {
  std::vector<save::Ptr<LandData>> out;
  if (!LandList) return out;
  for (const auto& land : *LandList)
    if (land && land->Family == family) out.push_back(land);
  return out;
}

void MapData::SetOwnedLandList() {
  OwnedLandList = save::NewList<save::Ptr<LandData>>();
  for (const auto& land : GetLandList(KingdomFamily::DERADUR)) OwnedLandList->push_back(land);
}

void MapData::HandleLandData(const std::vector<std::shared_ptr<ContainerLandData>>& contentLands) {
  if (LandList && !LandList->empty()) return;
  auto list = save::NewList<save::Ptr<LandData>>();
  if (LandArray && LandArray->size() > 0) {
    // An older save: its array without the land at the last position.
    for (std::size_t i = 0; i + 1 < LandArray->size(); ++i)
      if ((*LandArray)[i]) list->push_back((*LandArray)[i]);
  }
  for (const auto& row : contentLands) {
    if (!row) continue;
    const bool present = std::any_of(list->begin(), list->end(), [&](const save::Ptr<LandData>& land) {
      return land && land->LandID == row->Id;
    });
    if (present) continue;
    if (auto land = FromContent(*row)) list->push_back(std::move(land));
  }
  LandList = std::move(list);
}

void MapData::SetAIProgression() {
  if (!LandList) return;
  for (const save::Ptr<LandData>& land : *LandList) {
    if (!land) continue;
    const bool owned = OwnedLandList &&
                       std::find(OwnedLandList->begin(), OwnedLandList->end(), land) != OwnedLandList->end();
    if (!owned) land->SetAIProgression();
  }
}

std::int32_t MapData::GetKingdomRelation(KingdomFamily family) const {
  if (!KingdomRelationDictionary) return 0;
  for (const auto& [kingdom, relation] : *KingdomRelationDictionary)
    if (kingdom == family) return relation;
  return 0;
}

void MapData::SetKingdomRelation(KingdomFamily family, std::int32_t relation) {
  if (!KingdomRelationDictionary) KingdomRelationDictionary = save::NewDict<KingdomFamily, std::int32_t>();
  const std::int32_t kept = std::clamp(relation, 0, 100);
  for (auto& entry : *KingdomRelationDictionary) {
    if (entry.first != family) continue;
    entry.second = kept;
    return;
  }
  KingdomRelationDictionary->emplace_back(family, kept);
}

save::Ptr<CharacterData> MapData::GetKingData(KingdomFamily family) const {
  if (!KingdomKingDictionary) return nullptr;
  for (const auto& [kingdom, king] : *KingdomKingDictionary)
    if (kingdom == family) return king;
  return nullptr;
}

bool MapData::IsSingleLand(KingdomFamily family) const {
  return GetLandList(family).size() == 1;
}

int MapData::GetTotalLandInt() const {
  return Utility::GetLandGroupIndex(static_cast<int>(GetLandList(KingdomFamily::DERADUR).size()));
}

bool MapData::IsAssignedOnLand(const NodeData* selectedNode) const {
  if (!selectedNode || !LandList) return false;
  for (const auto& land : *LandList)
    if (land && land->LandOwner.get() == selectedNode) return true;
  return false;
}

const eng::ClassInfo& MapData::RecordClass() const {
  return eng::ClassMap<MapData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<MapData>::Describe(eng::ClassMap<MapData>& m) {
  using T = MapData;
  m.Type("MapData").Base<BaseData>();
  // Land_1..Land_39: slots of an older save format, never read or written.
  save::Ptr<LandData> T::*const slots[] = {
      &T::Land_1,  &T::Land_2,  &T::Land_3,  &T::Land_4,  &T::Land_5,  &T::Land_6,  &T::Land_7,  &T::Land_8,
      &T::Land_9,  &T::Land_10, &T::Land_11, &T::Land_12, &T::Land_13, &T::Land_14, &T::Land_15, &T::Land_16,
      &T::Land_17, &T::Land_18, &T::Land_19, &T::Land_20, &T::Land_21, &T::Land_22, &T::Land_23, &T::Land_24,
      &T::Land_25, &T::Land_26, &T::Land_27, &T::Land_28, &T::Land_29, &T::Land_30, &T::Land_31, &T::Land_32,
      &T::Land_33, &T::Land_34, &T::Land_35, &T::Land_36, &T::Land_37, &T::Land_38, &T::Land_39};
  int n = 1;
  for (auto slot : slots) m.Field("Land_" + std::to_string(n++), slot);
  m.Field("LandArray", &T::LandArray);          // the land list of an older save; read once to fill LandList
  m.Field("LandList", &T::LandList);            // every land of the map; item 0 receives the player's income
  m.Field("OwnedLandList", &T::OwnedLandList);  // the player's lands in the order they were gained
  m.Field("KingdomKingDictionary", &T::KingdomKingDictionary);
  // the player's relation with each kingdom, 0..100 (50 at start)
  m.Field("KingdomRelationDictionary", &T::KingdomRelationDictionary);
  m.Field("KingdomDiplomaticCallDictionary", &T::KingdomDiplomaticCallDictionary);
  m.Field("LandOwnerArray", &T::LandOwnerArray);      // 50 fake land owners, filled once by the dynasty
  m.Field("LandOwnerCounter", &T::LandOwnerCounter);  // rotates the fake land owners offered as landlords
  m.Field("FreeLandOwnerCounter", &T::FreeLandOwnerCounter);
  m.Field("CurrentLandLevel", &T::CurrentLandLevel);  // the highest map stage opened, Level1..Level6
  m.Field("MapAttackDelay", &T::MapAttackDelay);      // foreign map cards since the last enemy attack
  m.Field("LandWinCount", &T::LandWinCount);
  m.Field("LandLoseCount", &T::LandLoseCount);
  m.Field("totalStealMoney", &T::totalStealMoney);
  m.Field("totalRaidMoney", &T::totalRaidMoney);
  m.Field("TotalLandVillageUpgradeCount", &T::TotalLandVillageUpgradeCount);
  m.Field("TotalLandTownHallUpgradeCount", &T::TotalLandTownHallUpgradeCount);
  m.Field("TotalLandBarracksUpgradeCount", &T::TotalLandBarracksUpgradeCount);
  m.Field("TotalLandCityWallUpgradeCount", &T::TotalLandCityWallUpgradeCount);
  m.StaticName("OnLandLevelChanged", eng::ActionTypeName("LandLevel", eng::kGameAssembly));
}
