#pragma once
// The world map's saved state: every land record, kings and relations of the
// kingdoms, diplomatic calls, the landlord pool and the current map stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/ContainerLandData.h"
#include "core/save/BaseData.h"
#include "core/save/CharacterData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/LandLevel.h"
#include "core/save/LandType.h"
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/FieldTypes.h"

class MapData : public BaseData {
 public:
  static constexpr int kLandOwnerPoolSize = 50;

  // Slots of an older save format; never read or written.
  save::Ptr<LandData> Land_1, Land_2, Land_3, Land_4, Land_5, Land_6, Land_7, Land_8, Land_9, Land_10;
  save::Ptr<LandData> Land_11, Land_12, Land_13, Land_14, Land_15, Land_16, Land_17, Land_18, Land_19,
      Land_20;
  save::Ptr<LandData> Land_21, Land_22, Land_23, Land_24, Land_25, Land_26, Land_27, Land_28, Land_29,
      Land_30;
  save::Ptr<LandData> Land_31, Land_32, Land_33, Land_34, Land_35, Land_36, Land_37, Land_38, Land_39;
  save::Array<save::Ptr<LandData>> LandArray;
  save::List<save::Ptr<LandData>> LandList;
  save::List<save::Ptr<LandData>> OwnedLandList;
  save::Dict<KingdomFamily, save::Ptr<CharacterData>> KingdomKingDictionary;
  save::Dict<KingdomFamily, std::int32_t> KingdomRelationDictionary;
  save::Dict<KingdomFamily, std::int32_t> KingdomDiplomaticCallDictionary;
  save::Array<save::Ptr<NodeData>> LandOwnerArray;
  std::int32_t LandOwnerCounter = 0;
  std::int32_t FreeLandOwnerCounter = 0;
  LandLevel CurrentLandLevel = LandLevel::Level1;
  std::int32_t MapAttackDelay = 0;
  std::int32_t LandWinCount = 0;
  std::int32_t LandLoseCount = 0;
  double totalStealMoney = 0;
  double totalRaidMoney = 0;
  std::int32_t TotalLandVillageUpgradeCount = 0;
  std::int32_t TotalLandTownHallUpgradeCount = 0;
  std::int32_t TotalLandBarracksUpgradeCount = 0;
  std::int32_t TotalLandCityWallUpgradeCount = 0;

  // Raised by SetCurrentLandLevel (not saved).
  static inline eng::ProcessStatic<eng::Event<LandLevel>> OnLandLevelChanged{};

  // A new map: relation 50 with every kingdom but DERADUR and FREE_LAND,
  // diplomatic calls 0 for every kingdom but FREE_LAND, an empty king table,
  // 50 empty landlord slots, MapAttackDelay 1, stage Level1. LandList stays
  // missing. Does not run the migration. The constructor raises no event (the
  // save reader and the migration construct maps too); the new game's
  // GameData raises OnLandLevelChanged once through SetCurrentLandLevel.
  MapData();

  // Stores the level and raises OnLandLevelChanged with it.
  void SetCurrentLandLevel(LandLevel level);
  // CurrentLandLevel as a number.
  std::int32_t GetLandLevelInt() const { return static_cast<std::int32_t>(CurrentLandLevel); }
  // The stage gate: Level1, Level2 and Level3 open once the player owns land
  // 16, 38 and 60 respectively; any other level never opens.
  bool CanUpgradeLandLevel(LandLevel level) const;

  // --- the land list ---
  // The first land of LandList (the one that receives income and rewards); null when there is none.
  save::Ptr<LandData> GetInitialLandData() const;
  // The first land of LandList with that LandID; null when there is none.
  save::Ptr<LandData> GetSelectedLandData(std::int32_t landID) const;
  // A new list of the lands that kingdom owns, in LandList order.
  std::vector<save::Ptr<LandData>> GetLandList(KingdomFamily family) const;
  // Calls visit(LandData&) on each land that kingdom owns, in LandList order,
  // without making a list (visit must not change LandList).
  template <class Visit>
  void ForEachLand(KingdomFamily family, Visit&& visit) const {
    if (!LandList) return;
    for (const auto& land : *LandList)
      if (land && land->Family == family) visit(*land);
  }
  // OwnedLandList becomes a new list of the player's (DERADUR) lands of LandList, in order.
  void SetOwnedLandList();
  const save::List<save::Ptr<LandData>>& GetOwnedLandList() const { return OwnedLandList; }
  // Once per launch: a missing or empty LandList is made from the content's
  // land rows (one record per row, in row order); an older save's land array
  // gives all its lands but the last, followed by every content land whose id
  // is not among them. A LandList that holds lands is left as it is. A row
  // whose kingdom, land type or level is not known is reported and skipped.
  void HandleLandData(const std::vector<std::shared_ptr<ContainerLandData>>& contentLands);
  // A missing or empty LandList becomes the content's list; one that holds lands stays.
  void SetInilitialLandList(const std::vector<std::shared_ptr<ContainerLandData>>& contentLands);

  // --- kingdom figures ---
  // The number of lands the kingdom owns.
  std::int32_t GetKingdomTotalLandCount(KingdomFamily family) const;
  // The population of the kingdom's lands together.
  double GetTotalPopulation(KingdomFamily family) const;
  // Exactly one land of the map belongs to the kingdom.
  bool IsSingleLand(KingdomFamily family) const;
  // The land group (1..16) of the number of lands the player owns.
  int GetTotalLandInt() const;
  // The number of lands the player has taken at least once, plus 1.
  std::int32_t GetUniqueLandCapture() const;
  // Castle levels over the kingdom's lands (of that land type only, when
  // given): mines (IncomeBoostLevel), farms (PopulationBoostLevel), barracks
  // (AttackLevel) and city walls (DefenceLevel); the four together.
  std::int32_t GetTotalFarmCount(KingdomFamily family) const;
  std::int32_t GetTotalFarmCount(KingdomFamily family, LandType type) const;
  std::int32_t GetTotalVillageCount(KingdomFamily family) const;
  std::int32_t GetTotalVillageCount(KingdomFamily family, LandType type) const;
  std::int32_t GetTotalBarracksCount(KingdomFamily family) const;
  std::int32_t GetTotalBarracksCount(KingdomFamily family, LandType type) const;
  std::int32_t GetTotalCityWallCount(KingdomFamily family) const;
  std::int32_t GetTotalCityWallCount(KingdomFamily family, LandType type) const;
  std::int32_t GetTotalLandUpgradeCount(KingdomFamily family) const;
  std::int32_t GetTotalLandUpgradeCount(KingdomFamily family, LandType type) const;
  float GetPrestigeRatio() const { return 1; }
  void SaftyCheckHealth() {}

  // --- rivals ---
  // One rival step (LandData::SetAIProgression) on every land the player does not own.
  void SetAIProgression();
  // The rival gain (LandData::SetAIBonus) on every land the player does not own.
  void SetAIBonus();

  // --- kings, relations and diplomatic calls ---
  // Once, on a map without kings: a king for every kingdom in enumeration
  // order, named by the draw of a male first name with the kingdom's name as
  // surname. BRIGHTWIND's and DREADMIRE's kings are fixed; every other king
  // takes the drawn male portrait index and an age of 60..69.
  void SetKingData(const std::function<std::string()>& maleName,
                   const std::function<std::int32_t()>& malePortraitIndex);
  // The king record of that kingdom; null when the map has none yet.
  save::Ptr<CharacterData> GetKingData(KingdomFamily family) const;
  // Relation 50 for every kingdom but DERADUR and FREE_LAND that has no entry.
  void SetKingRelationData();
  // The player's relation with the kingdom (0..100). A kingdom without an
  // entry (the player's own and free land) answers 0 with an error; a read
  // never adds an entry.
  std::int32_t GetKingdomRelation(KingdomFamily family) const;
  // Stores the relation kept within 0..100 (a kingdom without an entry gets one).
  void SetKingdomRelation(KingdomFamily family, std::int32_t relation);
  // Diplomatic calls 0 for every kingdom but FREE_LAND that has no entry.
  void SetKingdomDiplomaticCallData();
  // One more accepted call through that land, for the land and its kingdom;
  // a land id the map lacks changes nothing and is reported.
  void SetDiplomaticCallCount(std::int32_t landID);
  // The accepted calls through that land; 0 (reported) for a land id the map lacks.
  std::int32_t GetDiplomaticCallCount(std::int32_t landID) const;
  // The accepted calls through every land together.
  std::int32_t GetTotalDiplomaticCall() const;
  // The kingdom's accepted calls; 0 (reported, no entry added) for a kingdom without an entry.
  std::int32_t GetTotalDiplomaticCall(KingdomFamily family) const;
  // The member record is the landlord of some land.
  bool IsAssignedOnLand(const NodeData* selectedNode) const;

  // Every rival king grows a year older.
  void IncreaseEnemyKingAges();
  // The military power x 0.2 (each truncated) of the landlords of the lands the player does not own.
  std::int32_t GetTotalLandOwnerAddition() const;
  // The rival kingdom (one with lands, every land on an opened stage) whose
  // population is nearest to the player's; the first in enumeration order on
  // a tie, DERADUR when there is none.
  KingdomFamily GetClosestPopulatedKingdom() const;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of MapData.cpp.
template <>
struct eng::ClassMapOf<MapData> {
  static void Describe(eng::ClassMap<MapData>& m);
};
