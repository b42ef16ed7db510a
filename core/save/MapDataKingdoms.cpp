// MapData: the kingdoms' kings, the player's relations and the accepted
// diplomatic calls.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/save/MapData.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"

namespace {

// Linear search shared by the king, relation and call tables. The pointer leads into the table
// itself, so a caller can change the stored value through it even though the handle is const. Null
// covers both a missing table and a kingdom without an entry, which lets callers handle the two
// alike.
template <class V>
V* Entry(const save::Dict<KingdomFamily, V>& dict, KingdomFamily family) {
  if (!dict) return nullptr;
  for (auto& [kingdom, value] : *dict)
    if (kingdom == family) return &value;
  return nullptr;
}

// Text for the error messages. A value without a name is written as its number, so the message
// still tells which kingdom was asked for.
std::string KingdomText(KingdomFamily family) {
  const std::string_view name = KingdomFamilyName(family);
  return name.empty() ? std::to_string(static_cast<int>(family)) : std::string(name);
}

// A fixed king's stats.
void SetStats(CharacterData& king, std::int32_t military, std::int32_t iq, std::int32_t influence) {
  // The record is created only when the king has none; otherwise the existing one is overwritten
  // in place, with its other fields left alone.
  if (!king.Stat) king.Stat = save::New<CharacterStat>();
  king.Stat->MilitaryPower = military;
  king.Stat->IQPower = iq;
  king.Stat->InfluencePower = influence;
}

}  // namespace

void MapData::SetKingData(const std::function<std::string()>& maleName,
                          const std::function<std::int32_t()>& malePortraitIndex) {
  if (!KingdomKingDictionary)
    KingdomKingDictionary = save::NewDict<KingdomFamily, save::Ptr<CharacterData>>();
  // One entry is enough to stop the whole fill: a partly filled table is not completed, unlike the
  // relation and call tables, which are topped up kingdom by kingdom.
  if (!KingdomKingDictionary->empty()) return;
  constexpr std::int32_t kKingTitle = 6;
  for (int i = 0; i < kKingdomFamilyCount; ++i) {
    const auto family = static_cast<KingdomFamily>(i);
    // A name is drawn on every pass, also for the two fixed kings, so each kingdom uses up one
    // draw. The portrait is drawn only in the last branch. An empty function gives an empty name
    // or portrait 0.
    std::string name = maleName ? maleName() : std::string();
    const std::string surname(KingdomFamilyName(family));
    save::Ptr<CharacterData> king;
    if (family == KingdomFamily::BRIGHTWIND) {
      king = save::New<CharacterData>(std::move(name), surname, true, -1, 37, true, false, false, -1,
                                      kKingTitle);
      SetStats(*king, 98, 86, 77);
    } else if (family == KingdomFamily::DREADMIRE) {
      king = save::New<CharacterData>(std::move(name), surname, true, -2, 35, true, false, false, -1,
                                      kKingTitle);
      SetStats(*king, 100, 96, 86);
    } else {
      const std::int32_t portrait = malePortraitIndex ? malePortraitIndex() : 0;
      const std::int32_t age = Utility::GetRandomInt(60, 70);
      king = save::New<CharacterData>(std::move(name), surname, true, portrait, age, true, false, false, -1,
                                      kKingTitle);
    }
    KingdomKingDictionary->emplace_back(family, std::move(king));
  }
}

save::Ptr<CharacterData> MapData::GetKingData(KingdomFamily family) const {
  const save::Ptr<CharacterData>* king = Entry(KingdomKingDictionary, family);
  return king ? *king : nullptr;
}

// Can be run again on a filled table: existing relations keep their value and only absent kingdoms
// are added. The constructor calls it for a new map.
void MapData::SetKingRelationData() {
  if (!KingdomRelationDictionary) KingdomRelationDictionary = save::NewDict<KingdomFamily, std::int32_t>();
  for (int i = 0; i < kKingdomFamilyCount; ++i) {
    const auto family = static_cast<KingdomFamily>(i);
    if (family == KingdomFamily::DERADUR || family == KingdomFamily::FREE_LAND) continue;
    // The lookup before the append keeps one entry per kingdom, since Entry would only find the
    // first of two.
    if (!Entry(KingdomRelationDictionary, family)) KingdomRelationDictionary->emplace_back(family, 50);
  }
}

std::int32_t MapData::GetKingdomRelation(KingdomFamily family) const {
  if (const std::int32_t* relation = Entry(KingdomRelationDictionary, family)) return *relation;
  eng::Log::Error("MapData: the player has no relation with " + KingdomText(family) + "; 0 is used");
  return 0;
}

void MapData::SetKingdomRelation(KingdomFamily family, std::int32_t relation) {
  if (!KingdomRelationDictionary) KingdomRelationDictionary = save::NewDict<KingdomFamily, std::int32_t>();
  // Clamped before storing, so 120 is kept as 100 and -5 as 0.
  const std::int32_t kept = std::clamp(relation, 0, 100);
  if (std::int32_t* stored = Entry(KingdomRelationDictionary, family))
    *stored = kept;
  else
    KingdomRelationDictionary->emplace_back(family, kept);
}

void MapData::SetKingdomDiplomaticCallData() {
  if (!KingdomDiplomaticCallDictionary)
    KingdomDiplomaticCallDictionary = save::NewDict<KingdomFamily, std::int32_t>();
  for (int i = 0; i < kKingdomFamilyCount; ++i) {
    const auto family = static_cast<KingdomFamily>(i);
    if (family == KingdomFamily::FREE_LAND) continue;
    if (!Entry(KingdomDiplomaticCallDictionary, family))
      KingdomDiplomaticCallDictionary->emplace_back(family, 0);
  }
}

// Raises two separate counters, the land's and that of the kingdom holding the land at this
// moment. If the land's Family changes later, the kingdom's earlier count does not move with it.
void MapData::SetDiplomaticCallCount(std::int32_t landID) {
  const save::Ptr<LandData> land = GetSelectedLandData(landID);
  if (!land) {
    eng::Log::Error("MapData: no land " + std::to_string(landID) + " takes the diplomatic call");
    return;
  }
  ++land->DiplomacyAcceptCount;
  // FREE_LAND gets no entry from SetKingdomDiplomaticCallData, so its first call adds one starting
  // at 1. Without a table only the land's counter rises.
  if (std::int32_t* count = Entry(KingdomDiplomaticCallDictionary, land->Family))
    ++*count;
  else if (KingdomDiplomaticCallDictionary)
    KingdomDiplomaticCallDictionary->emplace_back(land->Family, 1);
}

std::int32_t MapData::GetDiplomaticCallCount(std::int32_t landID) const {
  if (const save::Ptr<LandData> land = GetSelectedLandData(landID)) return land->DiplomacyAcceptCount;
  eng::Log::Error("MapData: no land " + std::to_string(landID) + " has diplomatic calls; 0 is used");
  return 0;
}

std::int32_t MapData::GetTotalDiplomaticCall() const {
  // Summed in 64 bits and clamped on return, so a large total stops at the 32-bit limit instead of
  // overflowing.
  std::int64_t total = 0;
  if (LandList)
    for (const save::Ptr<LandData>& land : *LandList)
      if (land) total += land->DiplomacyAcceptCount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

std::int32_t MapData::GetTotalDiplomaticCall(KingdomFamily family) const {
  if (const std::int32_t* count = Entry(KingdomDiplomaticCallDictionary, family)) return *count;
  eng::Log::Error("MapData: " + KingdomText(family) + " keeps no diplomatic calls; 0 is used");
  return 0;
}

// Compares object identity, not member IDs: another record with the same contents does not match.
bool MapData::IsAssignedOnLand(const NodeData* selectedNode) const {
  if (!selectedNode || !LandList) return false;
  for (const auto& land : *LandList)
    if (land && land->LandOwner.get() == selectedNode) return true;
  return false;
}

void MapData::IncreaseEnemyKingAges() {
  if (!KingdomKingDictionary) return;
  for (auto& [kingdom, king] : *KingdomKingDictionary)
    if (kingdom != KingdomFamily::DERADUR && king) ++king->Age;
}

std::int32_t MapData::GetTotalLandOwnerAddition() const {
  std::int64_t total = 0;
  if (LandList)
    for (const save::Ptr<LandData>& land : *LandList) {
      // Free land passes this test too, because only DERADUR counts as the player.
      if (!land || land->IsPlayer() || !land->LandOwner) continue;
      const save::Ptr<CharacterData>& person = land->LandOwner->Character;
      // Truncated per landlord before adding: two landlords with power 9 give 1 + 1 = 2, not the 3
      // that 18 x 0.2 would give.
      if (person && person->Stat)
        total += static_cast<std::int32_t>(static_cast<float>(person->Stat->MilitaryPower) * 0.2f);
    }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

KingdomFamily MapData::GetClosestPopulatedKingdom() const {
  const double player = GetTotalPopulation(KingdomFamily::DERADUR);
  KingdomFamily closest = KingdomFamily::DERADUR;
  // Starts at infinity so that the first reachable kingdom with a finite distance is taken.
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < kKingdomFamilyCount; ++i) {
    const auto family = static_cast<KingdomFamily>(i);
    if (family == KingdomFamily::DERADUR || family == KingdomFamily::FREE_LAND) continue;
    const std::vector<save::Ptr<LandData>> lands = GetLandList(family);
    if (lands.empty()) continue;
    // One land above the current stage rules out the whole kingdom: at Level2, a kingdom with
    // lands on Level1 and Level3 is skipped. GetLandList has already dropped null lands, so each
    // can be read directly.
    const bool reachable = std::all_of(lands.begin(), lands.end(), [this](const save::Ptr<LandData>& land) {
      return static_cast<int>(land->Level) <= static_cast<int>(CurrentLandLevel);
    });
    if (!reachable) continue;
    const double distance = std::abs(GetTotalPopulation(family) - player);
    // The strict comparison keeps the earlier kingdom on a tie: with the player at 1000, rivals at
    // 900 and 1100 are both 100 away and the first one stays.
    if (distance < nearest) {
      nearest = distance;
      closest = family;
    }
  }
  return closest;
}
