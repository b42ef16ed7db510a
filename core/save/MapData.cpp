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

// The records of the content rows, in row order; a later row with an id
// already listed is left out.
save::List<save::Ptr<LandData>> ContentList(const std::vector<std::shared_ptr<ContainerLandData>>& rows) {
  auto list = save::NewList<save::Ptr<LandData>>();
  for (const auto& row : rows) {
    if (!row) continue;
    const bool present = std::any_of(
        list->begin(), list->end(), [&](const save::Ptr<LandData>& land) { return land->LandID == row->Id; });
    if (present) continue;
    if (auto land = FromContent(*row)) list->push_back(std::move(land));
  }
  return list;
}

}  // namespace

MapData::MapData()
    : KingdomKingDictionary(save::NewDict<KingdomFamily, save::Ptr<CharacterData>>()),
      KingdomRelationDictionary(save::NewDict<KingdomFamily, std::int32_t>()),
      KingdomDiplomaticCallDictionary(save::NewDict<KingdomFamily, std::int32_t>()),
      LandOwnerArray(std::make_shared<eng::NetArray<save::Ptr<NodeData>>>(kLandOwnerPoolSize)),
      CurrentLandLevel(LandLevel::Level1),
      MapAttackDelay(1) {
  SetKingRelationData();
  SetKingdomDiplomaticCallData();
}

void MapData::SetCurrentLandLevel(LandLevel level) {
  CurrentLandLevel = level;
  OnLandLevelChanged->Raise(level);
}

bool MapData::CanUpgradeLandLevel(LandLevel level) const {
  const int stage = static_cast<int>(level);
  if (stage < 1 || stage > 3) return false;
  const save::Ptr<LandData> gate = GetSelectedLandData(Utility::landsInStage[stage - 1]);
  return gate && gate->IsPlayer();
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
  if (!LandArray || LandArray->size() == 0) {
    SetInilitialLandList(contentLands);
    return;
  }
  // An older save: its array without the land at the last position, then
  // every content land whose id it lacks.
  auto list = save::NewList<save::Ptr<LandData>>();
  for (std::size_t i = 0; i + 1 < LandArray->size(); ++i)
    if ((*LandArray)[i]) list->push_back((*LandArray)[i]);
  const save::List<save::Ptr<LandData>> content = ContentList(contentLands);
  for (const save::Ptr<LandData>& land : *content) {
    const bool present = std::any_of(list->begin(), list->end(), [&](const save::Ptr<LandData>& kept) {
      return kept && kept->LandID == land->LandID;
    });
    if (!present) list->push_back(land);
  }
  LandList = std::move(list);
}

void MapData::SetInilitialLandList(const std::vector<std::shared_ptr<ContainerLandData>>& contentLands) {
  if (LandList && !LandList->empty()) return;
  LandList = ContentList(contentLands);
}

namespace {

// Applies the step to every land the player does not own, in list order.
template <class Step>
void ForEachRivalLand(const MapData& map, Step step) {
  if (!map.LandList) return;
  for (const save::Ptr<LandData>& land : *map.LandList) {
    if (!land) continue;
    const auto& owned = map.OwnedLandList;
    if (owned && std::find(owned->begin(), owned->end(), land) != owned->end()) continue;
    step(*land);
  }
}

}  // namespace

void MapData::SetAIProgression() {
  ForEachRivalLand(*this, [](LandData& land) { land.SetAIProgression(); });
}

void MapData::SetAIBonus() {
  ForEachRivalLand(*this, [](LandData& land) { land.SetAIBonus(); });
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
  m.Field("OwnedLandList", &T::OwnedLandList);  // the player's lands, in LandList order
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
