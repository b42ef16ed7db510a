/*
 * Builds a fresh board record and lists its fields for the save file. The constructor sets the
 * starting values and then runs the migration, which fills the inherited name lists through
 * RecordClass and the table below. The same constructor supplies the defaults that a later
 * migration copies into records from older files.
 */
#include "core/save/DiceBoardData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// A record whose saved name list lacks currentDice therefore receives -100, not 0.
DiceBoardData::DiceBoardData() : currentDice(kNoDiceYet) {
  // PreviousFieldNames is still null here, so the migration copies no defaults and only records
  // the names. With a filled list it could ask for a fresh instance, which would run this
  // constructor again.
  CheckNewFields();
}

const eng::ClassInfo& DiceBoardData::RecordClass() const {
  return eng::ClassMap<DiceBoardData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<DiceBoardData>::Describe(eng::ClassMap<DiceBoardData>& m) {
  using T = DiceBoardData;
  // Base brings in the three name lists of BaseData along with the fields below.
  m.Type("DiceBoardData").Base<BaseData>();
  // These texts are matched against the names in older files: a renamed entry counts as a new
  // field and is given its default.
  m.Field("outofdice", &T::outofdice);
  m.Field("currentDice", &T::currentDice);  // -100: no count yet (the dice counter sets its start)
  m.Field("totaldiceroll", &T::totaldiceroll);
  m.Field("totalappliedshieldcount", &T::totalappliedshieldcount);
  m.Field("totalperfectstealcount", &T::totalperfectstealcount);
  m.Field("totalcompleteraidcountonscene", &T::totalcompleteraidcountonscene);
  m.Field("landCountGo", &T::landCountGo);
  m.Field("landCountRaid", &T::landCountRaid);
  m.Field("landCountDice", &T::landCountDice);
  m.Field("landCountSteal", &T::landCountSteal);
  m.Field("landCountEmpty", &T::landCountEmpty);
  m.Field("landCountShield", &T::landCountShield);
  m.Field("landCountHappiness", &T::landCountHappiness);
  m.Field("landCountLowReward", &T::landCountLowReward);
  m.Field("landCountHighReward", &T::landCountHighReward);
  m.Field("landCountPopulation", &T::landCountPopulation);
  m.Field("shieldAppliedCount", &T::shieldAppliedCount);
  m.Field("stealDoneCount", &T::stealDoneCount);
  m.Field("raidDoneCount", &T::raidDoneCount);
  m.Field("coolDownRewardCount", &T::coolDownRewardCount);
  m.Field("rollEarnedTypeCount", &T::rollEarnedTypeCount);
  m.Field("iapDiceOfferedShowCount", &T::iapDiceOfferedShowCount);
  m.Field("iapMixOfferedShowCount", &T::iapMixOfferedShowCount);
  m.Field("iapDiceOfferedClickCount", &T::iapDiceOfferedClickCount);
  m.Field("iapMixOfferedClickCount", &T::iapMixOfferedClickCount);
  m.Field("iapDiceOfferedDoneCount", &T::iapDiceOfferedDoneCount);
  m.Field("iapMixOfferedDoneCount", &T::iapMixOfferedDoneCount);
  m.Field("totalShieldDefend", &T::totalShieldDefend);
  m.Field("isFirstFreeDiceClaim", &T::isFirstFreeDiceClaim);
  m.Field("forcedRaidOrSteal", &T::forcedRaidOrSteal);
  m.Field("forcedActionTileAtDiceRoll", &T::forcedActionTileAtDiceRoll);
  m.Field("boardLoopWithoutRaidSteal", &T::boardLoopWithoutRaidSteal);
}
