#pragma once
// The world map's saved state: every land record, kings and relations of the
// kingdoms, diplomatic calls, the landlord pool and the current map stage.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/ContainerLandData.h"
#include "core/save/BaseData.h"
#include "core/save/CharacterData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/LandLevel.h"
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
  // The first land of LandList (the one that receives income and rewards); null when there is none.
  save::Ptr<LandData> GetInitialLandData() const;
  // The first land of LandList with that LandID; null when there is none.
  save::Ptr<LandData> GetSelectedLandData(std::int32_t landID) const;
  // A new list of the lands that kingdom owns, in LandList order.
  std::vector<save::Ptr<LandData>> GetLandList(KingdomFamily family) const;
  // OwnedLandList becomes a new list of the player's (DERADUR) lands of LandList, in order.
  void SetOwnedLandList();
  // Once per launch: a missing or empty LandList is made from the content's
  // land rows (one record per row, in row order); an older save's land array
  // gives all its lands but the last, followed by every content land whose id
  // is not among them. A LandList that holds lands is left as it is. A row
  // whose kingdom, land type or level is not known is reported and skipped.
  void HandleLandData(const std::vector<std::shared_ptr<ContainerLandData>>& contentLands);

  // One rival step (LandData::SetAIProgression) on every land the player does not own.
  void SetAIProgression();
  // The player's relation with the kingdom (0..100); 0 for a kingdom without
  // an entry (the player's own kingdom and free land).
  std::int32_t GetKingdomRelation(KingdomFamily family) const;
  // Stores the relation kept within 0..100 (a kingdom without an entry gets one).
  void SetKingdomRelation(KingdomFamily family, std::int32_t relation);
  // The king record of that kingdom; null when the map has none yet.
  save::Ptr<CharacterData> GetKingData(KingdomFamily family) const;
  // Exactly one land of the map belongs to the kingdom.
  bool IsSingleLand(KingdomFamily family) const;
  // The land group (1..16) of the number of lands the player owns.
  int GetTotalLandInt() const;
  // The member record is the landlord of some land.
  bool IsAssignedOnLand(const NodeData* selectedNode) const;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of MapData.cpp.
template <>
struct eng::ClassMapOf<MapData> {
  static void Describe(eng::ClassMap<MapData>& m);
};
