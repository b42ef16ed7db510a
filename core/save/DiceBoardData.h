/*
 * Holds the board's counters as plain public fields on top of the migration lists of BaseData. The
 * two overrides at the end let the base class work on this type: one gives the field table, the
 * other the address its accessors expect.
 */
#pragma once
// Board-mode counters of the save.
#include <cstdint>

#include "core/save/BaseData.h"
#include "engine/serial/FieldTypes.h"

class DiceBoardData : public BaseData {
 public:
  // The dice count's mark for "no count yet".
  static constexpr std::int32_t kNoDiceYet = -100;

  // A field added here also needs its line in the table in the source file; without it the
  // migration does not see the field.
  std::int32_t outofdice = 0;
  // The constructor's initializer takes the place of this 0.
  std::int32_t currentDice = 0;
  std::int32_t totaldiceroll = 0;
  std::int32_t totalappliedshieldcount = 0;
  std::int32_t totalperfectstealcount = 0;
  std::int32_t totalcompleteraidcountonscene = 0;
  std::int32_t landCountGo = 0;
  std::int32_t landCountRaid = 0;
  std::int32_t landCountDice = 0;
  std::int32_t landCountSteal = 0;
  std::int32_t landCountEmpty = 0;
  std::int32_t landCountShield = 0;
  std::int32_t landCountHappiness = 0;
  std::int32_t landCountLowReward = 0;
  std::int32_t landCountHighReward = 0;
  std::int32_t landCountPopulation = 0;
  std::int32_t shieldAppliedCount = 0;
  std::int32_t stealDoneCount = 0;
  std::int32_t raidDoneCount = 0;
  std::int32_t coolDownRewardCount = 0;
  std::int32_t rollEarnedTypeCount = 0;
  std::int32_t iapDiceOfferedShowCount = 0;
  std::int32_t iapMixOfferedShowCount = 0;
  std::int32_t iapDiceOfferedClickCount = 0;
  std::int32_t iapMixOfferedClickCount = 0;
  std::int32_t iapDiceOfferedDoneCount = 0;
  std::int32_t iapMixOfferedDoneCount = 0;
  std::int32_t totalShieldDefend = 0;
  bool isFirstFreeDiceClaim = false;
  std::int32_t forcedRaidOrSteal = 0;
  std::int32_t forcedActionTileAtDiceRoll = 0;
  std::int32_t boardLoopWithoutRaidSteal = 0;

  // currentDice -100, everything else 0 or false; runs the migration.
  DiceBoardData();

  const eng::ClassInfo& RecordClass() const override;
  // Here this has the derived type, so the address fits accessors made for DiceBoardData; a
  // BaseData pointer turned into void* need not be the same address.
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of DiceBoardData.cpp.
template <>
struct eng::ClassMapOf<DiceBoardData> {
  static void Describe(eng::ClassMap<DiceBoardData>& m);
};
